/*
 * Checks the rules of the player record apart from pets: coins, levels, the hero line-up, stamina
 * that grows with time, and the daily limits on likes and shares. The tests write fields of the
 * shared UserInfo directly, call one rule, then look at the fields or, through saved(), at the
 * file on disk to prove that the call also saved. Time is the fixture's variable now, so moving it
 * forward stands for waiting.
 */
#include "DataTest.h"

#include "DataManager.h"
#include "UserInfo.h"

namespace {

class PlayerRules : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        user.init();
    }
    // The record as the last full save left it on disk.
    std::string saved(const char* key) {
        XmlFile doc;
        doc.readXmlFile(dir.file("user.xml"));
        // The fallback tells a key that is absent from one saved as an empty string.
        return doc.getStringForKey(key, "<missing>");
    }
    UserInfo& user = *UserInfo::GetInstance();
};

TEST_F(PlayerRules, CoinsAreMaskedInMemory) {
    user.setMyCoin(500);
    const int32_t first = user.coinStored;
    EXPECT_EQ(user.getMyCoin(), 500);
    // Setting the same amount again must change the stored form, so an unchanged coin count cannot
    // be recognised by its value in memory.
    user.setMyCoin(500);
    EXPECT_EQ(user.getMyCoin(), 500);
    EXPECT_NE(user.coinStored, first);
}

