// Whole runs in a lethal world (map 55, whose enemies outgun any starting hero): a hero that
// dies at once and gives up, and a line-up whose heroes take over and revive themselves.
#include "ScenarioFixture.h"

#include "ConfigManager.h"
#include "DT.h"
#include "EnemyObj.h"
#include "SceneManager.h"
#include "TimeManager.h"
#include "TouchLayer.h"
#include "UiLayer.h"
#include "UserInfo.h"
#include "engine/base/Array.h"

namespace {

// 2 s at 56 frames a second.
constexpr int kStarRec = 112;  // distance counts from 2 s on
// 0.2 s is 11.2 frames, so a tick falls on the 12th; the gaps stay at 12 because the remainder is
// not carried over.
constexpr int kDistanceTick = 12;
constexpr int kTakeOver = 140;  // 2.5 s

class Losing : public Scenario {
protected:
    // Without a banner the answer is false, so a case fails its expectation instead of following a
    // null pointer.
    bool bannerShows(const std::string& key) {
        if (!touch()->heroBanner()) return false;
        for (const auto& child : touch()->heroBanner()->getChildren())
            if (showsImage(child.get(), key)) return true;
        return false;
    }
};

TEST_F(Losing, TheHeroDiesAtOnceGivesUpAndTheRunIsBooked) {
    startLethal("1", [](UserInfo& record) {
        // The stored week differs from the clock's, so the 9000 m must give way to this run's
        // distance although it is larger. The old bests of 20 are there to be replaced by a longer
        // run.
        record.weekNum = 1;  // another week
        record.weekDis = record.weekDis2 = 9000;
        record.recodeOnceHigh = record.honnorOnceRec = 20;
        // Every honor already claimed: the result screen follows the booking at once.
        for (auto* awards : {&record.awardRec, &record.awardOnce})
            for (auto& [entry, claimed] : *awards) claimed = 1;
    });
    EXPECT_EQ(savedNumber("tili"), 4) << "one stamina point, saved at the start";
    ASSERT_GE(flyUntil([this] { return hero() != nullptr; }, 56), 0);
    EXPECT_TRUE(played("play_music", "background1.mp3"));
    const int full = data().get_BattleHp();
    bool hurt = false;
    // Written out instead of calling flyIntoDeath so that health is sampled before each step. The
    // drop to 0 on the death frame is never sampled, so hurt becomes true only if an earlier hit
    // was survived.
    while (!touch()->isDead() && frame < 56 * 30) {
        hurt = hurt || data().get_BattleHp() != full;
        steerIntoDanger();
        step();
    }
    ASSERT_EQ(deathFrames.size(), 1u);
    const int death = deathFrames[0];
    EXPECT_FALSE(hurt) << "the first contact kills";
    EXPECT_EQ(data().get_BattleHp(), 0);
    EXPECT_TRUE(played("play_effect", "explosion.wav"));
    EXPECT_FALSE(hud()->isRec());
    EXPECT_FALSE(hud()->isUiTouchOn());
    ASSERT_NE(hud()->fuhuoBox(), nullptr);
    UserInfo& user = *UserInfo::GetInstance();
    const int reached = 570000 + user.mapDistance;
    // With 60 m flown, reached is 570060 and the box has to show 585000 - 570060 = 14940.
    EXPECT_EQ(boxDistance(), std::to_string(ConfigManager::GetInstance()->getMapValue(kLethalMap + 1) - reached));

    // The run's distance: 10 m for every 0.2 s tick from 2 s on until the death.
    const int run = data().runDistance;
    EXPECT_TRUE(distanceOnlyInTicksOfTen());
    EXPECT_EQ(run, 10 * static_cast<int>(tickFrames.size()));
    // Guards front and back below, which need at least one tick.
    ASSERT_FALSE(tickFrames.empty());
    EXPECT_GE(tickFrames.front(), kStarRec);
    EXPECT_LE(tickFrames.back(), death);
    for (size_t i = 1; i < tickFrames.size(); ++i) EXPECT_EQ(tickFrames[i] - tickFrames[i - 1], kDistanceTick);
    EXPECT_EQ(user.mapDistance, run);

    fly(30);  // the box has opened
    EXPECT_EQ(data().runDistance, run) << "nothing counts while the hero is down";
    // Taken with the box open, before giving up, so the differences found later come from the
    // booking.
    const std::vector<std::string> before = saveFiles();
    // A tap without flying, so that the frames of the bounce are counted in the wait measured
    // below.
    tap("fuhuo_btn_cancel2");
    const int tapped = frame;
    ASSERT_GE(flyUntil([] { return SceneManager::getCurrentSceneId() == kSceneCheck; }, 200), 0);
    // 1.5 s is 84 frames, so with the bounce of 12 the change is due around frame 96 after the
    // tap; 95 to 98 is accepted.
    EXPECT_GE(frame - tapped, kBounce + 83) << "1.5 s after the button's bounce";
    EXPECT_LE(frame - tapped, kBounce + 86);
    fly(2);

    const int week = TimeManager::GetInstance()->getCurrentWeekNum();
    // Checked on the live record and again after init reloads the save, so a value booked only in
    // memory would fail the second time.
    auto expectBooked = [&](const char* when) {
        EXPECT_EQ(user.recodeOnceHigh, run) << when;
        EXPECT_EQ(user.honnorOnceRec, run) << when;
        EXPECT_EQ(user.recodeHighValue, run) << when;
        EXPECT_EQ(user.honnorLgRec, run) << when;
        EXPECT_EQ(user.weekNum, week) << when;
        EXPECT_EQ(user.weekDis, run) << when;
        EXPECT_EQ(user.weekDis2, run) << when;
        EXPECT_EQ(user.recodeLevel, kLethalMap) << when;
        EXPECT_EQ(user.tili, 4) << when;
    };
    expectBooked("in memory");
    EXPECT_EQ(data().resultReachedDistance, reached);
    EXPECT_EQ(data().resultRunDistance, run);
    EXPECT_EQ(lastMusic(), "background2.mp3") << "leaving the battle";
    const std::vector<std::string> after = saveFiles();
    for (size_t i = 0; i < after.size(); ++i) EXPECT_NE(after[i], before[i]) << "save file " << i << " rewritten";
    EXPECT_TRUE(saveFilesAgree());
    ASSERT_TRUE(DataManager::GetInstance()->init());
    expectBooked("read back");
}

TEST_F(Losing, TheLineUpTakesOverHeroThreeRevivesItselfOnceThenTheBoxOpens) {
    startLethal("13");
    const UserInfo& user = *UserInfo::GetInstance();
    const char* const banners[] = {"cg_go_1", "cg_go_2"};  // the next hero, then a self-revive
    // Hero 3 is the one to come back in both rounds, first in place of hero 1 and then after its
    // own death, so the id and the step stay the same and only the second banner picture differs.
    for (const char* banner : banners) {
        const int death = flyIntoDeath();
        ASSERT_GT(death, 0) << banner;
        EXPECT_EQ(hud()->fuhuoBox(), nullptr) << banner;
        EXPECT_TRUE(bannerShows("cg_char_3")) << banner;
        EXPECT_TRUE(bannerShows(banner));
        EXPECT_EQ(data().getChuzhanId(), 3) << banner;
        EXPECT_EQ(data().chuzhanStep, 2) << banner;
        EXPECT_FALSE(hud()->isUiTouchOn()) << banner;
        ASSERT_GT(data().enemyList->count(), 0u);
        // The reference keeps the enemy alive for the later position check even if the list lets
        // go of it.
        const engine::RefPtr<EnemyObj> frozen(static_cast<EnemyObj*>(data().enemyList->objectAtIndex(0)));
        const float frozenY = frozen->getPositionY();

        // 2.5 s later the hero of the line-up flies again with its full health.
        ASSERT_GE(flyUntil([this] { return data().get_BattleHp() > 0; }, kTakeOver + 5), 0) << banner;
        const int revived = frame;
        EXPECT_EQ(revived - death, kTakeOver) << banner;
        EXPECT_EQ(data().get_BattleHp(), user.getHpValue_o(3)) << banner;
        // Stops one frame short of the revive, since the distance may count again on that frame.
        EXPECT_EQ(ticksBetween(death, revived - 1), 0) << "no distance while down, " << banner;
        // The revive animation, then the GO of the short countdown.
        ASSERT_GE(flyUntil([this] { return !touch()->isDead(); }, 80), 0) << banner;
        ASSERT_NE(hud()->countdown(), nullptr);
        EXPECT_EQ(hud()->countdown()->type(), DT_TYPE_GO_ONLY) << banner;
        // A second later the world moves again, the hero invincible and the HUD's buttons on.
        ASSERT_GE(flyUntil([this] { return touch()->isInvincible(); }, 60), 0) << banner;
        EXPECT_FLOAT_EQ(frozen->getPositionY(), frozenY) << "the world stood still until now, " << banner;
        // The distance starts again before the enemies do: it must have ticked since the revive
        // although the enemy above has not moved.
        EXPECT_GT(ticksBetween(revived, frame), 0) << "the distance counted meanwhile, " << banner;
        EXPECT_TRUE(hud()->isUiTouchOn()) << banner;
    }
    // This third death finds both heroes used up. The new count starts from the deaths already
    // recorded, so the earlier two don't end the flight.
    ASSERT_GT(flyIntoDeath(), 0);
    EXPECT_NE(hud()->fuhuoBox(), nullptr) << "no hero left to take over";
    EXPECT_TRUE(distanceOnlyInTicksOfTen()) << "the distance never skips a value";
    // Holds over all three flights together, as the distance carries on through each revive.
    EXPECT_EQ(data().runDistance, 10 * static_cast<int>(tickFrames.size()));
}

}  // namespace
