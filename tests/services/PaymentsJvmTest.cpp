// Booking paid items on the GL thread: what each answer grants, what it saves, and which
// alert and counter refreshes follow in each scene.
#include "DataManager.h"
#include "GlobleUnits.h"
#include "HttpServerManager.h"
#include "JniHelper.h"
#include "OpenPurchases.h"
#include "UserInfo.h"

#include "GameDataFixture.h"
#include "JavaDoubles.h"
#include "JvmFixture.h"

#include "ServicesTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Adds a second init() to the services fixture, so that a check made after it sees what reached
// the save files and not just what is in memory. The tests keep reading through the same user
// pointer afterwards, so they rely on the reload refilling that object in place.
class Payments : public ServicesTest {
protected:
    // The record as the saved files hold it.
    void reload() { DataManager::GetInstance()->init(); }
};

// The rows share one user and the balance grows from row to row: 48, then 360 and 360 more. Scenes
// 5 and 3 expect the credit but no recorded line. An answer that grants nothing still refreshes
// both counters in scenes 6 and 7.
TEST_F(Payments, AGemPackIsSavedAtOnceAndRefreshesOutsideBattleAndHall) {
    struct Case {
        int scene;
        const char* answer;
        // True when payitemById runs before the answer. The three rows with false get an answer
        // that no started purchase matches, so they must leave the gems as they were.
        bool opened;
        int gems;
        bool refreshed;
    };
    const Case cases[] = {
        {7, "3", true, 48, true},   {5, "9", true, 360, false}, {3, "9", true, 360, false},
        {7, "abc", false, 0, true}, {7, "10", false, 0, true},  {6, "4", false, 0, true},
    };
    for (const Case& c : cases) {
        host.sceneId = c.scene;
        host.calls.clear();
        // Read afresh in each row, because the expected value is the gain of this row on top of
        // what earlier rows left.
        const int gems = user->gems;
        if (c.opened) GlobleUnits::getInstance()->payitemById(std::atoi(c.answer));
        GlobleUnits::getInstance()->paySuccess(c.answer);
        EXPECT_EQ(user->gems, gems + c.gems) << c.answer;
        // The gem credit refreshes the gem counter itself; then both counters.
        std::vector<std::string> expected;
        // Built after the answer, so the lines carry the new balance. With g gems and c coins
        // before it, the first row expects "gems g+48", "coins c", "gems g+48"; the "abc" row
        // expects just the last two, with g unchanged.
        if (c.refreshed && c.gems) expected.push_back("gems " + std::to_string(user->gems));
        if (c.refreshed) {
            expected.push_back("coins " + std::to_string(user->getMyCoin()));
            expected.push_back("gems " + std::to_string(user->gems));
        }
        EXPECT_EQ(host.calls, expected) << c.answer;
        // Done after the host's calls are compared, so nothing the reload might record can enter
        // that comparison.
        reload();
        EXPECT_EQ(user->gems, gems + c.gems) << c.answer << " saved";
    }
}

// Items 2, 3, 5 and 7 give coins and 1001 gives a pet, while 1002 and 4 give nothing and end in
// "buy_fail" where an alert is expected. Scene 3 expects neither alert nor refresh, and scene 5
// the alert alone.
TEST_F(Payments, CarrierItemsGrantByTableAndReportWhatHappened) {
    struct Case {
        int scene;
        int item;
        int coins;
        size_t pets;
        const char* message;  // null: no alert
        bool refreshed;
        // Rows that leave this out get true. The two scene 6 rows differ just here: with the tab
        // shown there is no alert and no refresh, and with false both follow the "paid pet" line.
        bool drawTabShown = true;  // in the pet hub
    };
    const Case cases[] = {
        {7, 2, 2500, 0, "buy_success", true}, {5, 3, 15000, 0, "buy_success", false},
        {3, 5, 25000, 0, nullptr, false},     {9, 7, 75000, 0, "buy_success", true},
        {6, 1001, 0, 1, nullptr, false},      {6, 1001, 0, 1, "buy_success", true, false},
        {7, 1001, 0, 1, "buy_success", true}, {3, 1002, 0, 0, nullptr, false},
        {7, 1002, 0, 0, "buy_fail", true},    {7, 4, 0, 0, "buy_fail", true},
    };
    for (const Case& c : cases) {
        host.sceneId = c.scene;
        host.drawTabShown = c.drawTabShown;
        host.calls.clear();
        const int coins = user->getMyCoin();
        const size_t pets = user->pets.size();
        GlobleUnits::getInstance()->payitemById(c.item);
        // Throws away what starting the purchase sent to Java, so the later check for an empty
        // journal covers the answer alone.
        testsupport::takeJavaCalls();
        // The answer names its item after the "order-" prefix: item 2 is answered as "order-2".
        user->androidPay(("order-" + std::to_string(c.item)).c_str());
        EXPECT_EQ(user->getMyCoin(), coins + c.coins) << c.item;
        EXPECT_EQ(user->pets.size(), pets + c.pets) << c.item;
        std::vector<std::string> expected;
        // In the pet hub the paid draw's pet goes to the draw tab first; the box only when it is not shown.
        if (c.scene == 6 && c.item == 1001)
            expected.push_back("paid pet " + std::to_string(user->pets.rbegin()->second.type));
        if (c.message) expected.push_back(std::string("message ") + c.message);
        if (c.refreshed) {
            expected.push_back("coins " + std::to_string(user->getMyCoin()));
            expected.push_back("gems " + std::to_string(user->gems));
        }
        EXPECT_EQ(host.calls, expected) << c.item << " in scene " << c.scene;
        EXPECT_EQ(testsupport::takeJavaCalls(), std::vector<std::string>{}) << "no second purchase of " << c.item;
        reload();
        EXPECT_EQ(user->getMyCoin(), coins + c.coins) << c.item << " saved";
        EXPECT_EQ(user->pets.size(), pets + c.pets) << c.item << " saved";
    }
}

