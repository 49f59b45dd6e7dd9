// The HUD's readouts on a running battle: the distance rows with the pop-up every 1000 m, the
// health bar, the run coins and the heal potion.
#include "BattleEndFixture.h"
#include "ConfigManager.h"
#include "EnemyLayer.h"
#include "FlickerProgressBar.h"
#include "ResourceManager.h"
#include "UiLayer.h"
#include "UserInfo.h"
#include "engine/label/LabelAtlas.h"
#include "engine/menu/MenuItem.h"
#include "engine/render/TextureCache.h"
#include "engine/sprite/Sprite.h"

namespace {

// Adds to the running battle a way to read back which unit picture a distance row shows.
class Hud : public BattleEnd {
protected:
    // The unit picture a row shows, or "" when hidden.
    std::string unit(int row) {
        engine::Sprite* sprite = hud()->distanceUnit(row);
        if (!sprite->isVisible()) return "";
        for (const char* key : {"num_yi", "num_wan", "num_mi"}) {
            const std::string& file = ResourceManager::GetInstance()->getLocalImageString(key);
            // Compares texture pointers, which works because the cache gives back the same texture
            // for the same file.
            if (sprite->getTexture() == engine::TextureCache::getInstance()->addImage(file)) return key;
        }
        // Visible, but with none of the three pictures; this differs from a hidden row, so the
        // comparison in the test fails.
        return "?";
    }
};

TEST_F(Hud, TheDistanceShowsInRowsOfYiWanAndMetres) {
    struct Case {
        int d;
        std::vector<std::string> rows, units;
    };
    // One wan is 10000 and one yi is 10000 wan. 12345 splits into 1 wan and 2345 m. Exactly
    // 100000000 still shows as 10000 wan and 0 m; the yi row starts one metre later, as 1, 0 and
    // 1.
    const Case cases[] = {
        {12345, {"1", "2345", ""}, {"num_wan", "num_mi", ""}},
        {9999, {"9999", "", ""}, {"num_mi", "", ""}},
        {100000000, {"10000", "0", ""}, {"num_wan", "num_mi", ""}},
        {100000001, {"1", "0", "1"}, {"num_yi", "num_wan", "num_mi"}},
    };
    startSavedBattle("1");
    run(1);
    for (const Case& c : cases) {
        // One HUD serves all the cases, so 9999 after 12345 also checks that a row no longer
        // needed is cleared and hidden.
        hud()->viewTitleRecord(c.d);
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(hud()->distanceRow(row)->getString(), c.rows[row]) << c.d << " row " << row;
            EXPECT_EQ(unit(row), c.units[row]) << c.d << " row " << row;
        }
    }
}

// The health frame and bar lie over the top row between the coins and the distance: neither
// may hide a digit of a four-digit count, which the first thousand metres of a run reach.
TEST_F(Hud, TheHealthFrameAndBarLeaveFourDigitCoinsAndDistancesInSight) {
    startSavedBattle("1");
    run(1);
    hud()->incCoin(9999);
    hud()->viewTitleRecord(9999);
    std::vector<engine::Rect> covers;
    for (const char* key : {"ui_hp_bg", "battle_hp_bg"}) {
        const std::string& file = ResourceManager::GetInstance()->getLocalImageString(key);
        for (const auto& child : hud()->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
            if (sprite && sprite->getTexture() == engine::TextureCache::getInstance()->addImage(file))
                covers.push_back(sprite->boundingBox());
        }
    }
    // Without this check, a picture that was not found would drop out of the list and the overlap
    // test would pass for nothing.
    ASSERT_EQ(covers.size(), 2u);
    covers.push_back(hud()->hpBar()->boundingBox());
    // Bounding boxes are in the parent's coordinates, so the comparison only means something while
    // the readouts, frames and bar share one parent.
    for (engine::LabelAtlas* readout : {hud()->coinLabel(), hud()->distanceRow(0)}) {
        ASSERT_EQ(readout->getString(), "9999");
        for (const engine::Rect& cover : covers)
            EXPECT_FALSE(readout->boundingBox().intersectsRect(cover))
                << readout->boundingBox().origin.x << " + " << readout->boundingBox().size.width << " under "
                << cover.origin.x << " + " << cover.size.width;
    }
}

TEST_F(Hud, TheRunOpensOnTheFullCountdownWithTheButtonsOffForThreeSeconds) {
    const engine::Vec2 pauseButton(240 + 195, 41.65f);
    startSavedBattle("1");
    run(1);
    ASSERT_NE(hud()->countdown(), nullptr);
    EXPECT_EQ(hud()->countdown()->type(), DT_TYPE_FULL);
    EXPECT_EQ(hud()->countdown()->getZOrder(), 22);
    EXPECT_FALSE(hud()->isUiTouchOn());
    EXPECT_EQ(hud()->shockwaveButton(), nullptr) << "added at the first half-second tick";
    // Frame 30 is about 0.54 s, just after the half-second tick.
    run(29);
    ASSERT_NE(hud()->shockwaveButton(), nullptr);
    EXPECT_EQ(hud()->shockwaveButton()->getPosition(), engine::Vec2(240 - 195, 49.98f));

    run(120);  // 2.7 s
    EXPECT_FALSE(hud()->isUiTouchOn());
    runner.tap(pauseButton.x, pauseButton.y);
    // The wait gives a working button time to react; the same 13 frames after the later tap are
    // enough to open the pause layer.
    run(13);
    EXPECT_EQ(hud()->pauseLayer(), nullptr) << "the pause button is off until 3 s";
    EXPECT_FALSE(hud()->isPaused());

    run(10);  // 3.1 s
    EXPECT_TRUE(hud()->isUiTouchOn());
    runner.tap(pauseButton.x, pauseButton.y);
    run(13);
    EXPECT_NE(hud()->pauseLayer(), nullptr);
    EXPECT_TRUE(hud()->isPaused());
}

