// The hall's carousel: paging by arrows and by drags, the current hero and line-up a snap
// chooses (and saves), and start, by its button or by any tap that no button takes.
#include <gmock/gmock.h>

#include "DataManager.h"
#include "FirstLayer.h"
#include "HallFixture.h"
#include "SceneManager.h"
#include "UserInfo.h"
#include "scrollViewLayer.h"

namespace {

using testing::IsEmpty;

// Drives the hall's carousel with simulated taps and drags, then compares the page shown, the
// player record in memory and the values read back from the save. The save is written before the
// hall is entered, because the hall chooses its opening page from the record. Arrows only turn the
// page. A drag that ends on an owned hero also makes that hero current and puts it first in the
// line-up, and start does the same for an owned hero on the page shown before it leaves the hall.
class HallCarousel : public HallFixture {
protected:
    // Heroes 4 and 6 bought, two line-up positions, hero 4 flying first.
    void enterWithHeroesFourAndSix(const std::string& lineup = "4") {
        writeSave([&](UserInfo& user) {
            // Hero ids start at 1 and the array at 0, so entries 3 and 5 are heroes 4 and 6.
            user.heroOwned[3] = user.heroOwned[5] = 1;
            user.chuzhanKeng = 2;
            user.chuzhanList = lineup;
            user.currentHero = 4;
        });
        enterHall();
    }
    int page() const { return hall()->carousel()->getNowPage(); }
    static SceneID scene() { return SceneManager::getCurrentSceneId(); }
    static UserInfo& user() { return *UserInfo::GetInstance(); }
    // A sideways drag across the page area: to the left pages forward.
    void dragPage(bool forward) {
        drag(forward ? 400 : 80, forward ? 80 : 400, 500);
        runFrames(1);
    }
};

TEST_F(HallCarousel, ArrowsPageAtOnceWithinTheListAndChooseNoHero) {
    enterWithHeroesFourAndSix();
    // With neither hero 2 nor hero 3 owned the pages run 1, 4, 5, 6, 7, so hero 4 is on page 2 and
    // page 5 is the last.
    ASSERT_EQ(page(), 2);
    forgetCalls();
    tap(kLeft);
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(shownPage(), 1) << "at once, without a bounce";
    tap(kLeft);
    EXPECT_EQ(page(), 1) << "never before the first";
    // Four taps lead from page 1 to page 5; the other two push against the end.
    for (int i = 0; i < 6; ++i) tap(kRight);
    EXPECT_EQ(page(), 5) << "never beyond the last";
    EXPECT_EQ(shownPage(), 5);
    EXPECT_EQ(user().currentHero, 4);
    EXPECT_EQ(user().getChuzhanList(), "4");
    EXPECT_THAT(audio.lines(), IsEmpty());
}

TEST_F(HallCarousel, AfterTheArrowsStartUsesTheShownPage) {
    enterWithHeroesFourAndSix();
    tap(kRight);  // hero 5, locked
    tap(kStart);
    EXPECT_EQ(scene(), kSceneChar) << "a locked hero's start opens the hero list";
    EXPECT_EQ(user().currentHero, 4);
    EXPECT_EQ(savedNumber("user_st_now"), 4);
}

TEST_F(HallCarousel, SnappingOntoAnOwnedHeroMakesItCurrentAndFirstInTheLineUpAndSaves) {
    enterWithHeroesFourAndSix();
    forgetCalls();
    dragPage(false);
    EXPECT_THAT(audio.lines(), IsEmpty()) << "a snap is silent";
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(shownPage(), 1);
    EXPECT_EQ(scene(), kSceneHall) << "a drag is no tap";
    EXPECT_EQ(user().currentHero, 1);
    // The line-up is a string of hero digits, front first. It held one hero for two positions, so
    // 1 goes before 4 and nothing drops out.
    EXPECT_EQ(user().getChuzhanList(), "14");
    EXPECT_EQ(savedNumber("user_st_now"), 1);
    EXPECT_EQ(savedText("chuzhanList"), "14");
    EXPECT_TRUE(saveFilesAgree());

    // The first drag lands on owned hero 4, which turns 14 into 41. The second lands on locked
    // hero 5 and leaves both the current hero and the line-up alone.
    dragPage(true);
    dragPage(true);  // hero 5: locked
    EXPECT_EQ(page(), 3);
    EXPECT_EQ(user().currentHero, 4) << "hero 4 on the way";
    EXPECT_EQ(user().getChuzhanList(), "41") << "both positions taken: the hero moves to the front";
    dragPage(true);  // hero 6
    EXPECT_EQ(user().currentHero, 6);
    // Hero 6 before 41 would make three heroes for two positions, so the 1 at the end goes.
    EXPECT_EQ(user().getChuzhanList(), "64") << "absent: in front, and the last drops";
    EXPECT_EQ(savedText("chuzhanList"), "64");
}

TEST_F(HallCarousel, ASnapBackOntoTheSamePageChoosesItsHeroAgainAndSaves) {
    enterWithHeroesFourAndSix();
    dragPage(false);
    ASSERT_EQ(page(), 1);
    // This value serves as a marker: the hero and the line-up stay the same on the second snap, so
    // only a changed field elsewhere in the record can show that a save took place.
    user().item5 = 7;  // changed in memory only
    ASSERT_NE(savedNumber("item_5"), 7);
    dragPage(false);
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(user().currentHero, 1);
    EXPECT_EQ(savedNumber("item_5"), 7) << "the same hero chosen again saves the record";
}

// The arrows turn to shownPage before the tap at x, y, and the last three fields are what the tap
// must lead to. Pages count from 1, so page 3 is locked hero 5 and page 4 is hero 6.
struct StartCase {
    const char* name;
    float x, y;
    int shownPage;
    SceneID opens;
    int currentHero;
    std::string lineup;
};

// Start, with its button or with any tap no button takes: the carousel claims every touch.
TEST_F(HallCarousel, StartFromTheButtonOrAnyFreeTapGoesToThePreBattleForAnOwnedHero) {
    enterWithHeroesFourAndSix("41");
    const StartCase cases[] = {
        {"the start button on hero 4", kStartX, kStartY, 2, kSceneReadybattle, 4, "41"},
        {"a tap on hero 1's page", 240, 500, 1, kSceneReadybattle, 1, "14"},
        {"a tap in the top corner, outside the carousel", 10, 790, 4, kSceneReadybattle, 6, "64"},
        {"a tap beside the icons on a locked hero", 20, 180, 3, kSceneChar, 4, "41"},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before has left the hall and may have changed the hero and the line-up, so each
        // case first puts both back and saves them.
        user().currentHero = 4;
        user().chuzhanList = "41";
        DataManager::GetInstance()->achiveUserInfo();
        SceneManager::GetInstance()->goToScene(kSceneHall);
        runFrames(30);
        while (page() > c.shownPage) tap(kLeft);
        while (page() < c.shownPage) tap(kRight);
        // Entering the hall can start its music; forgetting the calls here leaves only those of
        // the tap under test.
        forgetCalls();
        tap(c.x, c.y);
        EXPECT_EQ(scene(), c.opens);
        EXPECT_EQ(user().currentHero, c.currentHero);
        EXPECT_EQ(user().getChuzhanList(), c.lineup);
        EXPECT_EQ(savedText("chuzhanList"), c.lineup);
        EXPECT_THAT(audio.lines(), IsEmpty()) << "start plays no sound";
        runFrames(1);
    }
}

TEST_F(HallCarousel, WhileNewPlayerDataIsAwaitedADragStillChoosesTheHero) {
    enterWithHeroesFourAndSix();
    // Set once the hall is up, so that the drag alone runs while the data is awaited.
    DataManager::GetInstance()->needsServerData = 1;
    dragPage(false);
    EXPECT_EQ(user().currentHero, 1);
    EXPECT_EQ(savedNumber("user_st_now"), 1);
}

}  // namespace
