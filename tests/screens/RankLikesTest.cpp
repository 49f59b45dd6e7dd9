// Likes from the ranking pages' popup: the like saved in "rank.xml" with the entry otherwise
// unchanged, counted for the day and sent to the server; the limits of a day (20 likes, each
// player once, across the pages) and a new day that starts both over; and the liked entry
// replaced in the rank cache while copies of the list still hold the old one.
#include <json/reader.h>

#include <sstream>

#include "DataManager.h"
#include "RankPagesFixture.h"
#include "ScreenAlerts.h"
#include "TimeManager.h"
#include "XmlFile.h"
#include "engine/widgets/ParticleSystem.h"

namespace {

constexpr int64_t kDay = 24 * 3600;

class RankLikes : public RankPagesFixture {
protected:
    void onDay(int day) {
        TimeManager::GetInstance()->setClock([day] { return TimeManager::Instant{kClockSeconds + day * kDay, 0}; });
    }
    // Opens the popup of row i on the page, presses its like button and closes whatever box
    // a refusal posted, then the popup. The texts of the boxes that came.
    std::vector<std::string> like(RankPage on, int i) {
        RankPageLayer* shown = page(on);
        tapRow(shown, i);
        EXPECT_NE(shown->popup(), nullptr);
        if (!shown->popup()) return {};
        press(shown, "rank_xq_btn_zan");
        std::vector<std::string> said;
        for (AlertLayer* box : boxes()) said.push_back(box->getMessage());
        for (AlertLayer* box : boxes()) box->MsgBox_Cancel(nullptr);
        press(shown, "btn_close");
        return said;
    }
    // The list of the key in "rank.xml" on disk.
    Json::Value savedList(const char* key) const {
        XmlFile file;
        EXPECT_TRUE(file.readXmlFile(saves.file("rank.xml")));
        Json::Value list;
        std::istringstream text(file.getStringForKey(key));
        std::string ignored;
        Json::parseFromStream(Json::CharReaderBuilder(), text, &list, &ignored);
        return list;
    }
};

TEST_F(RankLikes, ALikeSavesTheEntryWithOneMoreLikeWhileTheRowKeepsItsCount) {
    RankPageLayer* zone = open(RankPage::Zone, 4);
    tapRow(zone, 2);
    press(zone, "rank_xq_btn_zan");
    EXPECT_EQ(labelText(zone->popupLikeLabel()), "3");
    EXPECT_EQ(
        findAll(zone->popup(), [](const engine::Node* n) { return dynamic_cast<const engine::ParticleSystem*>(n); })
            .size(),
        1u)
        << "the like's burst";
    EXPECT_EQ(tracesOf("addZan1002"), 1);
    EXPECT_EQ(UserInfo::GetInstance()->likeCount, 1);
    EXPECT_EQ(savedNumber("zan_day"), 1) << "the day's likes are saved";

    const Json::Value saved = savedList("rankZQ");
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_EQ(saved[1]["zan"].asInt(), 3);
    EXPECT_EQ(saved[1]["uid"].asInt(), 1002);
    EXPECT_EQ(saved[1]["uuid"].asInt(), 5002);
    EXPECT_EQ(saved[1]["rankId"].asInt(), 12);
    EXPECT_EQ(saved[1]["rankCont"].asInt(), 3000);
    EXPECT_EQ(saved[1]["rankName"].asString(), "玩家2");
    EXPECT_EQ(saved[1]["pet1"].asInt(), 101);
    EXPECT_EQ(saved[0]["zan"].asInt(), 1) << "the others unchanged";

    const std::vector<std::string> rowWords = texts(row(zone, 2));
    EXPECT_NE(std::find(rowWords.begin(), rowWords.end(), "2"), rowWords.end()) << "the row keeps the old count";
    press(zone, "btn_close");
    tapRow(zone, 2);
    EXPECT_EQ(labelText(zone->popupLikeLabel()), "3") << "a new popup reads the cache";
}

// A copy of the list taken before the like (as the page's rows and the friend-id box's
// suggestions take theirs) still reads its entry after the cache replaced it.
TEST_F(RankLikes, TheReplacedEntryOutlivesTheCopiesThatHoldIt) {
    RankPageLayer* global = open(RankPage::Global, 31);
    const RankList before = RankInfo::GetInstance()->getGlobalRank();
    std::weak_ptr<RankStruct> old = before.at(0);
    like(RankPage::Global, 1);
    EXPECT_EQ(RankInfo::GetInstance()->globalRank.at(0)->zan, 2);
    EXPECT_EQ(before.at(0)->zan, 1);
    EXPECT_EQ(before.at(0)->rankName, "玩家1");
    EXPECT_FALSE(old.expired());
    // The friend-id box draws its suggestions from the global ranking.
    ScreenAlerts::post("", nullptr, nullptr, false, kAlertFriendId);
    ASSERT_EQ(boxes().size(), 1u);
    boxes()[0]->MsgBox_Cancel(nullptr);
    global->initCall();
    run(8);
    tapRow(global, 1);
    EXPECT_EQ(labelText(global->popupLikeLabel()), "2");
}

struct LikeStep {
    RankPage page;
    int row;
    int day;
};

struct LikeCase {
    const char* name;
    int likesAlready;  // likes given earlier on day 0
    std::vector<LikeStep> steps;
    const char* lastRefusal;  // the box of the last like, "" for none
    int likesOfRow1;          // the zone cache's likes of player 1 in the end (1 before)
};

const char* const kOnce = "每天只能赞同一个玩家一次";
const char* const kTwenty = "每天只能赞20次，请明天再来吧~";

const LikeCase kLikes[] = {
    {"OnePlayerOnceADay", 0, {{RankPage::Zone, 1, 0}, {RankPage::Zone, 1, 0}}, kOnce, 2},
    {"TheSamePlayerOnAnotherPage", 0, {{RankPage::Zone, 1, 0}, {RankPage::Global, 1, 0}}, kOnce, 2},
    {"TheSamePlayerTheNextDay", 0, {{RankPage::Zone, 1, 0}, {RankPage::Zone, 1, 1}}, "", 3},
    {"TheTwentyFirstLikeOfADay", 20, {{RankPage::Zone, 1, 0}}, kTwenty, 1},
    {"TwentyYesterdayThenOneToday", 20, {{RankPage::Zone, 1, 1}}, "", 2},
    {"NineteenThenOneMore", 19, {{RankPage::Zone, 1, 0}}, "", 2},
};

class RankLikeLimits : public RankLikes, public ::testing::WithParamInterface<LikeCase> {};

TEST_P(RankLikeLimits, TheDaysLimitsAndANewDay) {
    const LikeCase& c = GetParam();
    onDay(0);
    const int today = TimeManager::GetInstance()->getCurrentDay();
    open(RankPage::Zone, 3, 0, [&](UserInfo& user) {
        user.likeDay = today;
        user.likeCount = c.likesAlready;
    });
    cache(RankPage::Global) = players(3);
    start(RankPage::Global);
    start(RankPage::Zone);
    std::vector<std::string> said;
    for (const LikeStep& step : c.steps) {
        onDay(step.day);
        if (layer()->getNowPage() != (step.page == RankPage::Zone ? 4 : 1)) start(step.page);
        said = like(step.page, step.row);
    }
    if (*c.lastRefusal)
        EXPECT_EQ(said, std::vector<std::string>{c.lastRefusal});
    else
        EXPECT_TRUE(said.empty()) << said.front();
    EXPECT_EQ(cache(RankPage::Zone).at(0)->zan, c.likesOfRow1);
}

INSTANTIATE_TEST_SUITE_P(Days, RankLikeLimits, ::testing::ValuesIn(kLikes),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