// The first two answers arrive with nothing open, since SetUp cleared the list, and grant nothing.
// Then item 2 is opened and answered twice: the first answer adds 2500 and uses up the purchase,
// the second adds nothing, so the total gain is 2500 and not 5000.
TEST_F(Payments, AnAnswerWithoutAnOpenPurchaseGrantsNothing) {
    const int coins = user->getMyCoin();
    const int gems = user->gems;
    user->androidPay("order-2");
    GlobleUnits::getInstance()->paySuccess("3");
    GlobleUnits::getInstance()->payitemById(2);
    user->androidPay("order-2");
    user->androidPay("order-2");
    EXPECT_EQ(user->getMyCoin(), coins + 2500);
    EXPECT_EQ(user->gems, gems);
}

// The payment service never tells the game of a cancel: a purchase cancelled and started again
// is one open purchase, so however many times it was started, one paid answer is credited once.
TEST_F(Payments, AnItemHoldsOnePurchaseOpenWhateverWasCancelled) {
    // Buy opens an item through payitemById, GemAnswer goes to paySuccess with the bare number,
    // and CarrierAnswer goes to androidPay with the "order-" text.
    enum Kind { Buy, GemAnswer, CarrierAnswer };
    struct Step {
        Kind kind;
        int item;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int gems;
        int coins;
    };
    // The gains are totals over a row's whole sequence. In the fourth row item 9 is started twice
    // and answered once for 360 gems, and the second answer for 7 adds nothing to its 75000 coins.
    // In the last row item 5 is open, but the answers name other items, so nothing is granted.
    const Case cases[] = {
        {"gem pack cancelled, bought again, paid, answer repeated",
         {{Buy, 3}, {Buy, 3}, {GemAnswer, 3}, {GemAnswer, 3}},
         48,
         0},
        {"carrier item cancelled, bought again, paid, answer repeated",
         {{Buy, 2}, {Buy, 2}, {CarrierAnswer, 2}, {CarrierAnswer, 2}},
         0,
         2500},
        {"two gem packs, each answered twice",
         {{Buy, 3}, {Buy, 5}, {GemAnswer, 5}, {GemAnswer, 3}, {GemAnswer, 3}, {GemAnswer, 5}},
         48 + 112,
         0},
        {"a gem pack and a carrier item",
         {{Buy, 9}, {Buy, 7}, {Buy, 9}, {CarrierAnswer, 7}, {GemAnswer, 9}, {CarrierAnswer, 7}},
         360,
         75000},
        {"bought again after its answer",
         {{Buy, 3}, {GemAnswer, 3}, {Buy, 3}, {Buy, 3}, {GemAnswer, 3}, {GemAnswer, 3}},
         96,
         0},
        {"answers for nothing open",
         {{GemAnswer, 4}, {CarrierAnswer, 2}, {Buy, 5}, {GemAnswer, 6}, {CarrierAnswer, 3}},
         0,
         0},
    };
    host.sceneId = 7;
    for (const Case& c : cases) {
        // SetUp clears the list once per test, not per row. Without this, a purchase one row
        // leaves open, as the last row does with item 5, could pay in another.
        OpenPurchases::getInstance()->clear();
        const int gems = user->gems;
        const int coins = user->getMyCoin();
        for (const Step& step : c.steps) {
            const std::string item = std::to_string(step.item);
            if (step.kind == Buy) GlobleUnits::getInstance()->payitemById(step.item);
            if (step.kind == GemAnswer) GlobleUnits::getInstance()->paySuccess(item);
            if (step.kind == CarrierAnswer) user->androidPay(("order-" + item).c_str());
        }
        EXPECT_EQ(user->gems, gems + c.gems) << c.name;
        EXPECT_EQ(user->getMyCoin(), coins + c.coins) << c.name;
    }
}

}  // namespace
