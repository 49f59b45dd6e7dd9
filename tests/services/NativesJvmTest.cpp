// The natives the Java side calls: each links under its declared signature and export name,
// and its work runs on the GL thread in the next frame.
#include "DataManager.h"
#include "GlobleUnits.h"
#include "JavaNatives.h"
#include "JniHelper.h"
#include "OpenPurchases.h"
#include "PlenvoManager.h"
#include "UserInfo.h"
#include "engine/scene/Scene.h"

#include "FrameRunner.h"
#include "GameDataFixture.h"
#include "JavaDoubles.h"
#include "JvmFixture.h"
#include "LogWatch.h"

#include "ServicesTest.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <thread>

using testsupport::callJavaStatic;
using testsupport::JavaArg;

namespace {

// Java-side notices are sent from a thread of their own, and their effects are then looked for in
// the player data, the log, the recorded Java calls or the director. A native only hands its work
// over, so the tests run a frame between the call and the check, and some assert that nothing
// changed before it. Payments and share rewards also need an earlier request from the game:
// payitemById opens a purchase and callWX a share, and an answer without one grants nothing.
const char* const kPardo = "app/engine/plugin/NativePardo";
// The JNI signature of a method that takes one string and returns nothing.
const char* const kText = "(Ljava/lang/String;)V";

class Natives : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Share requests left over from earlier tests are used up here. One of them would make an
        // unasked answer look asked for.
        while (PlenvoManager::GetInstance()->takeShareAnswer()) {
        }
    }
    void TearDown() override { ServicesTest::TearDown(); }
    // Calls the native from a thread of its own, as the Java side would.
    static void callFromJavaThread(const char* cls, const char* method, const char* signature,
                                   std::vector<JavaArg> args = {}) {
        // The lambda borrows the arguments by reference, which holds because the join comes before
        // they go out of scope. After the join the native has returned, but the work it queued
        // still waits for a frame.
        std::thread caller([&] { EXPECT_TRUE(callJavaStatic(cls, method, signature, args)) << method; });
        caller.join();
    }
    testsupport::FrameRunner frames;
    std::vector<std::string> logged;
    // Members are destroyed in reverse order, so the capture ends before the vector its callback
    // fills.
    testsupport::LogCapture capture{
        [this](const engine::LogEntry& entry) { logged.push_back(entry.tag + ": " + entry.text); }};
};

TEST_F(Natives, EveryNativeLinksUnderItsExportName) {
    EXPECT_EQ(registerJavaNatives(testsupport::jvmEnv()), 5);
    for (const JavaNative& native : javaNatives()) {
        const std::string name = jniExportName(native.className, native.name);
        // The symbol is looked up by name in the running process and must be the very function in
        // the table. A native that is not exported, or whose name does not match its class, fails
        // here.
        EXPECT_EQ(dlsym(RTLD_DEFAULT, name.c_str()), native.function) << name;
    }
}

TEST_F(Natives, NoticesThatOnlyLogAreReachable) {
    struct Case {
        const char* cls;
        const char* method;
        const char* signature;
        std::vector<JavaArg> args;
        const char* logLine;  // null: nothing logged
    };
    // Some cases pass null for a Java string, so those natives have to cope with a missing text as
    // well.
    const Case cases[] = {
        {"com/zof/drimlox/DeviceUtility", "tJava", "()V", {}, "UserPlatformJni: Java_com_zof_drimlox_drimlox_tJava"},
        {kPardo, "updateNativeData", "(Ljava/lang/String;Ljava/lang/String;)V", {std::string("k"), nullptr}, nullptr},
        {kPardo, "setPhoneName", kText, {std::string("手机")}, nullptr},
        {kPardo, "updateBatteryInfo", "(II)V", {50, 100}, "engine: device battle : 50/100"},
        {kPardo, "updateRangeFail", "()V", {}, "engine: device bupdateRangeFail"},
        {kPardo, "updateRangeSucces", "()V", {}, "engine: device bupdateRangeSucces"},
        {kPardo, "onLoginState", "(Z)V", {true}, nullptr},
        {kPardo,
         "onLoginSuccess",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         {std::string("1"), std::string("名"), nullptr},
         nullptr},
        {kPardo, "onLoginFailure", "(ILjava/lang/String;)V", {7, std::string("拒绝")}, "engine: login failed: 7 拒绝"},
    };
    const int gems = user->gems;
    for (const Case& c : cases) {
        // The fixture logs into one list for the whole test, so it is emptied for each case.
        logged.clear();
        callFromJavaThread(c.cls, c.method, c.signature, c.args);
        frames.run(1);
        EXPECT_EQ(logged, c.logLine ? std::vector<std::string>{c.logLine} : std::vector<std::string>{}) << c.method;
    }
    // None of the notices may touch the gems or call back into Java.
    EXPECT_EQ(user->gems, gems);
    EXPECT_EQ(testsupport::takeJavaCalls(), std::vector<std::string>{});
}

// The gems as the saved files hold them.
int savedGems() {
    // Loading again replaces the values in memory, so a credit that was booked but not saved would
    // be missing from the result.
    DataManager::GetInstance()->init();
    return UserInfo::GetInstance()->gems;
}

TEST_F(Natives, APaymentAnswerFromAJavaThreadIsBookedOnTheGLThreadInTheNextFrame) {
    GlobleUnits::getInstance()->payitemById(3);
    const int gems = user->gems;
    callFromJavaThread(kPardo, "paySucces", kText, {std::string("3")});
    // The native has returned, yet the balance is still the old one: the booking must not happen
    // on the calling thread.
    EXPECT_EQ(user->gems, gems);
    frames.run(1);
    EXPECT_EQ(user->gems, gems + 48);
    EXPECT_EQ(savedGems(), gems + 48);
}

