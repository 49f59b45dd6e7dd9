// A whole run in a safe world that the app leaves and comes back to, goes on from the pause
// menu, and is then restarted without being booked.
#include "ScenarioFixture.h"

#include "EnemyLayer.h"
#include "EnemyObj.h"
#include "GameApp.h"
#include "SceneManager.h"
#include "UiLayer.h"
#include "UserInfo.h"
#include "engine/base/Array.h"

#include <algorithm>

namespace {

class Interrupted : public Scenario {
protected:
    bool heard(const std::string& line) const {
        const std::vector<std::string> lines = audio.lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(Interrupted, TheAppLeavesAndComesBackPausedThenGoOnAndRestartBookNothing) {
    startFromSave("1", [](UserInfo& record) {
        record.setMyCoin(1000);
        record.item6 = 3;
        record.recodeOnceHigh = record.honnorLgRec = 40;
        record.weekDis = 40;
        // Stamina counted from the clock's start: the pre-battle screen the restart leads to
        // regains no point, so it saves nothing of its own.
        record.tiliTime = "1700000000";
    });
    UserInfo& user = *UserInfo::GetInstance();
    EXPECT_EQ(savedNumber("tili"), 4);
    fly(5 * 56);
    ASSERT_GT(data().enemyList->count(), 0u);
    const engine::RefPtr<EnemyObj> enemy(static_cast<EnemyObj*>(data().enemyList->objectAtIndex(0)));

    GameApp app;
    audio.clear();
    app.applicationDidEnterBackground();
    EXPECT_TRUE(heard("pause_music"));
    EXPECT_TRUE(heard("pause_effects"));
    EXPECT_TRUE(hud()->isPaused());
    EXPECT_NE(hud()->pauseLayer(), nullptr);
    const int distance = data().runDistance;
    const float y = enemy->getPositionY();
    run(56);  // no frames run in the background
    app.applicationWillEnterForeground();
    EXPECT_TRUE(heard("resume_music"));
    EXPECT_TRUE(heard("resume_effects"));
    fly(28);
    EXPECT_TRUE(hud()->isPaused()) << "still paused after coming back";
    engine::Node* menu = hud()->pauseLayer();
    app.applicationDidEnterBackground();
    app.applicationWillEnterForeground();
    EXPECT_EQ(hud()->pauseLayer(), menu) << "an already paused battle is left as it is";
    EXPECT_EQ(data().runDistance, distance);
    EXPECT_FLOAT_EQ(enemy->getPositionY(), y);

    press("pause_goon");
    EXPECT_FALSE(hud()->isPaused());
    EXPECT_EQ(hud()->pauseLayer(), nullptr);
    fly(56);
    EXPECT_GT(data().runDistance, distance);
    EXPECT_LT(enemy->getPositionY(), y);

    // The potion is used, then the run restarts from the pause menu.
    press(kPotionX, kPotionY);
    EXPECT_EQ(user.item6, 2);
    tap("pause");
    fly(kBounce + 30);
    ASSERT_TRUE(hud()->isPaused());
    const std::vector<std::string> before = saveFiles();
    tap("pause_restart");
    ASSERT_GE(flyUntil([] { return SceneManager::getCurrentSceneId() == kSceneReadybattle; }, kBounce + 2), 0);
    fly(2);
    EXPECT_EQ(saveFiles(), before) << "nothing booked, nothing saved";
    EXPECT_EQ(savedNumber("user_coin"), 1000);
    EXPECT_EQ(savedNumber("user_RecodeOnceHigh"), 40);
    EXPECT_EQ(savedNumber("honnor_lgRec"), 40);
    EXPECT_EQ(savedNumber("week_dis"), 40);
    EXPECT_EQ(savedNumber("tili"), 4) << "the stamina point stays spent";
    EXPECT_EQ(user.item6, 2) << "the potion stays used";
    EXPECT_EQ(savedNumber("item_6"), 3);
    ASSERT_TRUE(DataManager::GetInstance()->achiveUserInfo());
    EXPECT_EQ(savedNumber("item_6"), 2) << "written by the next save";
}

}  // namespace
