// One scheduler tick of a busy scene: 2,000 nodes, each with a running action and a timer.
#include <benchmark/benchmark.h>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Node.h"

namespace {

using namespace engine;

// A node whose timer callback does one addition, so the callback itself adds little to the
// measured time.
class Busy : public Node {
public:
    void tick(float dt) { elapsed += dt; }
    float elapsed = 0;
};

void BM_SchedulerTick(benchmark::State& state) {
    Director* director = Director::getInstance();
    Scheduler* scheduler = director->getScheduler();
    RefPtr<Node> root = Node::create();
    for (int i = 0; i < state.range(0); ++i) {
        Busy* node = createObject<Busy>();
        root->addChild(node);
        // The two moves cancel out, so the nodes do not drift however many ticks run.
        node->runAction(RepeatForever::create(
            Sequence::create({MoveBy::create(0.5f, Vec2(10, 0)), MoveBy::create(0.5f, Vec2(-10, 0))})));
        // The interval spans 0.04 × 56 = 2.24 ticks, so the timer is not due at every update.
        node->schedule(static_cast<SEL_SCHEDULE>(&Busy::tick), 0.04f);
    }
    // Objects left in the pool by the building above are released before timing starts.
    AutoreleasePool::shared().drain();
    for (auto _ : state) scheduler->update(1.0f / 56);
    // The scheduler belongs to the director and outlives this run, so the nodes are taken down
    // here.
    root->removeAllChildren();
    AutoreleasePool::shared().drain();
}

}  // namespace

BENCHMARK(BM_SchedulerTick)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
