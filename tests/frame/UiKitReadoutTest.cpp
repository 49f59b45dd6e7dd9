// The distance readout of the result screen.
#include <gtest/gtest.h>

#include "SpAnim.h"
#include "UiKitFixture.h"
#include "engine/label/LabelAtlas.h"
#include "engine/scene/Layer.h"

using namespace engine;

// Checks the number and the metre sign that spYIWANMI adds to a layer for a zero, a positive and a
// negative distance.
class ReadoutTest : public UiKitFixture {};

TEST_F(ReadoutTest, TheMetreSignFollowsTheNumberAtAFixedGap) {
    for (int distance : {0, 12345, -70}) {
        RefPtr<Layer> layer(Layer::create());
        SpAnim::spYIWANMI(layer.get(), distance);
        ASSERT_EQ(layer->getChildrenCount(), 2u);
        auto* number = dynamic_cast<LabelAtlas*>(layer->getChildren()[0].get());
        ASSERT_NE(number, nullptr);
        Node* metres = layer->getChildren()[1].get();
        // A minus is written with a space on both sides.
        EXPECT_EQ(number->getString(), distance == 0 ? "0" : distance > 0 ? "12345" : " - 70");
        EXPECT_EQ(number->getPosition(), Vec2(240, 0));
        EXPECT_EQ(number->getZOrder(), 4);
        // Half the number's width is added, so the sign moves right as the number gets longer.
        EXPECT_FLOAT_EQ(metres->getPositionX(), 240 + number->getContentSize().width / 2 + 26.25f);
        EXPECT_FLOAT_EQ(metres->getPositionY(), -8.33f);
    }
}
