// Arriving in the hall: a new player's first launch, the page it opens on, what each page shows,
// the connecting overlay that is never seen, and a hall built without its pictures.
#include <gmock/gmock.h>

#include "AdvertManager.h"
#include "BaseScene.h"
#include "DataManager.h"
#include "FirstLayer.h"
#include "HallFixture.h"
#include "HttpServerManager.h"
#include "LoopbackHttpServer.h"
#include "ResourceManager.h"
#include "SceneManager.h"
#include "UserInfo.h"
#include "engine/label/LabelAtlas.h"
#include "engine/menu/Menu.h"
#include "engine/sprite/Sprite.h"
#include "engine/support/NodeQuery.h"
#include "scrollViewLayer.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class HallEntry : public HallFixture {
protected:
    static size_t alertCount() {
        // The current scene has to be a BaseScene, since the result of the cast is used directly.
        return dynamic_cast<BaseScene*>(SceneManager::getCurrentScene())->getAlertLayer()->getChildrenCount();
    }
    // The locks of heroes 2 to 7: "-" not built, "L" shown, "o" hidden.
    std::string locks() const {
        // Hero h stands at index h - 2. With heroes 4 and 6 owned the result is --oLoL, whose
        // third character is hero 4 with its lock hidden.
        std::string out;
        for (int hero = 2; hero <= 7; ++hero) {
            const engine::Sprite* lock = hall()->lockOf(hero);
            out += !lock ? '-' : lock->isVisible() ? 'L' : 'o';
        }
        return out;
    }
    // The centre on screen of the nth shown node drawn from the image, or (-1, -1).
    static engine::Vec2 centreOf(const std::string& image, int nth = 1) {
        // The reason for a failed search is dropped; callers take (-1, -1) as not shown, which no
        // place expected in these tests can equal.
        engine::NodeInfo found;
        std::string why;
        if (!engine::findShownNode(SceneManager::getCurrentScene(), imageQuery(image), nth, found, why))
            return {-1, -1};
        return {found.world.getMidX(), found.world.getMidY()};
    }
    static void expectNear(const engine::Vec2& at, const engine::Vec2& expected, const std::string& what) {
        EXPECT_NEAR(at.x, expected.x, 0.01) << what;
        EXPECT_NEAR(at.y, expected.y, 0.01) << what;
    }
};

TEST_F(HallEntry, ANewPlayerArrivesOnHeroOnesPageWithTheOthersLocked) {
    ASSERT_TRUE(launch());
    const int entered = runUntilScene(kSceneHall);
    ASSERT_GT(entered, 0);
    // The connecting overlay went to the loading screen as the hall was built; the hall's own
    // alert layer stays empty until its 0.2 s clearing and after.
    for (int i = 0; i < 30; ++i) {
        // Looked at in each frame, because a box that flashed up briefly would be gone by the end.
        // The 30 frames make about 0.54 s, well past the clearing.
        EXPECT_EQ(alertCount(), 0u) << "frame " << frame();
        runFrames(1);
    }

    EXPECT_EQ(pageHeroes(), (std::vector<int>{1, 4, 5, 6, 7}));
    EXPECT_EQ(hall()->carousel()->getNowPage(), 1);
    EXPECT_EQ(shownPage(), 1);
    EXPECT_EQ(locks(), "--LLLL") << "hero 1 has no lock; heroes 2 and 3 have no page";
    EXPECT_TRUE(hall()->startMenu()->isVisible());
    ASSERT_NE(hall()->staminaLabel(), nullptr);
    EXPECT_FALSE(hall()->staminaLabel()->isVisible());
    EXPECT_EQ(hall()->staminaLabel()->getString(), "10");

    UserInfo* user = UserInfo::GetInstance();
    EXPECT_EQ(user->gems, 0);
    EXPECT_EQ(user->getMyCoin(), 0);
    EXPECT_EQ(user->getChuzhanList(), "1");
    EXPECT_EQ(user->chuzhanKeng, 1);
    EXPECT_EQ(user->tili, 10);
    EXPECT_EQ(savedNumber("tili"), 10) << "the first stamina reading fills it and saves";
    EXPECT_FALSE(savedText("tiliTime").empty());
    EXPECT_TRUE(saveFilesAgree());

    EXPECT_THAT(audio.lines(), Contains(AllOf(StartsWith("play_music"), HasSubstr("background2.mp3"))));
    // Contains compares whole entries, so the login_2 line does not count as the plain login that
    // must be absent.
    const std::vector<std::string> calls = javaCalls();
    EXPECT_THAT(calls, Contains("checkNetData:HttpServerManager::login_2"));
    EXPECT_THAT(calls, Not(Contains("checkNetData:HttpServerManager::login"))) << "no quick login for a new player";
}