TEST_F(Natives, OnlyAnOpenPurchaseIsGrantedAndOnlyOnce) {
    // The last three numbers are increases over the state before the case, not totals. The opened
    // items are requested first, then the answers are sent one after another.
    struct Case {
        const char* name;
        std::vector<int> opened;
        const char* method;
        std::vector<std::string> answers;
        int gems;
        int coins;
        size_t pets;
    };
    // The gem channel is sent the bare item id, while the carrier's text carries it after a dash:
    // "order-2" means item 2 and adds 2500 coins. A repeated answer finds its purchase already
    // closed, so "a-7" and "b-7" add 75000 once. An answer for item 3 while only 2 is open grants
    // nothing.
    const Case cases[] = {
        {"gem pack", {9}, "paySucces", {"9"}, 360, 0, 0},
        {"gem pack answered twice", {3}, "paySucces", {"3", "3"}, 48, 0, 0},
        {"gem pack never started", {}, "paySucces", {"3"}, 0, 0, 0},
        {"another pack than started", {2}, "paySucces", {"3"}, 0, 0, 0},
        {"not a gem pack", {}, "paySucces", {"10", "0", "abc", ""}, 0, 0, 0},
        {"carrier coins", {2}, "callbackPay", {"order-2"}, 0, 2500, 0},
        {"carrier coins answered twice", {7}, "callbackPay", {"a-7", "b-7"}, 0, 75000, 0},
        {"carrier answer never started", {}, "callbackPay", {"order-5"}, 0, 0, 0},
        {"carrier answer without item", {2}, "callbackPay", {"", "order", "-"}, 0, 0, 0},
        {"paid pet draw", {1001}, "callbackPay", {"order-1001"}, 0, 0, 1},
    };
    for (const Case& c : cases) {
        // Cases such as the one that answers for another pack leave a purchase open. Without this
        // reset the next case could be granted for it.
        DataManager::GetInstance()->initData(false);
        OpenPurchases::getInstance()->clear();
        const int gems = user->gems;
        const int coins = user->getMyCoin();
        const size_t pets = user->pets.size();
        for (int item : c.opened) GlobleUnits::getInstance()->payitemById(item);
        // Starting the purchases called Java as well. Those entries are dropped so that the final
        // check sees only what the answers caused.
        testsupport::takeJavaCalls();
        const char* cls = std::string(c.method) == "paySucces" ? kPardo : "com/zof/drimlox/mmpay";
        // All answers are queued before the single frame below, so a duplicate is turned away even
        // when both arrive together.
        for (const std::string& answer : c.answers) callFromJavaThread(cls, c.method, kText, {answer});
        frames.run(1);
        EXPECT_EQ(user->gems - gems, c.gems) << c.name;
        EXPECT_EQ(user->getMyCoin() - coins, c.coins) << c.name;
        EXPECT_EQ(user->pets.size() - pets, c.pets) << c.name;
        // A carrier answer never starts the same purchase again.
        EXPECT_EQ(testsupport::takeJavaCalls(), std::vector<std::string>{}) << c.name;
    }
}

TEST_F(Natives, ThePaidPetDrawGrantsAPetOfTheDrawTable) {
    GlobleUnits::getInstance()->payitemById(1001);
    callFromJavaThread("com/zof/drimlox/mmpay", "callbackPay", kText, {std::string("x-1001")});
    frames.run(1);
    // The size has to be asserted first, because begin() of an empty container must not be
    // dereferenced.
    ASSERT_EQ(user->pets.size(), 1u);
    const int pet = user->pets.begin()->second.type;
    EXPECT_TRUE(pet == 2003 || pet == 401 || pet == 303 || pet == 203 || pet == 103) << pet;
}

TEST_F(Natives, TheSecondChannelOnlyTraces) {
    callFromJavaThread("com/zof/pay/allpay", "callbackPayT", kText, {std::string("3-4")});
    // Nothing is traced on the calling thread. After the frame "3-4" has been split into 3 and 4,
    // which the trace shows as "3==4" behind the name.
    EXPECT_EQ(testsupport::takeJavaCalls(), std::vector<std::string>{});
    frames.run(1);
    EXPECT_EQ(testsupport::takeJavaCalls(),
              std::vector<std::string>{"checkNetData:HttpServerManager::androidPay23==4"});
}

TEST_F(Natives, AShareAnswerIsRewardedOnlyForAShareAskedFor) {
    const int coins = user->getMyCoin();
    callFromJavaThread("com/zof/weixin/weixin", "callbackWX", "()V");
    frames.run(1);
    EXPECT_EQ(user->getMyCoin(), coins);
    // This request is what the first answer lacked. The same callback now pays 1000 coins.
    PlenvoManager::GetInstance()->callWX();
    callFromJavaThread("com/zof/weixin/weixin", "callbackWX", "()V");
    frames.run(1);
    EXPECT_EQ(user->getMyCoin(), coins + 1000);
}

TEST_F(Natives, EndgameEndsTheDirectorOnTheGLThread) {
    frames.director()->runWithScene(engine::Scene::create());
    frames.run(1);
    callFromJavaThread(kPardo, "endgame", kText, {std::string("quit")});
    // The call has come back and the director still runs, so the end was not carried out on the
    // foreign thread.
    EXPECT_FALSE(frames.director()->isEnded());
    frames.run(2);  // the queued end, then the frame that leaves
    EXPECT_TRUE(frames.director()->isEnded());
}

}  // namespace
