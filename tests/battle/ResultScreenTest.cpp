// The result screen of a run: the map's start distance, and a strip of deployed pets whose
// experience bars fill to their progress within the level.
#include "BattleEndFixture.h"
#include "CheckScene.h"
#include "SceneManager.h"
#include "UserInfo.h"
#include "engine/label/LabelAtlas.h"
#include "engine/widgets/ProgressTimer.h"
#include "scrollViewLayer.h"

#include <vector>

namespace {

// Appends every descendant of type T, derived types included, depth first and in child order. The
// node itself is not tested, and the vector is not cleared, so callers pass an empty one. The
// order matters to tests that match labels and bars with cells by index.
template <class T>
void collect(const engine::Node* node, std::vector<T*>& found) {
    for (const auto& child : node->getChildren()) {
        if (auto* match = dynamic_cast<T*>(child.get())) found.push_back(match);
        collect(child.get(), found);
    }
}

class ResultScreen : public BattleEnd {
protected:
    // The result screen entered from a battle of hero 1, the record edited before the battle,
    // flown in this map.
    CheckLayer* show(const std::function<void(UserInfo&)>& edit, int map = 1) {
        // The edit goes in before the battle starts, while the map is set once it runs, directly
        // before the scene changes, so the screen is built from the map asked for. The result is
        // null if another scene or layer came up, which callers assert on first.
        startSavedBattle("1", edit);
        run(2);
        UserInfo::GetInstance()->recodeLevel = map;
        SceneManager::GetInstance()->goToScene(kSceneCheck);
        run(1);
        auto* scene = dynamic_cast<CheckScene*>(SceneManager::getCurrentScene());
        return scene ? dynamic_cast<CheckLayer*>(scene->getBaseLayer()) : nullptr;
    }
    // Null means that the screen built no pet strip at all, which is what a run without deployed
    // pets expects.
    static scrollViewLayer* strip(const CheckLayer* layer) {
        std::vector<scrollViewLayer*> views;
        collect(layer, views);
        return views.empty() ? nullptr : views.front();
    }
};

TEST_F(ResultScreen, TheStartOfTheMapBeingFlownShowsBelowTheFigures) {
    const struct {
        int map;
        const char* start;
    } cases[] = {{1, "0"}, {2, "5000"}};
    for (const auto& c : cases) {
        const CheckLayer* layer = show(
            [](UserInfo& record) {
                // Both slots of every hero are emptied, so no pet of the new record counts as
                // deployed.
                for (auto& slots : record.petSlot) slots[0] = slots[1] = 0;
            },
            c.map);
        ASSERT_NE(layer, nullptr);
        // The holder has no accessor, so it is recognised by its z-order and height. The height is
        // compared exactly, which works only while the layer places it at the same float value,
        // 400 - 95.795.
        const engine::Node* holder = nullptr;
        for (const auto& child : layer->getChildren())
            if (child->getZOrder() == 4 && child->getPositionY() == 400 - 95.795f) holder = child.get();
        ASSERT_NE(holder, nullptr) << c.map;
        std::vector<engine::LabelAtlas*> labels;
        collect(holder, labels);
        ASSERT_EQ(labels.size(), 1u) << c.map;
        EXPECT_EQ(labels[0]->getString(), c.start) << c.map;
        EXPECT_FLOAT_EQ(labels[0]->getPositionX(), 240) << "centred, map " << c.map;
        EXPECT_EQ(strip(layer), nullptr) << "no deployed pet, no strip";
    }
}

TEST_F(ResultScreen, EachDeployedPetHasACellWhoseBarFillsToItsProgressInHalfASecond) {
    CheckLayer* layer = show([](UserInfo& record) {
        for (auto& slots : record.petSlot) slots[0] = slots[1] = 0;
        record.heroOwned[0] = 1;
        // Level 1 runs from 0 to 5000 experience, level 2 from 5000 to 12500.
        const struct { int type, exp, slot; } pets[] = {{301, 2500, 1}, {101, 6500, 2}};
        for (const auto& p : pets) {
            BaobaoInfo pet;
            pet.type = p.type;
            pet.exp = p.exp;
            pet.isGo = p.slot;
            pet.isGoSt = 1;
            // The map's size before the insert serves as the key, so the two pets get consecutive
            // keys.
            record.pets[static_cast<int>(record.pets.size())] = pet;
            // Slots count from 1 in the pet but from 0 in the hero's array, so slot 2 is marked at
            // index 1; the pet and the array have to agree.
            record.petSlot[0][p.slot - 1] = 1;
        }
    });
    ASSERT_NE(layer, nullptr);
    scrollViewLayer* view = strip(layer);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getZOrder(), 2);
    // The view is 360 wide, which leaves 60 points on either side of the screen and matches the x
    // of 60 checked below.
    EXPECT_FLOAT_EQ(view->getScrollView()->getViewSize().width, 480 - 120);
    EXPECT_FLOAT_EQ(view->getScrollView()->getViewSize().height, 300);
    // A position is relative to the parent, so the parent does the conversion to the screen.
    const engine::Vec2 at =
        view->getScrollView()->getParent()->convertToWorldSpace(view->getScrollView()->getPosition());
    EXPECT_FLOAT_EQ(at.x, 60);
    EXPECT_FLOAT_EQ(at.y, 141.61f);

    std::vector<engine::LabelAtlas*> labels;
    collect(view, labels);
    std::vector<std::string> levels;
    for (const engine::LabelAtlas* label : labels) levels.push_back(label->getString());
    // The 6500 experience of the second pet lies between 5000 and 12500, hence level 2. Exactly
    // two labels also means that a cell holds no other LabelAtlas.
    EXPECT_EQ(levels, (std::vector<std::string>{"1", "2"}));
    ASSERT_EQ(labels.size(), 2u);
    // The labels' own positions are local to their cells, so the distance is measured between
    // their parents.
    EXPECT_FLOAT_EQ(labels[1]->getParent()->getPositionX() - labels[0]->getParent()->getPositionX(), 172)
        << "one cell 172 points wide after the other";

    std::vector<engine::ProgressTimer*> bars;
    collect(view, bars);
    ASSERT_EQ(bars.size(), 2u);
    // Progress counts within the level: 2500 of 5000 is 50 %, and 6500 - 5000 = 1500 of the 7500
    // up to level 3 is 20 %.
    const float progress[] = {50, 20};
    // The bars must be strictly between empty and full progress here, which shows that they move
    // rather than jump; the 20 frames after this take them past half a second.
    run(13);  // a quarter of a second on the screen
    for (int i = 0; i < 2; ++i) {
        EXPECT_GT(bars[i]->getPercentage(), 0) << i;
        EXPECT_LT(bars[i]->getPercentage(), progress[i]) << i;
    }
    run(20);
    for (int i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(bars[i]->getPercentage(), progress[i]) << i;
}

}  // namespace
