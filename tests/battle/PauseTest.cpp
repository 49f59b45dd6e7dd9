// The HUD's pause menu (go on, go home), a booked run that neither leaving the app nor the pause
// button pauses, and the maps the distance passes.
#include "BattleCfg.h"
#include "BattleEndFixture.h"
#include "BattleScene.h"
#include "EnemyLayer.h"
#include "MyLayer.h"
#include "SceneManager.h"
#include "UiLayer.h"
#include "UserInfo.h"
#include "engine/base/NotificationCenter.h"

namespace {

class Pause : public BattleEnd {
protected:
    void startCounting() {
        startSavedBattle("1");
        run(2 * 56 + 30);  // the distance counts from 2 s on
        ASSERT_GT(data().runDistance, 0);
    }
    // Runs until the run has flown `metres`; false after a minute without.
    bool runUntilDistance(int metres) {
        for (int frame = 0; frame < 56 * 60 && data().runDistance < metres; ++frame) run(1);
        return data().runDistance == metres;
    }
    // The wave count after `frames` more frames has grown.
    bool wavesCome(int frames) {
        const int before = enemies()->getWaveNumber();
        run(frames);
        return enemies()->getWaveNumber() > before;
    }
    static void leaveTheApp() {
        engine::NotificationCenter::getInstance()->postNotification("event_come_to_background");
    }
};

TEST_F(Pause, ThePauseMenuStopsTheBattleUntilGoOn) {
    startCounting();
    hud()->pause(nullptr);
    ASSERT_TRUE(hud()->isPaused());
    ASSERT_NE(hud()->pauseLayer(), nullptr);
    const int distance = data().runDistance;
    EXPECT_FALSE(wavesCome(56 * 3));
    EXPECT_EQ(data().runDistance, distance);
    hud()->pause(nullptr);
    EXPECT_EQ(hud()->pauseLayer()->getParent(), hud()) << "a second pause opens no second menu";
    hud()->CBgoon(nullptr);
    EXPECT_FALSE(hud()->isPaused());
    EXPECT_EQ(hud()->pauseLayer(), nullptr);
    EXPECT_TRUE(wavesCome(56 * 3));
    EXPECT_GT(data().runDistance, distance);
}

TEST_F(Pause, GoHomeBooksTheRunAndShowsTheResult) {
    startCounting();
    data().runCoins = 30;
    const int coins = UserInfo::GetInstance()->getMyCoin();
    hud()->pause(nullptr);
    hud()->goHome(nullptr);
    EXPECT_EQ(SceneManager::getCurrentSceneId(), kSceneCheck);
    EXPECT_EQ(UserInfo::GetInstance()->getMyCoin(), coins + 30);
}

TEST_F(Pause, ABookedRunIsNotPausedAgain) {
    // An honor box holds the booked run on the battle screen.
    config.honorLists[2] = {{"10", "一程", "g|500"}};
    startCounting();
    hud()->pause(nullptr);
    hud()->goHome(nullptr);
    ASSERT_NE(hud()->honnorBox(), nullptr);
    EXPECT_EQ(hud()->pauseLayer(), nullptr) << "the menu closes with the booking";
    leaveTheApp();
    EXPECT_EQ(hud()->pauseLayer(), nullptr);
}

TEST_F(Pause, ThePauseButtonOpensNoMenuOnABookedRun) {
    startCounting();
    ASSERT_TRUE(BattleScene::recordR());
    hud()->pause(nullptr);
    EXPECT_EQ(hud()->pauseLayer(), nullptr) << "its go-home would do nothing: the run is booked";
    EXPECT_FALSE(hud()->isPaused());
}

TEST_F(Pause, WavesStopBeforeTheNextMapAndTheNextMapBegins) {
    config.mapStarts[1] = "500";
    startSavedBattle("1");
    // No sprint drops: the stones that a sprint's end lets in would end this long run.
    BattleCfg::ItemStat_speedup = 1;
    ASSERT_TRUE(runUntilDistance(120));
    const int waves = enemies()->getWaveNumber();
    EXPECT_GT(waves, 0);
    ASSERT_TRUE(runUntilDistance(400));
    EXPECT_EQ(player()->recordBanner(), nullptr);
    ASSERT_TRUE(runUntilDistance(410));
    ASSERT_NE(player()->recordBanner(), nullptr) << "90 m before map 2";
    const float bannerY = player()->recordBanner()->getPositionY();
    run(10);
    EXPECT_NEAR(player()->recordBanner()->getPositionY(), bannerY - 41.65f, 0.01f) << "4.165 a frame";
    ASSERT_TRUE(runUntilDistance(490));
    EXPECT_EQ(enemies()->getWaveNumber(), waves) << "none from 380 m before map 2";
    EXPECT_EQ(UserInfo::GetInstance()->recodeLevel, 1);
    ASSERT_TRUE(runUntilDistance(500));
    UserInfo& user = *UserInfo::GetInstance();
    EXPECT_EQ(user.recodeLevel, 2);
    EXPECT_EQ(user.mapDistance, 0);
    EXPECT_EQ(user.recodeHighValue, 0);
    EXPECT_EQ(data().mapPassed, 1);
    EXPECT_TRUE(wavesCome(56 * 3));
}

}  // namespace
