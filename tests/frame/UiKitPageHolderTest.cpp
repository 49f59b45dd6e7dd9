// A page's holder: a layer at z 1 on the page holding the one part its rebuilds replace; the
// part replaced leaves with its actions stopped.
#include <gtest/gtest.h>

#include "PageHolder.h"
#include "UiKitFixture.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"

using namespace engine;

namespace {

// A part that turns forever while it is on stage.
RefPtr<Layer> turningPart() {
    RefPtr<Layer> part(Layer::create());
    part->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    return part;
}

class PageHolderTest : public UiKitFixture {
protected:
    void SetUp() override {
        UiKitFixture::SetUp();
        page = Layer::create();
        scene->addChild(page, 5);
        holder.attach(page);
    }
    Layer* page = nullptr;
    PageHolder<Layer> holder;
};

}  // namespace

TEST_F(PageHolderTest, APartShownTakesTheLastOnesPlaceWhichLeavesWithItsActionsStopped) {
    ASSERT_NE(holder.layer(), nullptr);
    EXPECT_EQ(holder.layer()->getParent(), page);
    EXPECT_EQ(holder.layer()->getZOrder(), 1);
    EXPECT_EQ(holder.part(), nullptr);

    const RefPtr<Layer> first = turningPart(), second = turningPart();
    holder.show(first.get(), 10);
    runner.run(3);
    EXPECT_EQ(holder.part(), first.get());
    EXPECT_EQ(first->getParent(), holder.layer());
    EXPECT_EQ(first->getZOrder(), 10);
    EXPECT_NE(first->getRotation(), 0);

    holder.show(second.get(), 3);
    EXPECT_EQ(holder.part(), second.get());
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(first->numberOfRunningActions(), 0u) << "cleaned up as it left";
    EXPECT_EQ(holder.layer()->getChildrenCount(), 1u);
    EXPECT_EQ(second->getZOrder(), 3);
}

TEST_F(PageHolderTest, ClearingRemovesThePartAndLeavesTheHolder) {
    const RefPtr<Layer> part = turningPart();
    holder.clear();  // nothing shown yet: nothing to do
    holder.show(part.get(), 10);
    holder.clear();
    EXPECT_EQ(holder.part(), nullptr);
    EXPECT_EQ(part->getParent(), nullptr);
    EXPECT_EQ(part->numberOfRunningActions(), 0u);
    EXPECT_EQ(holder.layer()->getParent(), page);
    EXPECT_EQ(holder.layer()->getChildrenCount(), 0u);
}
