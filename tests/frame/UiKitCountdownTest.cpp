// The 3-2-1-GO countdown's timeline.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DT.h"
#include "UiKitFixture.h"
#include "engine/base/RGBAProtocol.h"

using namespace engine;

namespace {

class CountdownTest : public UiKitFixture {
protected:
    // Puts the layer on stage before choosing its type, so the count runs in a live scene. The
    // scene owns the layer; a test that removes it and still wants to look at it needs a reference
    // of its own.
    DT* start(DT_TYPE type) {
        DT* countdown = DT::create();
        scene->addChild(countdown, 22);
        countdown->setType(type);
        return countdown;
    }
    // The pictures that show at the moment, by image key, in drawing order.
    std::vector<std::string> showing(DT* countdown) const {
        // Matches the order in which the layer adds its children: index 4 is the 3, index 2 is the
        // 1 and index 5 is GO. Reordering the children means reordering these keys.
        static const char* const keys[] = {"dt_bg", "dt_light", "dt_1", "dt_2", "dt_3", "dt_go"};
        std::vector<std::string> seen;
        const auto& children = countdown->getChildren();
        for (size_t i = 0; i < children.size() && i < 6; ++i) {
            Node* child = children[i].get();
            // A picture may be hidden by its visible flag, by zero opacity or by zero scale, so it
            // must pass the three tests to count as showing. Each of the first six children has to
            // implement RGBAProtocol for the cast.
            if (child->isVisible() && dynamic_cast<RGBAProtocol*>(child)->getOpacity() > 0 && child->getScale() > 0)
                seen.push_back(keys[i]);
        }
        return seen;
    }
    using Keys = std::vector<std::string>;
};

}  // namespace

TEST_F(CountdownTest, TheFullCountShowsEachDigitInTurnAndEmptiesItself) {
    DT* countdown = start(DT_TYPE_FULL);
    ASSERT_EQ(countdown->getChildrenCount(), 6u);
    for (const auto& child : countdown->getChildren()) EXPECT_EQ(child->getPosition(), Vec2(240, 400));
    runner.run(1);
    EXPECT_EQ(showing(countdown), (Keys{"dt_bg", "dt_light", "dt_3"}));
    EXPECT_FLOAT_EQ(countdown->getChildren()[4]->getScale(), 3.5f);  // 3 shrinks from 3.5
    struct Sample {
        float seconds;
        Keys shown;
    };
    const Sample timeline[] = {{0.18f, {"dt_bg", "dt_light", "dt_3"}},
                               {0.54f, {"dt_bg", "dt_light", "dt_2"}},
                               {0.93f, {"dt_bg", "dt_light", "dt_1"}},
                               {1.34f, {"dt_bg", "dt_light", "dt_go"}}};
    // One frame has already run, so the clock starts at 1/56 s. Each step runs the difference
    // rounded up to whole frames: the first is 0.162 s, or 9.08 frames, and runs 10. The rounding
    // adds up, so the last sample is really taken at frame 77, about 1.375 s, and new sample times
    // need some distance from a change of picture.
    float at = 1.f / 56;
    for (const Sample& sample : timeline) {
        runSeconds(sample.seconds - at);
        at = sample.seconds;
        EXPECT_EQ(showing(countdown), sample.shown) << "at " << sample.seconds << " s";
    }
    EXPECT_GT(countdown->getChildren()[5]->getScale(), 1.0f);  // GO grows while it fades
    runSeconds(1.72f - at);
    EXPECT_EQ(countdown->getChildrenCount(), 0u);
    EXPECT_EQ(countdown->getParent(), scene.get());  // the empty layer stays
}

TEST_F(CountdownTest, GoAloneAfterARevive) {
    DT* countdown = start(DT_TYPE_GO_ONLY);
    runner.run(2);
    EXPECT_EQ(showing(countdown), (Keys{"dt_bg", "dt_light", "dt_go"}));
    runSeconds(0.5f);
    EXPECT_EQ(countdown->getChildrenCount(), 0u);
}

TEST_F(CountdownTest, OtherKindsKeepTheBackdropAndRemovingTheLayerEndsTheCount) {
    // A value without a count of its own: the layer still builds its backdrop, but no digit or GO
    // appears and nothing empties it.
    DT* idle = start(static_cast<DT_TYPE>(5));
    runSeconds(2);
    EXPECT_EQ(showing(idle), (Keys{"dt_bg", "dt_light"}));
    EXPECT_NE(idle->getChildren()[1]->getRotation(), 0.0f);  // the light turns

    // The reference keeps the layer alive after it leaves the scene, so its children can still be
    // counted.
    RefPtr<DT> early(start(DT_TYPE_FULL));
    runSeconds(0.5f);
    early->removeFromParent();
    // This makes 2.5 s in all, well past the 1.72 s by which a layer on stage has emptied itself.
    runSeconds(2);
    EXPECT_EQ(early->getChildrenCount(), 6u);  // dt_over never came
}
