/*
 * Checks the honor, repair and payment rules of UserInfo on a fresh save directory. Tests set the
 * player's public fields directly, call one rule, then look at the fields, at the calls the
 * recording host received, or at the saved user.xml. Honor list 1 is measured by honnorLgGb, list
 * 2 by the farthest record and list 3 by the best single run.
 */
#include "DataTest.h"

#include <filesystem>

#include "DataManager.h"
#include "UserInfo.h"

namespace {

class HonorRules : public DataTest {
protected:
    void SetUp() override {
        // The base class must go first: it loads the configuration and installs the host that the
        // honor rules use.
        DataTest::SetUp();
        user.init();
    }
    UserInfo& user = *UserInfo::GetInstance();
};

TEST_F(HonorRules, ProgressAgainstTargets) {
    // Map 3 starts at 1500; list 2's first target is 1700.
    user.recodeLevel = 3;
    // The record is the map's start plus the distance within it: 1500 + 200 = 1700 just meets the
    // target, 1699 does not.
    user.recodeHighValue = 200;
    EXPECT_TRUE(user.isComplete(2, 1));
    user.recodeHighValue = 199;
    EXPECT_FALSE(user.isComplete(2, 1));
    user.honnorLgGb = 5000;
    EXPECT_TRUE(user.isComplete(1, 2));
    EXPECT_FALSE(user.isComplete(1, 3));
    user.honnorOnceRec = 2000;
    EXPECT_TRUE(user.isComplete(3, 1));
    EXPECT_TRUE(user.isComplete(9, 1)) << "any other list is list 3";
}

TEST_F(HonorRules, ClaimsAndCounts) {
    user.honnorComplete(1, 2);
    user.honnorComplete(2, 3);
    user.honnorComplete(3, 1);
    // List 4 is not taken as list 3 here, and entry 9 lies past the end of list 1. Neither claim
    // may leave a trace.
    user.honnorComplete(4, 1);
    user.honnorComplete(1, 9);
    EXPECT_TRUE(user.isAward(1, 2));
    EXPECT_FALSE(user.isAward(1, 1));
    EXPECT_FALSE(user.isAward(4, 1));
    EXPECT_EQ(user.awardGb.size(), 3u) << "no entry beyond the list";
    EXPECT_EQ(user.getHadCompleteNum(1), 1);
    EXPECT_EQ(user.getHadCompleteNum(2), 1);
    EXPECT_EQ(user.getHadCompleteNum(4), 1) << "counts list 3";
    EXPECT_EQ(host.calls, std::vector<std::string>{"task 4"}) << "only list 2 reports";
}

TEST_F(HonorRules, EndOfRunChainOfAwardBoxes) {
    struct Case {
        const char* what;
        int scene, highValue, onceRec;
        std::vector<int> claimedRec;
        std::vector<std::string> calls;
        int pending;
    };
    // In the second case 1500 + 1500 = 3000 reaches entry 2, and entry 1 is already claimed, so
    // the box for entry 2 opens. The result page follows only if neither list opens a box.
    // honorPending ends at 0 when a box opened and at 1 otherwise.
    const Case cases[] = {
        {"nothing reached", 3, 0, 0, {}, {"result"}, 1},
        {"first unclaimed record honor", 3, 1500, 0, {1}, {"award 2 2"}, 0},
        {"both lists", 3, 200, 2500, {}, {"award 2 1", "award 3 1"}, 0},
        {"best run only", 3, 0, 2000, {}, {"award 3 1"}, 0},
        {"outside the battle", 5, 200, 2500, {}, {}, 1},
    };
    for (const Case& c : cases) {
        // Clears the claims and records of the previous case, which would otherwise decide which
        // box opens.
        user.init();
        host.calls.clear();
        host.sceneId = c.scene;
        user.recodeLevel = 3;
        user.recodeHighValue = c.highValue;
        user.honnorOnceRec = c.onceRec;
        for (int i : c.claimedRec) user.awardRec[i] = 1;
        user.isCompleteRecNow();
        user.isCompleteOnceNow();
        EXPECT_EQ(host.calls, c.calls) << c.what;
        EXPECT_EQ(user.honorPending, c.pending) << c.what;
    }
}

TEST_F(HonorRules, RepairsRunOnceOnANewPlayer) {
    start();  // a fresh player
    UserInfo& fresh = *UserInfo::GetInstance();
    fresh.awardRec[1] = fresh.awardOnce[1] = fresh.awardGb[1] = 1;
    fresh.heroOwned[1] = 1;
    fresh.atkLevel[0] = 9;
    fresh.hpLevel[1] = 12;
    fresh.BB_addBaobao(101);
    fresh.pets[0].isGo = 1;
    fresh.pets[0].isGoSt = 1;
    fresh.petSlot[0][0] = 1;
    fresh.chuzhanList = "1";
    fresh.chuzhanKeng = 4;
    // Everything above is set up out of step on purpose, so that each repair has something to
    // change.
    fresh.fixSt();
    EXPECT_EQ(fresh.chuzhanKeng, 1);
    EXPECT_EQ(fresh.fx2, 2);
    EXPECT_EQ(fresh.fx1, 1);
    EXPECT_EQ(fresh.atkLevel[1], 9) << "hero 2 catches up with hero 1";
    EXPECT_EQ(fresh.hpLevel[1], 12) << "and keeps a higher level";
    EXPECT_EQ(fresh.awardRec[1] + fresh.awardOnce[1], 0) << "record and best-run awards reopen";
    EXPECT_EQ(fresh.awardGb[1], 1);
    EXPECT_EQ(fresh.pets[0].isGo + fresh.pets[0].isGoSt, 0);
    for (int hero = 0; hero < 3; ++hero) {
        EXPECT_EQ(fresh.petSlot[hero][0], 0);
        EXPECT_EQ(fresh.petSlot[hero][1], -1);
    }
    XmlFile doc;
    // Reads the file from disk to prove that fixSt() saved the repairs itself, as the test never
    // asks for a save.
    doc.readXmlFile(dir.file("user.xml"));
    EXPECT_EQ(doc.getStringForKey("fx1", ""), "1");
    EXPECT_EQ(doc.getStringForKey("fx2", ""), "2");
    EXPECT_NE(doc.getStringForKey("BaoBao", "").find("\"isGo\":0"), std::string::npos);

    // A second run changes and saves nothing.
    const std::string before = testsupport::readFile(dir.file("user.xml"));
    const auto stamp = std::filesystem::last_write_time(dir.file("user.xml"));
    // If the repair ran again, hero 2 would now be raised from 9 to 40.
    fresh.atkLevel[0] = 40;
    fresh.fixSt();
    EXPECT_EQ(fresh.atkLevel[1], 9);
    // Equal contents alone would not reveal a save that wrote the same bytes again, so the file's
    // time is compared too.
    EXPECT_EQ(std::filesystem::last_write_time(dir.file("user.xml")), stamp);
    EXPECT_EQ(testsupport::readFile(dir.file("user.xml")), before);
}

TEST_F(HonorRules, PaymentAnswersAreForwarded) {
    user.androidPay("A7-3");
    user.androidPay2("12-5");
    user.androidPay("A7");
    user.androidPay2("");
    user.androidPay(nullptr);
    // The text is split at the dash: "A7-3" gives order A7 and item 3. An answer without a dash,
    // an empty one and a null pointer reach the host as no call at all.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"pay A7 3", "pay2 12 5"}));
}

}  // namespace
