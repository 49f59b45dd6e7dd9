// The game's calls into Java, against a real JVM and the recording Java doubles.
#include "DeviceUtility.h"
#include "GlobleUnits.h"
#include "JavaBridge.h"
#include "JniHelper.h"
#include "OpenPurchases.h"

#include "JavaDoubles.h"
#include "JvmFixture.h"
#include "LogWatch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

using testsupport::takeJavaCalls;

namespace {

// Each test makes native calls and compares the doubles' record, whose entries have the form
// "method:argument". SetUp installs the VM, sets known Java answers and empties the purchases, the
// call record and the JNI warnings. TearDown then demands that no exception is pending and no
// warning was raised, so every test checks these as well. Several tests break the path on purpose,
// with a throwing method, a wrong package or an absent VM, and look at the fallback answers.
class JavaCalls : public ::testing::Test {
protected:
    void SetUp() override {
        setJavaVM(testsupport::startJvm(testsupport::javaDoublesClassPath()));
        testsupport::setJavaMusicState(true);
        testsupport::setJavaDeviceId(std::string("TESTDEVICE0123"));
        // OpenPurchases is reached through a shared instance, so a purchase opened by an earlier
        // test would otherwise still count as open.
        OpenPurchases::getInstance()->clear();
        takeJavaCalls();
        testsupport::takeJniWarnings();
    }
    void TearDown() override {
        EXPECT_FALSE(testsupport::jvmEnv()->ExceptionCheck());
        // A test that raises warnings on purpose has to take them itself before it ends.
        EXPECT_EQ(testsupport::takeJniWarnings(), std::vector<std::string>{});
        // Some tests point the package at a name that does not exist. Putting it back here lets
        // the next test find its classes again.
        setJavaPluginPackage("app/engine/plugin/");
    }
};

struct CallCase {
    const char* name;
    std::function<void()> call;
    std::vector<std::string> expected;
};

TEST_F(JavaCalls, EachCallReachesItsJavaMethodWithItsArgument) {
    // The report calls at the end do not run the class and method they name. They arrive as one
    // checkNetData line made of class, method and signature joined together, without the value.
    // The text with the emoji is there because JNI's own string format encodes characters beyond
    // the BMP differently from standard UTF-8.
    const CallCase cases[] = {
        {"trace line", [] { callLogo("HttpServerManager::init"); }, {"checkNetData:HttpServerManager::init"}},
        {"trace line beyond the BMP",
         [] { callLogo("发送成功 \xF0\x9F\x98\x80 ok"); },
         {"checkNetData:发送成功 \xF0\x9F\x98\x80 ok"}},
        {"exit prompt", [] { GlobleUnits::getInstance()->callExit(); }, {"openexit:sfsf"}},
        {"purchase start", [] { GlobleUnits::getInstance()->payitemById(9); }, {"openpayById:9"}},
        {"purchase start through callpay", [] { callpay(1001); }, {"openpayById:1001"}},
        {"music state", [] { GlobleUnits::getInstance()->MusicStaet(); }, {"getMusicState:v"}},
        {"device id", [] { DeviceUtility::getDeviceIdentifier(); }, {"getDeviceIdentifier:"}},
        {"open a link",
         [] { DeviceUtility::jumpToURL("http://127.0.0.1/a?b=1&c=\"x\""); },
         {"jumpToURL:http://127.0.0.1/a?b=1&c=\"x\""}},
        {"report line without value",
         [] { callStaticJavaMethod("com/zof/weixin/weixin", "runOn", "()V"); },
         {"checkNetData:com/zof/weixin/weixinrunOn()V"}},
        {"report line drops its number",
         [] { callStaticJavaMethodParamI("com/zof/drimlox/Tarvu", "LoginTv", "(I)V", 12345); },
         {"checkNetData:com/zof/drimlox/TarvuLoginTv(I)V"}},
        {"report line drops its text",
         [] { callStaticJavaMethodParamS("com/zof/drimlox/Tarvu", "useItem", "(Ljava/lang/String;)V", "5-1"); },
         {"checkNetData:com/zof/drimlox/TarvuuseItem(Ljava/lang/String;)V"}},
    };
    for (const auto& c : cases) {
        c.call();
        EXPECT_EQ(takeJavaCalls(), c.expected) << c.name;
    }
}

TEST_F(JavaCalls, AnswersComeBackFromJava) {
    testsupport::setJavaMusicState(false);
    EXPECT_FALSE(GlobleUnits::getInstance()->MusicStaet());
    testsupport::setJavaMusicState(true);
    EXPECT_TRUE(GlobleUnits::getInstance()->MusicStaet());

    testsupport::setJavaDeviceId(std::string("设备-\xF0\x9F\x98\x80"));
    EXPECT_EQ(DeviceUtility::getDeviceIdentifier(), "设备-\xF0\x9F\x98\x80");
    // Without an id on the Java side the native caller gets an empty string.
    testsupport::setJavaDeviceId(std::nullopt);
    EXPECT_EQ(DeviceUtility::getDeviceIdentifier(), "");
    EXPECT_TRUE(DeviceUtility::testServerReachability());
}

TEST_F(JavaCalls, ReportValuesGoOnlyToTheLog) {
    std::vector<std::string> lines;
    // Other tags are filtered out so unrelated log lines cannot upset the comparison. The vector
    // is declared before the capture and thus outlives it, which matters because the callback
    // writes into it.
    const testsupport::LogCapture capture([&](const engine::LogEntry& entry) {
        if (entry.tag == "jniUtility") lines.push_back(entry.text);
    });
    callStaticJavaMethodParamI("com/zof/drimlox/Tarvu", "LoginTv", "(I)V", 12345);
    callStaticJavaMethodParamS("com/zof/drimlox/Tarvu", "buyItem", "(Ljava/lang/String;)V", "10-5-2");
    // The value that the Java line leaves out is written here, after "value:".
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "class:com/zof/drimlox/Tarvu method:LoginTv param:(I)V value:12345",
                         "class:com/zof/drimlox/Tarvu method:buyItem param:(Ljava/lang/String;)V value:10-5-2"}));
}

