// Five minutes of game time (16,800 frames) of a busy battle, steered by the host's bot,
// without drawing: the shipped tables and pictures, a hero too tough to fall, frames at the
// fixed step. Prints frames per second, the worst frame and the pool sizes after the first
// minute and at the end; fails when the hero fell or the run stopped going forward.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "BattleDriver.h"
#include "BattleScene.h"
#include "BenchGame.h"
#include "DeviceClock.h"
#include "SceneManager.h"
#include "SceneStart.h"
#include "ScreenRegistry.h"
#include "StateReport.h"
#include "UserInfo.h"
#include "engine/base/Director.h"
#include "engine/platform/GLView.h"
#include "engine/platform/HeadlessGLContext.h"

namespace {

constexpr int kFrames = 16800;
constexpr int kMinute = 3360;
constexpr int kLastSeconds = 560;  // the distance must still grow over the last 10 s

// This thread's processor time in seconds: on a shared machine it counts the work alone.
double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

int pooled() { return host::StateReport::shared().collect()["battle"]["pooled"].asInt(); }

}  // namespace

int main() {
    engine::HeadlessGLContext gl;  // textures load; the view below has no GL, so nothing draws
    if (!gl.create(480, 800)) return 1;
    if (!startBenchGame(std::filesystem::temp_directory_path() / "battle_bench_saves")) return 1;

    engine::GLView* view = engine::GLView::create();
    view->setFrameSize(480, 800);
    view->setDesignResolutionSize(480, 800, engine::ResolutionPolicy::ShowAll);
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(view);

    UserInfo* record = UserInfo::GetInstance();
    record->init();
    record->recodeLevel = 20;       // strong kinds and stones from the first wave
    record->hpLevel[0] = 10000000;  // outlives thousands of stones (99999 each)
    registerBattleScene();
    registerScreens();
    SceneManager::GetInstance()->resourcesLoaded = true;
    SceneManager::GetInstance()->goToScene(kSceneHall);
    host::addBattleReport();
    host::runDeviceClockOnFrames();
    host::addBattleBot();
    host::addSceneStart(kSceneBattle);
    srand48(1);
    while (SceneManager::getCurrentSceneId() != kSceneBattle) director->mainLoop();

    int atMinute = 0, distanceBeforeEnd = 0;
    double worst = 0;
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const double cpuStart = cpuSeconds();
    for (int frame = 1; frame <= kFrames; ++frame) {
        const auto before = Clock::now();
        director->mainLoop();
        worst = std::max(worst, std::chrono::duration<double>(Clock::now() - before).count());
        if (frame == kMinute) atMinute = pooled();
        if (frame == kFrames - kLastSeconds)
            distanceBeforeEnd = host::StateReport::shared().collect()["battle"]["distance"].asInt();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpu = cpuSeconds() - cpuStart;
    const Json::Value battle = host::StateReport::shared().collect()["battle"];
    std::printf("battle: %d frames in %.2f s = %.0f frames/s (%.0f× real time)\n", kFrames, seconds, kFrames / seconds,
                kFrames / seconds / 56);
    std::printf("pooled after 1 min: %d, at the end: %d; distance %d m, kills %d, waves %d, hero dead %d\n", atMinute,
                battle["pooled"].asInt(), battle["distance"].asInt(), battle["kills"].asInt(), battle["waves"].asInt(),
                battle["dead"].asBool());
    std::printf("processor time %.2f s = %.0f frames per processor second\n", cpu, kFrames / cpu);
    std::printf("worst frame %.3f ms\n", worst * 1000);
    const bool alive = !battle["dead"].asBool() && battle["distance"].asInt() > distanceBeforeEnd;
    if (!alive) std::printf("the hero fell or stood still: the figures are not of a live run\n");
    director->end();
    director->mainLoop();
    return alive ? 0 : 1;
}
