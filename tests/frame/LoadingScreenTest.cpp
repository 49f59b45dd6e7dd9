// The loading screen: one sheet per 0.05 s tick after 0.1 s, the bar's percentages, the
// frame on which the hall is entered, the login and upload only for a trusted save.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "ConfigManager.h"
#include "DataManager.h"
#include "LoadingScene.h"
#include "ResourceManager.h"
#include "SceneManager.h"
#include "engine/base/Array.h"
#include "engine/base/Director.h"
#include "engine/widgets/ProgressTimer.h"

namespace {

using testing::Contains;
using testing::Not;

// The percentages are whole numbers rounded down: with 3 sheets, 100/3 gives 33 and 200/3 gives
// 66; with 7 sheets, 300/7 gives 42.
struct ProgressCase {
    int sheets;
    std::vector<float> percentages;  // after each sheet
};

// GoogleTest finds this by its name and the namespace of the type; without it a failing case would
// be printed as raw bytes.
void PrintTo(const ProgressCase& c, std::ostream* out) { *out << c.sheets << " sheets"; }

class LoadingProgressTest : public AppFixture, public testing::WithParamInterface<ProgressCase> {};

// Sheets the assets lack: each is still taken, counted and removed.
std::string resourceList(int sheets) {
    // For two sheets the gameHall array holds missing_0.plist and missing_1.plist; for none it is
    // present but empty. The battle array is always empty, so it adds nothing to the count.
    std::string list = "<plist version=\"1.0\"><dict><key>gameHall</key><array>";
    for (int i = 0; i < sheets; ++i) list += "<string>missing_" + std::to_string(i) + ".plist</string>";
    return list + "</array><key>battle</key><array/></dict></plist>";
}

TEST_P(LoadingProgressTest, BarCountsEverySheetAndTheHallFollowsOneTickAfterTheLast) {
    const ProgressCase& c = GetParam();
    // Must come before launch(), so that the loading screen counts these sheets and not the game's
    // own.
    overrideAsset("ResourceList.plist", resourceList(c.sheets));
    ASSERT_TRUE(launch());
    auto* layer =
        dynamic_cast<LoadingLayer*>(dynamic_cast<LoadingScene*>(SceneManager::getCurrentScene())->getBaseLayer());
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->progressBar(), nullptr);

    // Frame 1 has dt 0; the 0.1 s delay ends on frame 7 and each 0.05 s tick takes 3 frames.
    std::vector<float> seen;
    int hallFrame = -1;
    // The longest case reaches the hall on frame 31, so 60 is only a bound for a loading screen
    // that never ends.
    for (int f = 1; f <= 60 && hallFrame < 0; ++f) {
        runFrames(1);
        // Checked first, because the bar must not be read through layer once the loading scene has
        // been replaced.
        if (SceneManager::getCurrentSceneId() == kSceneHall) {
            // Ticks fall on frames 10, 13, 16 and so on, one sheet each. When all sheets are seen,
            // the next tick frame is the hall's.
            hallFrame = f;
        } else if (f >= 10 && (f - 10) % 3 == 0 && int(seen.size()) < c.sheets) {
            seen.push_back(layer->progressBar()->getPercentage());
        } else {
            // Between ticks the bar must stand still at the last value, or at 0 before the first
            // sheet.
            const float expected = seen.empty() ? 0 : seen.back();
            EXPECT_EQ(layer->progressBar()->getPercentage(), expected) << "frame " << f;
        }
    }
    EXPECT_EQ(seen, c.percentages);
    // No sheets give frame 10, three give 19 and seven give 31: the first tick, plus three frames
    // for each sheet.
    EXPECT_EQ(hallFrame, 10 + 3 * c.sheets);
    EXPECT_TRUE(Singleton<SceneManager>::GetInstance()->resourcesLoaded);
    EXPECT_EQ(ResourceManager::GetInstance()->getResList("gameHall")->count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Sheets, LoadingProgressTest,
                         testing::Values(ProgressCase{0, {}}, ProgressCase{3, {33, 66, 100}},
                                         ProgressCase{7, {14, 28, 42, 57, 71, 85, 100}}),
                         [](const testing::TestParamInfo<ProgressCase>& param) {
                             return std::to_string(param.param.sheets) + "Sheets";
                         });

class LoadingLoginTest : public AppFixture {};

TEST_F(LoadingLoginTest, ATrustedSaveLogsInAtSetUpAndUploadsAtTheEnd) {
    // A save made by an earlier run.
    ASSERT_TRUE(ConfigManager::GetInstance()->init());
    ASSERT_TRUE(DataManager::GetInstance()->init());
    // Writes the save to disk before launch(), so the launch finds one instead of making a new
    // player.
    ASSERT_TRUE(DataManager::GetInstance()->achiveUserInfo());
    ASSERT_TRUE(launch());
    // The calls are copied before any frame runs, which separates the login at set-up from the
    // upload at the end.
    const std::vector<std::string> atSetUp = javaCalls();
    EXPECT_THAT(atSetUp, Contains("checkNetData:HttpServerManager::login"));
    EXPECT_THAT(atSetUp, Not(Contains("checkNetData:HttpServerManager::upAllData")));
    ASSERT_GT(runUntilScene(kSceneHall), 0);
    EXPECT_THAT(javaCalls(), Contains(testing::StartsWith("checkNetData:HttpServerManager::upAllData")));
}

TEST_F(LoadingLoginTest, ANewPlayerNeitherLogsInNorUploads) {
    ASSERT_TRUE(launch());
    // The run has to go as far as the hall, since the upload comes only at the end of loading.
    ASSERT_GT(runUntilScene(kSceneHall), 0);
    for (const std::string& call : javaCalls()) {
        // The whole string is compared, because a new player does make the call ending in
        // "login_2", which a search for "login" would hit.
        EXPECT_NE(call, "checkNetData:HttpServerManager::login");
        EXPECT_EQ(call.find("upAllData"), std::string::npos) << call;
    }
}

}  // namespace