TEST_F(JavaCalls, APurchaseIsOpenOnlyOnceJavaWasAsked) {
    GlobleUnits::getInstance()->payitemById(3);
    EXPECT_TRUE(OpenPurchases::getInstance()->isOpen(3));

    // A request that threw must not leave the purchase open, because an open purchase is what lets
    // a later payment answer be booked.
    testsupport::throwFromNextJavaCall();
    GlobleUnits::getInstance()->payitemById(4);
    EXPECT_FALSE(OpenPurchases::getInstance()->isOpen(4));

    // The second way to fail: the class is not found at all, so Java is never asked for item 5.
    setJavaPluginPackage("no/such/package/");
    GlobleUnits::getInstance()->payitemById(5);
    EXPECT_FALSE(OpenPurchases::getInstance()->isOpen(5));
}

TEST_F(JavaCalls, AThrowingJavaMethodLeavesNoPendingException) {
    testsupport::throwFromNextJavaCall();
    // When the Java call throws, the music state falls back to true and the device id below to an
    // empty string.
    EXPECT_TRUE(GlobleUnits::getInstance()->MusicStaet());
    EXPECT_FALSE(testsupport::jvmEnv()->ExceptionCheck());
    testsupport::throwFromNextJavaCall();
    EXPECT_EQ(DeviceUtility::getDeviceIdentifier(), "");
    testsupport::throwFromNextJavaCall();
    // The double records a call before it throws, so "lost" is still listed. "kept" shows that the
    // armed exception hits one call only and does not block the next.
    callLogo("lost");
    callLogo("kept");
    EXPECT_EQ(takeJavaCalls(), (std::vector<std::string>{"getMusicState:v", "getDeviceIdentifier:", "checkNetData:lost",
                                                         "checkNetData:kept"}));
}

TEST_F(JavaCalls, AMissingClassOrMethodSkipsTheCall) {
    setJavaPluginPackage("no/such/package/");
    callLogo("dropped");
    GlobleUnits::getInstance()->callExit();
    // Java would now answer false, so the true below can only be the native fallback.
    testsupport::setJavaMusicState(false);
    EXPECT_TRUE(GlobleUnits::getInstance()->MusicStaet());
    EXPECT_EQ(takeJavaCalls(), std::vector<std::string>{});

    EXPECT_EQ(getJavaMethodID("com/zof/drimlox/DeviceUtility", "noSuchMethod", "()V"), nullptr);
    // The method exists but takes a string, and a lookup needs both name and signature to match. A
    // failed lookup answers null and must leave no exception pending, which TearDown checks.
    EXPECT_EQ(getJavaMethodID("com/zof/drimlox/DeviceUtility", "jumpToURL", "(I)V"), nullptr);
    EXPECT_NE(getJavaMethodID("com/zof/drimlox/DeviceUtility", "jumpToURL", "(Ljava/lang/String;)V"), nullptr);
}

