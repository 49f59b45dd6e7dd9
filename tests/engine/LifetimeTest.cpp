#include <gtest/gtest.h>

#include "FrameRunner.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

using namespace engine;
using testsupport::FrameRunner;
using Phase = TouchDispatcher::Phase;

// A node removed from its parent inside its own callback stays alive until the callback has
// returned; the callback may go on using its members. Run under AddressSanitizer.
namespace {

class SelfRemover : public Layer {
public:
    static SelfRemover* create(int* destroyed) {
        auto* node = new SelfRemover(destroyed);
        node->init();
        node->autorelease();
        return node;
    }
    ~SelfRemover() override { ++*destroyed_; }

    void removeSelf() {
        removeFromParentAndCleanup(true);
        ++calls_;  // touches this object after its last owner let it go
    }
    void tick(float) { removeSelf(); }
    void ended(Node*) { removeSelf(); }
    bool touchBegan(Touch*) override { return true; }
    void touchEnded(Touch*) override { removeSelf(); }
    int calls() const { return calls_; }

private:
    explicit SelfRemover(int* destroyed) : destroyed_(destroyed) {}
    int* destroyed_;
    int calls_ = 0;
};

struct Stage {
    FrameRunner runner;
    RefPtr<Scene> scene = Scene::create();
    int destroyed = 0;
    SelfRemover* node = SelfRemover::create(&destroyed);

    Stage() {
        scene->addChild(node);
        runner.director()->runWithScene(scene.get());
        runner.run();  // the scene enters the stage
    }
};

}  // namespace

TEST(Lifetime, ANodeRemovingItselfInItsTimer) {
    Stage stage;
    stage.node->schedule(schedule_selector(SelfRemover::tick), 0);
    stage.runner.run(3);
    EXPECT_EQ(stage.destroyed, 1);
    EXPECT_EQ(stage.scene->getChildrenCount(), 0u);
}

TEST(Lifetime, ANodeRemovingItselfInItsActionCallback) {
    Stage stage;
    stage.node->runAction(Sequence::create({DelayTime::create(0.1f),
                                            CallFuncN::create(stage.node, callfuncN_selector(SelfRemover::ended)),
                                            MoveBy::create(1, Vec2(1, 1))}));
    stage.runner.run(10);
    EXPECT_EQ(stage.destroyed, 1);
}

TEST(Lifetime, ALayerRemovingItselfInItsTouchHandler) {
    Stage stage;
    stage.node->setTouchMode(Layer::TouchMode::OneByOne);
    stage.node->setTouchEnabled(true);
    stage.runner.tap(10, 10);
    stage.runner.run();
    EXPECT_EQ(stage.destroyed, 1);
}

TEST(Lifetime, AReplacedSceneGoesAwayAfterTheSwap) {
    Stage stage;
    Scene* next = Scene::create();
    stage.runner.director()->replaceScene(next);
    stage.scene = RefPtr<Scene>();
    stage.runner.run();
    EXPECT_EQ(stage.runner.director()->getRunningScene(), next);
    EXPECT_EQ(stage.destroyed, 1);  // the old scene took its child with it
}