TEST_F(PlayerRules, NewRecordDefaults) {
    EXPECT_EQ(user.chuzhanKeng, 1);
    EXPECT_EQ(user.recodeLevel, 1);
    // Both slots start locked, -1 each.
    for (const auto& slots : user.petSlot) EXPECT_EQ(slots[0] + slots[1], -2);
    EXPECT_EQ(user.gems + user.tili + user.currentHero + user.fx1 + user.fx2, 0);
    EXPECT_TRUE(user.chuzhanList.empty() && user.tiliTime.empty() && user.kingsOwned.empty());
    EXPECT_EQ(user.awardGb, (std::map<int32_t, int32_t>{{1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(user.awardOnce, (std::map<int32_t, int32_t>{{1, 0}}));
    testsupport::ConfigSpec empty = testsupport::smallConfig();
    empty.honorLists[1].clear();
    ASSERT_TRUE(testsupport::loadConfig(empty));
    // init() fills awardRec from the loaded configuration, so it has to run again after loadConfig
    // for the emptied list to show.
    user.init();
    EXPECT_TRUE(user.awardRec.empty());
}

TEST_F(PlayerRules, Levels) {
    // A stored 0 reads as level 1 through getAtkLevel_o but as 0 through getAtkLv. The upgrade
    // starts from the level read, so it goes from 0 straight to 2.
    user.atkLevel[0] = 0;
    EXPECT_EQ(user.getAtkLevel_o(1), 1);
    EXPECT_EQ(user.getAtkLv(1), 0);
    EXPECT_EQ(user.getBulletType(1), 1);
    user.upAtkLevel_o(1);
    EXPECT_EQ(user.atkLevel[0], 2);
    user.hpLevel[4] = 7;
    user.upHpLevel_o(5);
    EXPECT_EQ(user.getHpLevel_o(5), 8);
    EXPECT_EQ(user.getHpValue_o(5), 45 * 8 + 215);
    user.atkLevel[2] = 3;
    EXPECT_EQ(user.getAtkValue_o(3), 40);
    EXPECT_EQ(user.getAtkViewValue_o(3), 1120);
    // The type is level / 5 + 1 in whole numbers: 4 gives 0 + 1, 9 gives 1 + 1 and 295 gives 59 +
    // 1.
    const int bullets[][2] = {{4, 1}, {5, 2}, {9, 2}, {295, 60}};
    for (const auto& b : bullets) {
        user.atkLevel[6] = b[0];
        EXPECT_EQ(user.getBulletType(7), b[1]) << "level " << b[0];
    }
    // Hero ids outside 1 to 7 read neutral values and change nothing.
    for (int hero : {0, 8, -1}) {
        EXPECT_EQ(user.getAtkLevel_o(hero), 1);
        EXPECT_EQ(user.getHPLv(hero), 0);
        EXPECT_EQ(user.getBulletType(hero), 1);
        user.upAtkLevel_o(hero);
    }
    // currentHero counts from 1, so hero 2 reads defLevel[1].
    user.currentHero = 2;
    user.defLevel[1] = 3;
    EXPECT_EQ(user.getDefLevel(), 3);
    EXPECT_EQ(user.getDefValue(), 0);
    user.currentHero = 4;
    EXPECT_EQ(user.getDefLevel(), 0);
}

TEST_F(PlayerRules, UpgradeGate) {
    user.upLevelStage = 1;
    user.setUpLevelS_1(30);
    EXPECT_EQ(user.upLevelStage, 2);
    // A lower value does not take the stage back.
    user.setUpLevelS_1(5);
    EXPECT_EQ(user.upLevelStage, 2);
    user.setUpLevelS_1(100);
    EXPECT_EQ(user.getUpLevelS(), 4);
    user.setUpLevelS_2(1);
    user.setUpLevelS_2(3);
    // King 1 is already in the list, so the repeat adds neither a digit nor a stage: two new kings
    // take the stage from 4 to 6.
    user.setUpLevelS_2(1);
    EXPECT_EQ(user.kingsOwned, "13");
    EXPECT_EQ(user.getUpLevelS(), 6);
}

TEST_F(PlayerRules, LineUp) {
    struct Case {
        const char* before;
        int positions, hero;
        const char* after;
        int fx2;
    };
    // A new hero goes to the front, and a full line-up loses its last one: "132" with 4 becomes
    // "413". In "312" hero 1 moves to the front, while in "12" with a position free hero 2 stays
    // put. A line-up longer than the positions is left alone, but fx2 drops to 0.
    const Case cases[] = {
        {"12", 3, 3, "312", 2}, {"312", 3, 1, "132", 2}, {"132", 3, 4, "413", 2},
        {"12", 3, 2, "12", 2},  {"123", 2, 1, "123", 0}, {"", 1, 5, "5", 2},
    };
    for (const Case& c : cases) {
        user.chuzhanList = c.before;
        user.chuzhanKeng = c.positions;
        user.fx2 = 2;
        user.chuzhanListPX(c.hero);
        EXPECT_EQ(user.chuzhanList, c.after) << c.before << " + " << c.hero;
        EXPECT_EQ(user.fx2, c.fx2) << c.before << " + " << c.hero;
        EXPECT_EQ(saved("chuzhanList"), c.after) << "chuzhanListPX saves";
    }
    user.chuzhanList = "12";
    user.chuzhanKeng = 2;
    user.addChuzhanList(5);
    EXPECT_EQ(user.chuzhanList, "51");
    user.chuzhanKeng = 3;
    user.addChuzhanList(4);
    EXPECT_EQ(user.chuzhanList, "451");
    user.chuzhanKeng = 2;
    user.addChuzhanList(6);
    EXPECT_EQ(user.chuzhanList, "451") << "longer than the positions: nothing";

    user.chuzhanList = "";
    // Reading an empty line-up also stores the default "1" in the record.
    EXPECT_EQ(user.getChuzhanList(), "1");
    EXPECT_EQ(user.chuzhanList, "1");
    EXPECT_TRUE(user.isThisIdChuzhan(1));
    user.delThisIdFromChuzhan(1);
    EXPECT_EQ(user.chuzhanList, "");
    EXPECT_TRUE(user.isThisIdChuzhan(1)) << "an empty line-up reads as hero 1";
    // Each occurrence of the hero is removed, not just the first.
    user.chuzhanList = "3434";
    user.delThisIdFromChuzhan(4);
    EXPECT_EQ(saved("chuzhanList"), "33");

    user.chuzhanKeng = 6;
    user.addChuzhanKeng();
    EXPECT_EQ(saved("chuzhan_keng"), "7");
    // Seven positions are the limit; a further call changes nothing.
    user.addChuzhanKeng();
    EXPECT_EQ(user.chuzhanKeng, 7);
}

TEST_F(PlayerRules, StaminaRegeneratesAgainstTheClock) {
    EXPECT_EQ(user.getTili(), 10) << "a new player starts with 10";
    EXPECT_EQ(user.tiliTime, std::to_string(now));
    EXPECT_EQ(saved("tili"), "10");
    EXPECT_EQ(user.getHuifuSec(), -1);

    struct Case {
        int tili, ago, expected;
        bool restarted;
    };
    // One point returns per full 300 s, up to 10. 650 s give 2 points and restart the period at
    // now, dropping the odd 50 s; 299 s give none and leave the start time alone. A stock above 10
    // is neither raised nor cut.
    const Case cases[] = {
        {3, 650, 5, true}, {8, 1000, 10, true}, {3, 299, 3, false}, {15, 5000, 15, false}, {9, 300, 10, true}};
    for (const Case& c : cases) {
        user.tili = c.tili;
        user.tiliTime = std::to_string(now - c.ago);
        EXPECT_EQ(user.getTili(), c.expected) << c.tili << " after " << c.ago << " s";
        EXPECT_EQ(user.tiliTime == std::to_string(now), c.restarted);
    }
    user.tili = 3;
    user.tiliTime = std::to_string(now - 120);
    // 300 s less the 120 already passed.
    EXPECT_EQ(user.getHuifuSec(), 180);

    user.tili = 15;
    EXPECT_TRUE(user.subTili(6));
    EXPECT_EQ(user.tili, 9);
    EXPECT_EQ(user.tiliTime, std::to_string(now)) << "falling below the cap starts the period";
    user.tiliTime = "5";
    EXPECT_TRUE(user.subTili(1));
    EXPECT_EQ(user.tiliTime, "5") << "from the cap or below, the running period goes on";
    // Only 8 are left, so a cost of 9 is refused and nothing is taken.
    EXPECT_FALSE(user.subTili(9));
    EXPECT_EQ(user.tili, 8);
    // Bought stamina ignores the cap of 10: 8 + 20 = 28.
    user.buyTili(20);
    EXPECT_EQ(user.tili, 28);
    EXPECT_EQ(saved("tili"), "28");
}

TEST_F(PlayerRules, LikesAreCountedPerDay) {
    EXPECT_TRUE(user.canZan());
    for (int i = 0; i < 20; ++i) user.addZan();
    EXPECT_FALSE(user.canZan());
    EXPECT_EQ(saved("zan_day"), "20");
    now += 24 * 3600;
    EXPECT_TRUE(user.canZan());
    // The count goes back to 0 inside canZan, when it sees the new day, so it must be called
    // before likeCount is read.
    EXPECT_EQ(user.likeCount, 0);
}

TEST_F(PlayerRules, SharesAreRewardedThreeTimesADayAndAHundredInAll) {
    const std::string granted = "message 发送成功，恭喜您获得1000金币奖励 (每天有3次发送获得奖励的机会)";
    host.sceneId = 7;
    // The fourth share still sends its message but earns nothing: 3 x 1000 coins, and xy_day stays
    // at 3.
    for (int i = 0; i < 4; ++i) user.addWXXY();
    EXPECT_EQ(user.getMyCoin(), 3000);
    EXPECT_EQ(saved("user_coin"), "3000");
    EXPECT_EQ(saved("xy_day"), "3");
    EXPECT_EQ(host.calls.back(), "message 发送成功");
    EXPECT_EQ(host.calls[1], granted);
    now += 24 * 3600;
    user.addWXXY();
    EXPECT_EQ(user.getMyCoin(), 4000);
    // The day is moved on as well, so that only the total of 100 can be what withholds the reward.
    user.shareTotal = 100;
    now += 24 * 3600;
    user.addWXXY();
    EXPECT_EQ(user.getMyCoin(), 4000);
    EXPECT_EQ(host.calls.back(), "message 发送成功");
}

}  // namespace
