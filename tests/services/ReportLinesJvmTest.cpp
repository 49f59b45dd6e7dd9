// The publisher and share bridges: each report becomes one trace line of class, method and
// signature; its values stay in the log.
#include "JniHelper.h"
#include "OpenPurchases.h"
#include "PlenvoManager.h"
#include "TarvuAndroid.h"

#include "JavaDoubles.h"
#include "JvmFixture.h"
#include "LogWatch.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The trace line is class, method and signature run together without separators:
// "com/zof/drimlox/Tarvu", "LoginTv" and "(I)V" become "com/zof/drimlox/TarvuLoginTv(I)V".
struct ReportCase {
    const char* name;
    std::function<void()> report;
    const char* traceLine;
    const char* logLine;  // null: no value logged
};

// Gives each test a JVM with an empty call journal and collects the log entries tagged
// "jniUtility". A test therefore sees both sides of a report: what reached Java and what was
// logged. Any JNI warning left at the end fails the test.
class ReportLines : public ::testing::Test {
protected:
    void SetUp() override {
        setJavaVM(testsupport::startJvm(testsupport::javaDoublesClassPath()));
        // The journal lives in the JVM, so it can be emptied only after the JVM has started. Lines
        // left by an earlier test would otherwise count as calls of this one.
        testsupport::takeJavaCalls();
    }
    void TearDown() override { EXPECT_EQ(testsupport::takeJniWarnings(), std::vector<std::string>{}); }
    std::vector<std::string> logged;
    // Declared after logged on purpose of lifetime: members are destroyed in reverse order, so the
    // capture that writes to the vector goes before the vector does.
    testsupport::LogCapture capture{[this](const engine::LogEntry& entry) {
        if (entry.tag == "jniUtility") logged.push_back(entry.text);
    }};
};

// Reports with several values send them as one text joined by "-": buyItem(10, 5, 2) gives
// "10-5-2". A negative number is expected with its spaces, so pay(3, -4) gives "3- - 4".
TEST_F(ReportLines, EachReportSendsItsLineAndLogsItsValue) {
    TarvuAndroid* tarvu = TarvuAndroid::GetInstance();
    PlenvoManager* share = PlenvoManager::GetInstance();
    const ReportCase cases[] = {
        {"login", [&] { tarvu->login(12345); }, "com/zof/drimlox/TarvuLoginTv(I)V",
         "class:com/zof/drimlox/Tarvu method:LoginTv param:(I)V value:12345"},
        {"register", [&] { tarvu->onRegister(); }, "com/zof/drimlox/TarvuonRegister()V",
         "class:com/zof/drimlox/Tarvu method:onRegister param:()V"},
        {"pay", [&] { tarvu->pay(3, -4); }, "com/zof/drimlox/Tarvupays(Ljava/lang/String;)V",
         "class:com/zof/drimlox/Tarvu method:pays param:(Ljava/lang/String;)V value:3- - 4"},
        {"task", [&] { tarvu->task(2); }, "com/zof/drimlox/Tarvutask(I)V",
         "class:com/zof/drimlox/Tarvu method:task param:(I)V value:2"},
        {"buy item", [&] { tarvu->buyItem(10, 5, 2); }, "com/zof/drimlox/TarvubuyItem(Ljava/lang/String;)V",
         "class:com/zof/drimlox/Tarvu method:buyItem param:(Ljava/lang/String;)V value:10-5-2"},
        {"use item", [&] { tarvu->useItem(5, 1); }, "com/zof/drimlox/TarvuuseItem(Ljava/lang/String;)V",
         "class:com/zof/drimlox/Tarvu method:useItem param:(Ljava/lang/String;)V value:5-1"},
        {"carrier report", [&] { tarvu->mmpay(7, "抽宠", 1001, 6); }, "com/zof/drimlox/mmpaypay(Ljava/lang/String;)V",
         "class:com/zof/drimlox/mmpay method:pay param:(Ljava/lang/String;)V value:7-抽宠-1001-6"},
        {"share test", [&] { share->test(); }, "com/zof/plenvo/PayDemoActivityrunOn()V",
         "class:com/zof/plenvo/PayDemoActivity method:runOn param:()V"},
        {"share picture", [&] { share->setImgPath("assets/114x114.png"); },
         "com/zof/weixin/weixinsetpath(Ljava/lang/String;)V",
         "class:com/zof/weixin/weixin method:setpath param:(Ljava/lang/String;)V value:assets/114x114.png"},
        {"share", [&] { share->callWX(); }, "com/zof/weixin/weixinrunOn()V",
         "class:com/zof/weixin/weixin method:runOn param:()V"},
    };
    for (const auto& c : cases) {
        // The list belongs to the fixture and outlives a row, so it is emptied before each report.
        // The journal needs no such step, as taking its calls empties it.
        logged.clear();
        c.report();
        EXPECT_EQ(testsupport::takeJavaCalls(), std::vector<std::string>{std::string("checkNetData:") + c.traceLine})
            << c.name;
        EXPECT_EQ(logged, std::vector<std::string>{c.logLine}) << c.name;
    }
}

// Of the four arguments just the third, 1001, is expected to reach Java. It also becomes the open
// purchase, and no report is logged.
TEST_F(ReportLines, CarrierPaymentsOnlyStartThePurchase) {
    // This fixture does not clear the shared purchase list itself. An item 1001 left open earlier
    // would let the isOpen check pass whatever ydpay did.
    OpenPurchases::getInstance()->clear();
    TarvuAndroid::GetInstance()->ydpay(42, "抽宠", 1001, 6);
    EXPECT_EQ(testsupport::takeJavaCalls(), std::vector<std::string>{"openpayById:1001"});
    EXPECT_TRUE(OpenPurchases::getInstance()->isOpen(1001));
    EXPECT_TRUE(logged.empty());
}

TEST_F(ReportLines, AShareAnswerCountsOnlyForAShareAskedFor) {
    PlenvoManager* share = PlenvoManager::GetInstance();
    // The manager is shared by the whole process, and the "share" row above also calls callWX. Its
    // unanswered share must be used up here, or the counts below would be one too high.
    while (share->takeShareAnswer()) {
    }
    EXPECT_FALSE(share->takeShareAnswer());
    share->callWX();
    share->callWX();
    // Shares are counted, not flagged: two requests allow exactly two answers, and the third is
    // refused.
    EXPECT_TRUE(share->takeShareAnswer());
    EXPECT_TRUE(share->takeShareAnswer());
    EXPECT_FALSE(share->takeShareAnswer());
}

}  // namespace