TEST_F(Hud, EachThousandMetresReachedPopsUpInFullAndFades) {
    startSavedBattle("1");
    enemies()->setCreateEnemy(false);  // nothing may stop the count
    enemies()->setCanStone(false);
    run(56 * 2 + 2);
    ASSERT_TRUE(hud()->isRec());
    UserInfo* user = UserInfo::GetInstance();
    // The distance shown is the map's start plus the metres flown in it, so the marks have to be
    // worked out from the sum.
    const int mapStart = ConfigManager::GetInstance()->getMapValue(user->recodeLevel);
    engine::LabelAtlas* popup = hud()->thousandPopup();
    ASSERT_NE(popup, nullptr);
    for (int thousand : {1000, 2000, 3000}) {
        // Puts the shown distance 20 m before the mark. The count moves in steps of 10, so for
        // 1000 it goes 980, 990, 1000, and the step before the mark can be checked too.
        user->mapDistance = thousand - 20 - mapStart;
        const int before = data().runDistance;
        // The run distance is not touched by the line above, so a change in it signals that the
        // next step has been counted.
        for (int frame = 0; frame < 13 && data().runDistance == before; ++frame) run(1);
        ASSERT_EQ(mapStart + user->mapDistance, thousand - 10);
        EXPECT_NE(popup->getString(), std::to_string(thousand)) << "not before the mark";
        for (int frame = 0; frame < 13 && mapStart + user->mapDistance < thousand; ++frame) run(1);
        ASSERT_EQ(mapStart + user->mapDistance, thousand);
        EXPECT_EQ(popup->getString(), std::to_string(thousand));
        run(7);  // popped in 0.1 s
        EXPECT_FLOAT_EQ(popup->getScale(), 1) << thousand;
        // From the second round on, the pop-up starts from the opacity 0 its last fade left, so
        // this fails if it is not made opaque again.
        EXPECT_EQ(static_cast<int>(popup->getOpacity()), 255) << "the pop-up of " << thousand << " shows in full";
        run(56 * 1);
        EXPECT_EQ(static_cast<int>(popup->getOpacity()), 255) << "held 1.5 s";
        // By now 175 frames, about 3.1 s, have passed since the mark, more than the 0.1 s pop, 1.5
        // s hold and 1 s fade together.
        run(56 * 2);
        EXPECT_EQ(static_cast<int>(popup->getOpacity()), 0) << "faded out 1 s after";
    }
}

TEST_F(Hud, TheHealthBarFollowsTheHitsAndTheRevive) {
    startSavedBattle("1");
    ASSERT_GT(runUntilHeroPlaced(), 0);
    const int full = data().get_BattleHp();
    // Takes the health left, not the damage done.
    hud()->updatesHp(full / 4);
    // Integer arithmetic from left to right, so the bar shows whole percents rounded down: a full
    // health of 1010 would give 252 * 100 / 1010 = 24, not 25.
    EXPECT_FLOAT_EQ(hud()->hpBar()->getPercentage(), static_cast<float>(full / 4 * 100 / full));
    hud()->recoveHp();
    EXPECT_FLOAT_EQ(hud()->hpBar()->getPercentage(), 100);
    // The red warning over the screen goes with the revive's full health.
    hud()->flickLayerOn();
    ASSERT_NE(hud()->redFlash(), nullptr);
    EXPECT_EQ(hud()->redFlash()->getZOrder(), 10000);
    hud()->recoveHp();
    EXPECT_EQ(hud()->redFlash(), nullptr);
    hud()->flickLayerOff();  // none: nothing happens
}

TEST_F(Hud, ThePotionRefillsOncePerRun) {
    startSavedBattle("1");
    ASSERT_GT(runUntilHeroPlaced(), 0);
    // Two potions, so that one is left after the first use and the second refusal can only come
    // from the limit per run, not from an empty stock.
    UserInfo::GetInstance()->item6 = 2;
    const int full = data().get_BattleHp();
    data().set_BattleHp(10);
    hud()->useHfhp(nullptr);
    EXPECT_EQ(data().get_BattleHp(), full);
    EXPECT_EQ(UserInfo::GetInstance()->item6, 1);
    EXPECT_EQ(data().potionAvailable, 0);
    EXPECT_FLOAT_EQ(hud()->hpBar()->getPercentage(), 100);
    // Lowered again, because a refill at full health would not show in the check.
    data().set_BattleHp(10);
    hud()->useHfhp(nullptr);
    EXPECT_EQ(data().get_BattleHp(), 10) << "one potion per run";
    EXPECT_EQ(UserInfo::GetInstance()->item6, 1);
}

TEST_F(Hud, CoinsAddToTheRunAndShow) {
    startSavedBattle("1");
    run(1);
    // Each call adds to the run's count and redraws the label, so 1 and then 15 must read 16 in
    // both.
    hud()->incCoin(1);
    hud()->incCoin(15);
    EXPECT_EQ(data().runCoins, 16);
    EXPECT_EQ(hud()->coinLabel()->getString(), "16");
}

}  // namespace
