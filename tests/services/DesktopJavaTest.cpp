// The desktop game's own Java classes: a purchase waits for the player's answer, which then
// comes back through the natives as a phone's payment service would send it.
#include "DataManager.h"
#include "DeviceUtility.h"
#include "GlobleUnits.h"
#include "JavaNatives.h"
#include "JniHelper.h"
#include "OpenPurchases.h"
#include "UserInfo.h"
#include "engine/scene/Scene.h"

#include "FrameRunner.h"
#include "GameDataFixture.h"
#include "JvmFixture.h"

#include "ServicesTest.h"

#include <gtest/gtest.h>
#include <openssl/sha.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// The tests start purchases and the exit prompt through GlobleUnits, then play the player by
// calling answerPayment or answerExit on the Java class named here. Waiting payments are answered
// in the order they were asked for. An answer shows in gems, pets or the director only after
// frames have run, so each test runs them before it looks. The last two tests leave payments aside
// and compare the device id and its digest with what OpenSSL computes.
const char* const kUnits = "app/engine/plugin/DeviceUnits";

// Reads the id of the payment that is next to be answered, or "" when none waits. EXPECT is used
// because gtest's ASSERT macros cannot return from a function with a result, so a failed call
// marks the test failed but lets it go on.
std::string pendingPayment() {
    std::string id;
    EXPECT_TRUE(callStaticStringMethod(kUnits, "pendingPayment", id));
    return id;
}

class DesktopJava : public ServicesTest {
protected:
    DesktopJava() : ServicesTest(testsupport::gameJavaClassPath()) {}
    testsupport::FrameRunner frames;
};

TEST_F(DesktopJava, APurchaseWaitsForTheAnswerAndAPaidOneIsBooked) {
    const int gems = user->gems;
    GlobleUnits::getInstance()->payitemById(9);
    GlobleUnits::getInstance()->payitemById(1001);
    // Both items wait now, and 9 is shown because it was asked for first. Answering it brings 1001
    // forward.
    EXPECT_EQ(pendingPayment(), "9");
    ASSERT_TRUE(testsupport::callJavaStatic(kUnits, "answerPayment", "(Z)V", {true}));
    EXPECT_EQ(pendingPayment(), "1001");
    ASSERT_TRUE(testsupport::callJavaStatic(kUnits, "answerPayment", "(Z)V", {false}));
    EXPECT_EQ(pendingPayment(), "");
    // One frame books both answers: 360 gems for the paid item 9, and no pet for the refused 1001.
    frames.run(1);
    EXPECT_EQ(user->gems, gems + 360);
    EXPECT_TRUE(user->pets.empty());
}

TEST_F(DesktopJava, AnItemWaitingForItsAnswerIsAskedForOnce) {
    const int gems = user->gems;
    GlobleUnits::getInstance()->payitemById(3);
    // The repeated request must not add a second prompt. One answer therefore empties the queue,
    // and the credit is 48 gems rather than 96.
    GlobleUnits::getInstance()->payitemById(3);
    ASSERT_TRUE(testsupport::callJavaStatic(kUnits, "answerPayment", "(Z)V", {true}));
    EXPECT_EQ(pendingPayment(), "");
    frames.run(1);
    EXPECT_EQ(user->gems, gems + 48);
    // Cancelled, then bought again and paid: one purchase, credited once.
    GlobleUnits::getInstance()->payitemById(3);
    // The refusal has to end the wait for item 3. Otherwise the next request would count as a
    // repeat and leave no prompt to answer. No frame runs in between, so the refusal and the later
    // payment are handled together.
    ASSERT_TRUE(testsupport::callJavaStatic(kUnits, "answerPayment", "(Z)V", {false}));
    GlobleUnits::getInstance()->payitemById(3);
    ASSERT_TRUE(testsupport::callJavaStatic(kUnits, "answerPayment", "(Z)V", {true}));
    frames.run(1);
    EXPECT_EQ(user->gems, gems + 2 * 48);
}

TEST_F(DesktopJava, ThePaidPetDrawAnswersThroughTheCarrierChannel) {
    GlobleUnits::getInstance()->payitemById(1001);
    ASSERT_TRUE(testsupport::callJavaStatic(kUnits, "answerPayment", "(Z)V", {true}));
    frames.run(1);
    // Item 1001 pays out as one pet instead of gems.
    EXPECT_EQ(user->pets.size(), 1u);
}