// The page counts from 1 along the listed heroes: 1, 4, 5, 6, 7 take pages 1 to 5, and 2 and 3
// follow as pages 6 and 7 while either is owned. A current hero without a page gives page 1.
struct StartPageCase {
    const char* name;
    int currentHero;
    std::vector<int> owned;  // besides hero 1
    int page;
};

TEST_F(HallEntry, OpensOnTheCurrentHerosPageWhenItIsListedElseOnTheFirst) {
    enterHall();
    const StartPageCase cases[] = {
        {"no hero chosen yet", 0, {}, 1},
        {"hero 1", 1, {}, 1},
        {"an owned hero", 4, {4}, 2},
        {"the last of five", 7, {7}, 5},
        {"a locked current hero keeps its page", 6, {}, 4},
        {"hero 2 with only five pages listed", 2, {}, 1},
        {"hero 3 with only five pages listed", 3, {}, 1},
        {"hero 2 owned: seven pages", 2, {2}, 6},
        {"hero 3 while hero 2 is owned", 3, {2}, 7},
        {"an id beyond the heroes", 9, {}, 1},
    };
    for (const StartPageCase& c : cases) {
        SCOPED_TRACE(c.name);
        UserInfo* user = UserInfo::GetInstance();
        // The record outlives the rebuilt hall, so what the case before set is cleared first. This
        // clears hero 1's entry too, and the cases name only the others.
        for (int& owned : user->heroOwned) owned = 0;
        for (int hero : c.owned) user->heroOwned[hero - 1] = 1;
        user->currentHero = c.currentHero;
        reenterHall();
        EXPECT_EQ(hall()->carousel()->getNowPage(), c.page);
        EXPECT_EQ(shownPage(), c.page);
        EXPECT_EQ(user->currentHero, c.currentHero) << "opening a page chooses nothing";
    }
}

// The pages are hero ids in page order, while the locks go by hero number: hero 2 comes sixth in
// the pages when listed, yet first in the locks.
struct PagesCase {
    const char* name;
    std::vector<int> owned;
    std::vector<int> pages;
    std::string locks;  // heroes 2 to 7
};

TEST_F(HallEntry, ListsHeroesTwoAndThreeOnlyWhileOneIsOwnedAndLocksTheUnowned) {
    enterHall();
    const PagesCase cases[] = {
        {"hero 1 only", {}, {1, 4, 5, 6, 7}, "--LLLL"},
        {"heroes 4 and 6", {4, 6}, {1, 4, 5, 6, 7}, "--oLoL"},
        {"hero 2: seven pages, hero 3 locked", {2}, {1, 4, 5, 6, 7, 2, 3}, "oLLLLL"},
        {"hero 3 and all of 4 to 7", {3, 4, 5, 6, 7}, {1, 4, 5, 6, 7, 2, 3}, "Looooo"},
    };
    for (const PagesCase& c : cases) {
        SCOPED_TRACE(c.name);
        UserInfo* user = UserInfo::GetInstance();
        for (int& owned : user->heroOwned) owned = 0;
        for (int hero : c.owned) user->heroOwned[hero - 1] = 1;
        reenterHall();
        EXPECT_EQ(pageHeroes(), c.pages);
        EXPECT_EQ(locks(), c.locks);
    }
}

TEST_F(HallEntry, ABoxOpenedInTheFirstFifthOfASecondIsClearedWithTheAlertLayer) {
    enterHall();
    // A visit to another scene makes the hall be built anew, so its 0.2 s is counted from a known
    // frame.
    SceneManager::GetInstance()->goToScene(kSceneShop);
    runFrames(1);
    SceneManager::GetInstance()->goToScene(kSceneHall);
    runFrames(2);
    dynamic_cast<BaseScene*>(SceneManager::getCurrentScene())->addAlert(engine::Layer::create(), false);
    ASSERT_EQ(alertCount(), 1u);
    // Two frames before the box and ten after make 12, and 12 / 56 is about 0.214 s, just past the
    // clearing. The box was added at about 0.04 s, well before it.
    runFrames(10);
    EXPECT_EQ(alertCount(), 0u);
}

// The image table without any of the hall's pictures or sheets: each picture is an empty
// sprite, the hall is whole, and a tap still starts.
TEST_F(HallEntry, WithoutItsPicturesTheHallIsBuiltAndATapStillStarts) {
    // One key is left in the image table, so a lookup of a hall picture finds nothing. The
    // override comes before the hall is entered because the pictures are taken while it is built.
    overrideAsset("Image_android.plist",
                  "<plist version=\"1.0\"><dict><key>LoadingPlist</key><string>ResourceList.plist</string>"
                  "</dict></plist>");
    enterHall();
    EXPECT_EQ(pageHeroes(), (std::vector<int>{1, 4, 5, 6, 7}));
    for (int hero = 4; hero <= 7; ++hero) {
        ASSERT_NE(hall()->lockOf(hero), nullptr);
        // The lock must exist even so; its zero width shows that no picture was drawn into it.
        EXPECT_EQ(hall()->lockOf(hero)->getContentSize().width, 0);
    }
    EXPECT_EQ(hall()->staminaLabel(), nullptr) << "no digit strip, no label";
    EXPECT_EQ(UserInfo::GetInstance()->tili, 10) << "the stamina is read all the same";
    tap(kStartX, kStartY);
    EXPECT_EQ(SceneManager::getCurrentSceneId(), kSceneReadybattle);
}

