// A whole run that reaches honors: flown 300 m in map 1 and taken home through the pause menu,
// it offers each reached honor's award in turn, then shows the result with the deployed pet.
#include "ScenarioFixture.h"

#include "CheckScene.h"
#include "SceneManager.h"
#include "UiLayer.h"
#include "UserInfo.h"
#include "WXLogic.h"
#include "engine/menu/Menu.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"

#include <algorithm>

namespace {

class Honors : public Scenario {
protected:
    // The lists must be filled before startFromSave hands config to loadConfig. Indexes 1 and 2
    // here are lists 2 and 3 for isAward, and a run of 300 m passes all three thresholds: 100, 200
    // and 50.
    void SetUp() override {
        // Two record honors with pets, one best-run honor with coins.
        config.honorLists[1] = {{"100", "近", "p|101"}, {"200", "远", "p|102"}};
        config.honorLists[2] = {{"50", "一程", "g|500"}};
        Scenario::SetUp();
    }
    // Whether a descendant of the node shows the sprite frame.
    static bool showsFrame(const engine::Node* node, const std::string& name) {
        engine::SpriteFrame* wanted = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
        if (!wanted) return false;
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node); sprite && sprite->isFrameDisplayed(wanted))
            return true;
        return std::any_of(node->getChildren().begin(), node->getChildren().end(),
                           [&](const auto& child) { return showsFrame(child.get(), name); });
    }
    // Looks at direct children only, whereas showsFrame searches the node itself and its whole
    // subtree.
    static bool holdsImage(const engine::Node* node, const std::string& key) {
        return std::any_of(node->getChildren().begin(), node->getChildren().end(),
                           [&](const auto& child) { return showsImage(child.get(), key); });
    }
};

TEST_F(Honors, AFlownRunClaimsEachReachedHonorInTurnThenShowsTheResult) {
    constexpr int kFirePet = 301;
    startFromSave("1", [](UserInfo& record) {
        record.setMyCoin(1000);
        record.heroOwned[0] = 1;
        BaobaoInfo fire;
        fire.type = kFirePet;
        fire.isGo = 2;
        fire.isGoSt = 1;
        record.pets[0] = fire;
        record.petSlot[0][1] = 1;
    });
    UserInfo& user = *UserInfo::GetInstance();
    // Counted before any claim, so the two awarded pets are later looked up at pets and pets + 1.
    const int pets = static_cast<int>(user.pets.size());
    // The equality can be met because the distance grows in tens: 300 m takes 30 ticks of 0.2 s,
    // about 6 s after the 2 s start, inside the 12 s limit.
    ASSERT_GE(flyUntil([this] { return data().runDistance == 300; }, 56 * 12), 0);
    tap("pause");
    fly(kBounce + 30);
    ASSERT_TRUE(hud()->isPaused());
    press("pause_gohome");
    // Expected coins before the honors. With 40 coins from the run this is 1040, and the coin
    // honor later makes it 1540.
    const int booked = 1000 + data().runCoins;
    EXPECT_EQ(user.getMyCoin(), booked);
    EXPECT_EQ(user.findPet(0)->exp, 300) << "the deployed pet's share";

    struct Box {
        int list, entry;
        std::string award;  // the pet's list picture, or empty for coins
    };
    // The order is the one in which the boxes must appear: both record honors by entry, then the
    // best-run honor. The empty award selects the coin picture check below.
    const Box boxes[] = {{2, 1, WXLogic::getBBSpName_2(101)}, {2, 2, WXLogic::getBBSpName_2(102)}, {3, 1, ""}};
    for (const Box& box : boxes) {
        ASSERT_NE(hud()->honnorBox(), nullptr) << box.list << " " << box.entry;
        if (box.award.empty())
            EXPECT_TRUE(holdsImage(hud()->honnorBox(), "shop_biggb"));
        else
            EXPECT_TRUE(showsFrame(hud()->honnorBox(), box.award)) << box.award;
        // Taken anew for each box, so every claim has to change the plain file, element 0, by
        // itself.
        const std::vector<std::string> before = saveFiles();
        press(240, kClaimY);
        EXPECT_EQ(hud()->honnorBox(), nullptr);
        EXPECT_TRUE(user.isAward(box.list, box.entry));
        EXPECT_NE(saveFiles()[0], before[0]) << "the claim is saved";
        ASSERT_NE(openAlert(), nullptr);
        EXPECT_TRUE(saysText(openAlert(), "领取成功"));
        // Its one button, where the box shows it.
        const engine::Node* ok = openAlert()->getButtonMenu()->getChildren().front().get();
        // The button's position is relative to its parent menu, while press wants screen
        // coordinates. Both are worked out before the press, since ok is a plain pointer into the
        // alert.
        const engine::Vec2 at = ok->getParent()->convertToWorldSpace(ok->getPosition());
        press(at.x, at.y);
    }
    fly(2);
    ASSERT_EQ(SceneManager::getCurrentSceneId(), kSceneCheck);
    // Three honors are claimed but only two lines are expected: the coin honor leaves no such
    // trace.
    EXPECT_EQ(std::count_if(traces.begin(), traces.end(),
                            [](const std::string& line) { return line.find("task") != std::string::npos; }),
              2)
        << "one report for each record honor";
    auto* result = dynamic_cast<CheckScene*>(SceneManager::getCurrentScene());
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(showsFrame(result->getBaseLayer(), WXLogic::getBBSpName_1(kFirePet))) << "the deployed pet's picture";

    // Run twice, on the live record and again after init has read the save back. The size is
    // asserted first because the lookups with at would throw if a pet were absent.
    auto expectAwarded = [&](const char* when) {
        EXPECT_EQ(user.getMyCoin(), booked + 500) << when;
        ASSERT_EQ(static_cast<int>(user.pets.size()), pets + 2) << when;
        EXPECT_EQ(user.pets.at(pets).type, 101) << when;
        EXPECT_EQ(user.pets.at(pets + 1).type, 102) << when;
        for (const Box& box : boxes) EXPECT_TRUE(user.isAward(box.list, box.entry)) << when;
    };
    expectAwarded("in memory");
    EXPECT_TRUE(saveFilesAgree());
    ASSERT_TRUE(DataManager::GetInstance()->init());
    expectAwarded("read back");
}

}  // namespace
