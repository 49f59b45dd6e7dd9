// Leaving the hall: the five icons after their bounce, each with the button sound; the back
// key's exit prompt; nothing at all while a new player's record is not yet written.
#include <gmock/gmock.h>

#include "DataManager.h"
#include "HallFixture.h"
#include "SceneManager.h"

namespace {

using testing::Contains;
using testing::IsEmpty;

class HallNavigation : public HallFixture {
protected:
    static SceneID scene() { return SceneManager::getCurrentSceneId(); }
    bool clicked() const { return audio.playedEffect("ui_button.wav"); }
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
        tap(iconX(c.icon), kIconY);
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
    for (int icon = 1; icon <= 5; ++icon) press(iconX(icon), kIconY);
    press(kStartX, kStartY);
    press(240, 500);  // the carousel's page
    EXPECT_EQ(scene(), kSceneHall);
    EXPECT_THAT(audio.lines(), IsEmpty());
    EXPECT_THAT(javaCalls(), IsEmpty());
}

}  // namespace