TEST_F(HallEntry, ItsPiecesSlideInToTheirPlaces) {
    enterHall();
    // Heights are measured upward from the bottom of the 800 point screen, so the logo rests at
    // 691.71.
    expectNear(centreOf("first_logo.png"), {240, 800 - 108.29f}, "the logo, down from above the screen");
    expectNear(centreOf("first_d.png"), {240, 91.63f}, "the bottom bar, up from below");
    // The five icons stand 90 points apart around the middle: icon 0 at x = 60, icon 2 at 240 and
    // icon 4 at 420.
    for (int icon = 0; icon < 5; ++icon)
        expectNear(centreOf(kIcons[icon]), {240 + 90.0f * float(icon - 2), 66.64f}, kIcons[icon]);
    expectNear(centreOf(kLeft), {75, 266.72f}, "left arrow");
    expectNear(centreOf(kRight), {405, 266.72f}, "right arrow");
    // Both rings are drawn from the same image, so only the order of the matches tells them apart.
    // Each shares its arrow's centre.
    expectNear(centreOf("first_q", 1), {75, 266.72f}, "the left arrow's ring");
    expectNear(centreOf("first_q", 2), {405, 266.72f}, "the right arrow's ring");
    expectNear(centreOf(kStart), {240, 191.75f}, "start");
    // The portrait never rests, so its height is checked against a range, 424.99 to 474.97, which
    // is 25 points either way from about 449.98.
    const engine::Vec2 portrait = centreOf("av_1_1.png");
    EXPECT_NEAR(portrait.x, 240, 0.01);
    EXPECT_GE(portrait.y, 408.33f + 16.66f - 0.01f) << "hero 1's portrait bobs 25 points about its place";
    EXPECT_LE(portrait.y, 408.33f + 66.64f + 0.01f);
}

TEST_F(HallEntry, TheStartButtonShinesFromAFifthOfASecondOn) {
    // The launch is stepped here because the test has to know the very frame on which the hall
    // came.
    ASSERT_TRUE(launch());
    ASSERT_GT(runUntilScene(kSceneHall), 0);
    // Ten frames are short of the 11.2 that make 0.2 s; the three after them bring the count to
    // 13, past it.
    runFrames(10);
    EXPECT_EQ(centreOf("btn_s_star.png"), engine::Vec2(-1, -1)) << "no shine yet";
    runFrames(3);
    EXPECT_NE(centreOf("btn_s_star.png"), engine::Vec2(-1, -1));
}

// The server switches adverts on: the hall's first 0.2 s tick checks the advert package (a
// download here, from a server that is not there), and no tick checks again.
TEST_F(HallEntry, WhenAdvertsAreOnTheHallChecksTheAdvertPackageOnce) {
    enterHall();
    EXPECT_FALSE(AdvertManager::GetInstance()->isBusy()) << "adverts are off unless the server turns them on";
    HttpServerManager* facade = HttpServerManager::GetInstance();
    facade->advopen = 1;
    facade->advver = "2.0";
    // Nothing listens on this loopback port, so the download fails without any outside network and
    // the busy state can end within the test.
    facade->advurl = "http://127.0.0.1:" + std::to_string(testsupport::closedLoopbackPort()) + "/";
    // The hall checks on its first tick only, so it has to be built again now that the advert
    // settings are in place.
    SceneManager::GetInstance()->goToScene(kSceneShop);
    runFrames(1);
    SceneManager::GetInstance()->goToScene(kSceneHall);
    int downloading = 0, checks = 0;
    // Three seconds hold many more ticks after the first, enough for a repeated check to show and
    // for the download to fail.
    for (int i = 1; i <= 56 * 3; ++i) {
        const bool wasBusy = AdvertManager::GetInstance()->isBusy();
        runFrames(1);
        // Only the change from idle to busy counts, so a download that lasts several frames is
        // still one check.
        if (!wasBusy && AdvertManager::GetInstance()->isBusy()) {
            ++checks;
            if (!downloading) downloading = i;
        }
    }
    EXPECT_EQ(downloading, 12) << "the first 0.2 s tick: 11.2 frames, rounded up to whole frames";
    EXPECT_EQ(checks, 1) << "no second check";
    EXPECT_FALSE(AdvertManager::GetInstance()->isBusy()) << "the download failed";
    // The manager is shared through GetInstance, so a setting left on would reach a later test in
    // the same process.
    facade->advopen = 0;
}

}  // namespace