TEST_F(JavaCalls, ManyCallsLeaveNoLocalReferencesBehind) {
    // Native code that no Java method called has no return to Java that would free its local
    // references, so each call must release its own. The count proves that all 2000 + 200 calls
    // arrived; a leak would have to show as a JNI warning in TearDown.
    for (int i = 0; i < 2000; ++i) callLogo("line");
    for (int i = 0; i < 200; ++i) DeviceUtility::getDeviceIdentifier();
    EXPECT_EQ(takeJavaCalls().size(), 2200u);
}

TEST_F(JavaCalls, AThreadUnknownToTheVmIsAttachedForTheCall) {
    // A fresh std::thread has no JNI environment until it is attached to the VM. The join comes
    // before the record is read, so both of its calls are in it.
    std::thread worker([] {
        callLogo("from a worker");
        EXPECT_EQ(DeviceUtility::getDeviceIdentifier(), "TESTDEVICE0123");
    });
    worker.join();
    EXPECT_EQ(takeJavaCalls(), (std::vector<std::string>{"checkNetData:from a worker", "getDeviceIdentifier:"}));
}

// A VM still starting: the first call waits for the hand-over, which runs once, also for calls
// from two threads at the same time; a VM that never came leaves every call without Java.
TEST_F(JavaCalls, AVmStillStartingIsHandedOverOnceAtTheFirstCall) {
    // The running VM is kept aside so that its absence can be staged and the same VM put back.
    JavaVM* const started = getJavaVM();
    setJavaVM(nullptr);
    std::atomic<int> handOvers{0};
    // Yielding before the VM is set widens the moment in which the second thread could start a
    // hand-over of its own.
    setJavaVMHandOver([&] {
        ++handOvers;
        std::this_thread::yield();
        setJavaVM(started);
    });
    // Registering the hand-over must not run it; the first call does.
    EXPECT_EQ(handOvers, 0);
    std::thread worker([] { callLogo("from a worker"); });
    callLogo("from the caller");
    worker.join();
    EXPECT_EQ(handOvers, 1);
    // Either thread may come first, so only the number of recorded calls is compared.
    EXPECT_EQ(takeJavaCalls().size(), 2u);

    setJavaVM(nullptr);
    // This hand-over counts but brings no VM. The counter goes from 1 to 2 at the first call and
    // stays there at the second, so a failed hand-over is not repeated.
    setJavaVMHandOver([&] { ++handOvers; });
    callLogo("never sent");
    callLogo("never sent either");
    EXPECT_EQ(handOvers, 2);
    EXPECT_TRUE(takeJavaCalls().empty());
    // Warnings gathered so far are dropped because TearDown accepts none.
    testsupport::takeJniWarnings();
    setJavaVM(started);
}

TEST_F(JavaCalls, JavaStringsConvertBothWays) {
    JNIEnv* env = getJNIEnv();
    EXPECT_EQ(jstringTostring(env, nullptr), "");
    // The last sample needs its explicit length of 3, or the string would end at the zero byte.
    // JNI's own format writes that byte as two, so it tests the conversion in both directions.
    for (const std::string& text :
         std::vector<std::string>{"", "plain", "游客ABC", "\xF0\x9F\x98\x80", std::string("a\0b", 3)}) {
        JniLocalRef<jstring> java(env, stoJstring(env, text));
        EXPECT_EQ(jstringTostring(env, java.get()), text);
    }
    // 0xFF can never occur in UTF-8, and 0xE4 opens a three-byte character that does not follow.
    // Each turns into one U+FFFD, written EF BF BD. The literals are split because a hex escape
    // would otherwise take in the letter b after it.
    JniLocalRef<jstring> broken(env, stoJstring(env,
                                                "a\xFF"
                                                "b\xE4"));
    EXPECT_EQ(jstringTostring(env, broken.get()),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
}

}  // namespace
