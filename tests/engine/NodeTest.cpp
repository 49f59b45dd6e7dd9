/*
 * Checks the scene tree: drawing order, coordinate conversion, life-cycle calls and the children a
 * node refuses. Recorder nodes write their draw, enter, exit and cleanup calls into one shared
 * log, so comparing that log checks the order across a whole subtree. The geometry tests compare
 * hand-computed points, and the refusal test announces each error line before causing it.
 */
#include <gtest/gtest.h>

#include "FrameRunner.h"
#include "LogWatch.h"
#include "Recorder.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

using namespace engine;
using testsupport::FrameRunner;
using Log = std::vector<std::string>;

namespace {
// Compares each axis with a small tolerance, since rotation and scaling leave rounding errors.
void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}
}  // namespace

TEST(Node, DrawsChildrenByZOrderWithLaterArrivalsOnTop) {
    FrameRunner runner;
    Log log;
    RefPtr<Recorder> root = Recorder::create(&log, "root");
    root->addChild(Recorder::create(&log, "front"), 2);
    root->addChild(Recorder::create(&log, "back"), -1);
    root->addChild(Recorder::create(&log, "first"), 0);
    root->addChild(Recorder::create(&log, "second"), 0);
    Recorder* hidden = Recorder::create(&log, "hidden");
    root->addChild(hidden, 1);
    hidden->setVisible(false);
    Recorder* moved = Recorder::create(&log, "moved");
    root->addChild(moved, 5);
    moved->setZOrder(0);  // a reorder arrives anew: over the other zeros

    // Children below zero are drawn before the root itself and the rest after it; equal z keeps
    // the order of arrival. The invisible node leaves no entry.
    root->visit(Mat4());

    EXPECT_EQ(log, (Log{"back.draw", "root.draw", "first.draw", "second.draw", "moved.draw", "front.draw"}));
}

TEST(Node, BoundingBoxAndConversionsFollowAnchorScaleAndRotation) {
    FrameRunner runner;
    RefPtr<Node> parent = Node::create();
    parent->setPosition(100, 200);
    Node* child = Node::create();
    parent->addChild(child);
    child->setContentSize(Size(57, 63.31f));
    child->setAnchorPoint(Vec2(0, 0));
    child->setPosition(10, 20);
    // With the anchor at (0, 0) the position is the box's lower-left corner.
    EXPECT_EQ(child->boundingBox(), Rect(10, 20, 57, 63.31f));

    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setScale(2);
    const Rect box = child->boundingBox();
    // Scaled by 2 the box is 114 wide, and a centred anchor puts half of that left of x 10, giving
    // -47.
    EXPECT_NEAR(box.origin.x, 10 - 57, 1e-3);
    EXPECT_NEAR(box.size.height, 2 * 63.31f, 1e-3);

    child->setRotation(90);  // clockwise: the node's +x points down the screen
    // The anchor stays on the node's position whatever the scale and rotation: (100, 200) + (10,
    // 20) = (110, 220). One unit along +x is doubled and turned downwards, hence (110, 218) next.
    expectNear(child->convertToWorldSpace(child->getAnchorPointInPoints()), Vec2(110, 220));
    expectNear(child->convertToWorldSpace(child->getAnchorPointInPoints() + Vec2(1, 0)), Vec2(110, 218));
    expectNear(child->convertToNodeSpace(Vec2(110, 218)), child->getAnchorPointInPoints() + Vec2(1, 0));
    // Measures from the anchor instead of the lower-left corner, so the anchor's own place gives
    // zero.
    expectNear(child->convertToNodeSpaceAR(Vec2(110, 220)), Vec2(0, 0));
}

TEST(Node, LayersAndScenesIgnoreTheirAnchorForPositionButScaleAboutIt) {
    FrameRunner runner;
    RefPtr<Layer> layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(480, 800));
    layer->setPosition(0, 0);
    expectNear(layer->convertToWorldSpace(Vec2(0, 0)), Vec2(0, 0));
    layer->setScale(0.5f);
    // Scaling keeps the centre (240, 400) fixed, so the corner moves halfway towards it.
    expectNear(layer->convertToWorldSpace(Vec2(0, 0)), Vec2(120, 200));
    expectNear(layer->convertToWorldSpace(Vec2(240, 400)), Vec2(240, 400));
    RefPtr<Scene> scene = Scene::create();
    EXPECT_TRUE(scene->isIgnoreAnchorPointForPosition());
    expectNear(scene->convertToWorldSpace(Vec2(0, 0)), Vec2(0, 0));
}

TEST(Node, EnterLeaveAndCleanupReachTheWholeSubtree) {
    FrameRunner runner;
    Log log;
    RefPtr<Recorder> root = Recorder::create(&log, "root");
    Recorder* child = Recorder::create(&log, "child");
    root->addChild(child);
    child->addChild(Recorder::create(&log, "grandchild"));

    // Called by hand, as no director runs this tree; it makes the root running, which the late
    // child depends on.
    root->onEnter();
    EXPECT_TRUE(child->isRunning());
    root->addChild(Recorder::create(&log, "late"));  // a running parent enters it at once
    // With cleanup requested, the whole subtree first leaves the stage and is then cleaned up,
    // parents before children in both passes.
    root->removeChild(child, true);
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(child->getParent(), nullptr);

    EXPECT_EQ(log, (Log{"root.enter", "child.enter", "grandchild.enter", "late.enter", "child.exit", "grandchild.exit",
                        "child.cleanup", "grandchild.cleanup"}));
    // Only the late child is left.
    EXPECT_EQ(root->getChildrenCount(), 1u);
}

TEST(Node, TreeQueriesAndRefusedChildren) {
    FrameRunner runner;
    RefPtr<Node> root = Node::create();
    Node* tagged = Node::create();
    root->addChild(tagged, 3, 42);
    EXPECT_EQ(root->getChildByTag(42), tagged);
    EXPECT_EQ(tagged->getZOrder(), 3);
    {
        // An error line fails the test unless announced, so each refusal has an expectation of its
        // own, closed before the next begins.
        const testsupport::ExpectLogError refused("addChild with a null child");
        root->addChild(nullptr);
    }
    RefPtr<Node> other = Node::create();
    {
        const testsupport::ExpectLogError refused("already has a parent");
        other->addChild(tagged);
    }
    // The refused call changed neither side: the node keeps its first parent and the other one
    // gains no child.
    EXPECT_EQ(tagged->getParent(), root.get());
    EXPECT_EQ(other->getChildrenCount(), 0u);
    root->removeChildByTag(42);
    EXPECT_EQ(root->getChildByTag(42), nullptr);
}