TEST_F(DesktopJava, TheExitPromptAsksBeforeQuitting) {
    // A scene and one frame come first, so that the director is really running when the exit
    // answers are judged.
    frames.director()->runWithScene(engine::Scene::create());
    frames.run(1);
    bool pending = false;
    GlobleUnits::getInstance()->callExit();
    ASSERT_TRUE(callStaticBooleanMethod(kUnits, "exitPending", pending));
    EXPECT_TRUE(pending);
    ASSERT_TRUE(testsupport::callJavaStatic(kUnits, "answerExit", "(Z)V", {false}));
    // The frame gives a wrongly queued end the chance to show before the check that a refusal
    // keeps the game running.
    frames.run(1);
    EXPECT_FALSE(frames.director()->isEnded());
    GlobleUnits::getInstance()->callExit();
    ASSERT_TRUE(testsupport::callJavaStatic(kUnits, "answerExit", "(Z)V", {true}));
    frames.run(2);  // the queued end, then the frame that leaves
    EXPECT_TRUE(frames.director()->isEnded());
}

// Saves and the server know a player by it: the first 8 bytes of the SHA-256 of "device:" and
// the machine id, in lower-case hex.
TEST_F(DesktopJava, TheDeviceIdIsStableAndMusicIsOn) {
    const std::string id = DeviceUtility::getDeviceIdentifier();
    EXPECT_EQ(id.size(), 16u);
    EXPECT_EQ(DeviceUtility::getDeviceIdentifier(), id);
    EXPECT_TRUE(GlobleUnits::getInstance()->MusicStaet());

    std::ifstream machine("/etc/machine-id");
    std::string seed;
    // The checks above need no particular machine. The rest needs the first line of the machine id
    // as input, so it is skipped when that line is absent or empty.
    if (!std::getline(machine, seed) || seed.empty()) GTEST_SKIP() << "no machine id here";
    const std::string text = "device:" + seed;
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    char hex[17];
    // Each call writes two digits and a terminator, which the next call overwrites. The last one
    // starts at offset 14 and puts its terminator at 16, the end of the 17-byte buffer.
    for (int i = 0; i < 8; ++i) std::snprintf(hex + i * 2, 3, "%02x", digest[i]);
    EXPECT_EQ(id, std::string(hex));
}

// The id's digest is the desktop Java side's own: every length around the block and padding
// edges gives OpenSSL's SHA-256.
TEST_F(DesktopJava, TheIdsDigestIsSha256AtEveryPaddingEdge) {
    JNIEnv* env = getJNIEnv();
    ASSERT_NE(env, nullptr);
    JniLocalRef<jclass> sha(env, env->FindClass("com/zof/drimlox/Sha256"));
    ASSERT_TRUE(sha);
    const jmethodID digestOf = env->GetStaticMethodID(sha.get(), "digest", "([B)[B");
    ASSERT_NE(digestOf, nullptr);
    // SHA-256 appends one marker byte and an 8-byte length. A 55-byte message thus fills a 64-byte
    // block exactly, while 56 bytes spill into a second; 119 and 120 are the same edge one block
    // later.
    for (const size_t length : {0, 1, 39, 55, 56, 57, 63, 64, 65, 119, 120, 1000}) {
        SCOPED_TRACE(length);
        std::string message(length, '\0');
        // The pattern runs 3, 10, 17 up to 255 at index 36, then wraps to 6. Values above 127
        // matter because Java's bytes are signed.
        for (size_t i = 0; i < length; ++i) message[i] = static_cast<char>(i * 7 + 3);
        JniLocalRef<jbyteArray> input(env, env->NewByteArray(static_cast<jsize>(length)));
        env->SetByteArrayRegion(input.get(), 0, static_cast<jsize>(length),
                                reinterpret_cast<const jbyte*>(message.data()));
        JniLocalRef<jbyteArray> output(
            env, static_cast<jbyteArray>(env->CallStaticObjectMethod(sha.get(), digestOf, input.get())));
        // A pending exception has to be ruled out before further JNI calls, and the length before
        // copying, since a short array would leave part of got unset.
        ASSERT_FALSE(env->ExceptionCheck());
        ASSERT_TRUE(output);
        ASSERT_EQ(env->GetArrayLength(output.get()), SHA256_DIGEST_LENGTH);
        unsigned char got[SHA256_DIGEST_LENGTH];
        env->GetByteArrayRegion(output.get(), 0, SHA256_DIGEST_LENGTH, reinterpret_cast<jbyte*>(got));
        unsigned char expected[SHA256_DIGEST_LENGTH];
        SHA256(reinterpret_cast<const unsigned char*>(message.data()), length, expected);
        // Building the strings with an explicit size keeps zero bytes inside a digest from cutting
        // the comparison short.
        EXPECT_EQ(std::string(reinterpret_cast<char*>(got), sizeof got),
                  std::string(reinterpret_cast<char*>(expected), sizeof expected));
    }
}

}  // namespace
