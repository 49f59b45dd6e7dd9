#include <benchmark/benchmark.h>

#include "CurlManager.h"
#include "LoopbackHttpServer.h"
#include "engine/base/AutoreleasePool.h"

namespace {

// The client's share of a frame while transfers wait on a server that answers slowly: the
// frame loop must not stall on the network.
void BM_UpdateWithSlowTransfersLive(benchmark::State& state) {
    testsupport::LoopbackHttpServer server;
    CurlManager* client = CurlManager::sharedManager();
    client->setServerUrl(server.baseUrl());
    for (int64_t i = 0; i < state.range(0); ++i) client->sendCommand("slow?s=20", nullptr, nullptr, "{\"uid\":1}");
    for (int warm = 0; warm < 50; ++warm) client->update(1.f / 56);
    for (auto _ : state) client->update(1.f / 56);
    state.counters["live"] = static_cast<double>(client->getRequestCount());
    client->RemoveAllCurlRequest();
    engine::AutoreleasePool::shared().drain();
}
BENCHMARK(BM_UpdateWithSlowTransfersLive)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
