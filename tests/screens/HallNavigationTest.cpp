// Leaving the hall and coming back: the five icons after their bounce, each with the button
// sound; the back key's exit prompt; nothing at all while a new player's record is not yet
// written; the home buttons and back keys of the other screens; a wait the back key leaves.
#include <gmock/gmock.h>

#include "BaseScene.h"
#include "DataManager.h"
#include "GemSpend.h"
#include "HallFixture.h"
#include "SceneManager.h"
#include "UserInfo.h"
#include "engine/base/Director.h"
#include "engine/input/TouchDispatcher.h"

namespace {

using testing::Contains;
using testing::IsEmpty;

class HallNavigation : public HallFixture {
protected:
    static SceneID scene() { return SceneManager::getCurrentSceneId(); }
    bool clicked() const { return audio.playedEffect("ui_button.wav"); }
    static bool touchOn() { return engine::Director::getInstance()->getTouchDispatcher()->isDispatchEvents(); }
    static void open(SceneID id) { SceneManager::GetInstance()->goToScene(id); }
    static engine::Node* screenLayer() {
        return dynamic_cast<BaseScene*>(SceneManager::getCurrentScene())->getBaseLayer();
    }
};

struct IconCase {
    int icon;
    SceneID opens;
};

TEST_F(HallNavigation, EachIconOpensItsScreenWhenItsBounceEndsWithTheButtonSound) {
    enterHall();
    for (IconCase c : {IconCase{1, kSceneChar}, IconCase{2, kSceneUserinfo}, IconCase{3, kScenePet},
                       IconCase{4, kSceneHonnor}, IconCase{5, kSceneShop}}) {
        SCOPED_TRACE(c.icon);
        forgetCalls();
        tap(kIcons[c.icon - 1]);
        runFrames(kBounce - 1);
        EXPECT_EQ(scene(), kSceneHall) << "still bouncing";
        EXPECT_FALSE(clicked());
        runFrames(2);
        EXPECT_EQ(scene(), c.opens);
        EXPECT_EQ(audio.lines(), std::vector<std::string>{"play_effect " + audioPath("ui_button.wav")});
        SceneManager::GetInstance()->goToScene(kSceneHall);
        runFrames(30);
    }
}

TEST_F(HallNavigation, TheBackKeyOpensTheExitPromptAndStays) {
    enterHall();
    forgetCalls();
    back();
    runFrames(2);
    EXPECT_EQ(javaCalls(), std::vector<std::string>{"openexit:sfsf"});
    EXPECT_EQ(scene(), kSceneHall);
    EXPECT_THAT(audio.lines(), IsEmpty());
}

TEST_F(HallNavigation, WhileNewPlayerDataIsAwaitedIconsStartAndPageTapsDoNothing) {
    enterHall();
    DataManager::GetInstance()->needsServerData = 1;
    forgetCalls();
    for (const char* icon : kIcons) press(icon);
    press(kStart);
    press(240, 500);  // the carousel's page
    EXPECT_EQ(scene(), kSceneHall);
    EXPECT_THAT(audio.lines(), IsEmpty());
    EXPECT_THAT(javaCalls(), IsEmpty());
}

const SceneID kLeadHome[] = {kSceneChar, kSceneUserinfo, kScenePet, kSceneShop, kSceneHonnor};

TEST_F(HallNavigation, TheHomeButtonAndTheBackKeyOfEveryOtherScreenLeadToTheHall) {
    enterHall();
    for (SceneID id : kLeadHome) {
        SCOPED_TRACE(int(id));
        open(id);
        runFrames(30);
        forgetCalls();
        back();
        EXPECT_EQ(scene(), kSceneHall) << "the back key";
        EXPECT_TRUE(clicked());
        runFrames(30);

        open(id);
        runFrames(30);
        forgetCalls();
        press("goHome");
        EXPECT_EQ(scene(), kSceneHall) << "the home button";
        EXPECT_TRUE(clicked());
        EXPECT_THAT(javaCalls(), IsEmpty()) << "no exit prompt on the way";
        runFrames(30);
    }
}

TEST_F(HallNavigation, ThePreBattleScreensBackKeyStaysThere) {
    enterHall();
    press(kStart);
    ASSERT_EQ(scene(), kSceneReadybattle);
    forgetCalls();
    back();
    runFrames(2);
    EXPECT_EQ(scene(), kSceneReadybattle);
    EXPECT_THAT(audio.lines(), IsEmpty());
    EXPECT_THAT(javaCalls(), IsEmpty());
}

// A purchase's wait turns the whole touch dispatch off; the back key leaves the screen in the
// middle of it. The hall it lands in takes taps: every scene switch turns touch back on.
TEST_F(HallNavigation, TheBackKeyDuringAPurchasesWaitLeavesAHallThatTakesTaps) {
    writeSave([](UserInfo& user) { user.gems = 500; });
    enterHall();
    for (SceneID id : kLeadHome) {
        SCOPED_TRACE(int(id));
        open(id);
        runFrames(30);
        bool credited = false;
        ASSERT_TRUE(GemSpend::start(screenLayer(), 100, GemSpend::Timeout::None, [&] { credited = true; }));
        runFrames(10);
        ASSERT_FALSE(touchOn());
        back();
        EXPECT_EQ(scene(), kSceneHall);
        EXPECT_TRUE(touchOn());
        EXPECT_FALSE(GemSpend::waiting()) << "the wait ended with its screen";
        runFrames(30);
        EXPECT_FALSE(credited);
        press(kIcons[0]);
        EXPECT_EQ(scene(), kSceneChar) << "the hall answers a tap";
        back();
        runFrames(30);
    }
}

// The same through the hero list's own purchase: a hero paid for is granted when the wait ends,
// whichever screen is showing then.
TEST_F(HallNavigation, TheBackKeyDuringAHeroPurchaseLeavesAHallThatTakesTapsAndTheHeroIsGranted) {
    writeSave([](UserInfo& user) { user.gems = 150; });
    enterHall();
    press(kIcons[0]);
    ASSERT_EQ(scene(), kSceneChar);
    runFrames(30);
    press("char_4");
    runFrames(25);  // the box opens
    press("alert_qd_a");
    ASSERT_FALSE(touchOn()) << "the purchase waits";
    back();
    EXPECT_EQ(scene(), kSceneHall);
    EXPECT_TRUE(touchOn());
    runFrames(30);
    UserInfo* user = UserInfo::GetInstance();
    EXPECT_EQ(user->heroOwned[3], 1);
    EXPECT_EQ(user->gems, 50);
    EXPECT_EQ(savedNumber("user_st_4"), 1);
    EXPECT_EQ(savedNumber("user_newGold"), 50);
    EXPECT_TRUE(touchOn());
    press(kIcons[4]);
    EXPECT_EQ(scene(), kSceneShop) << "the hall answers a tap";
}

}  // namespace
