// Strings coming back from Java: the first byte picks the native that receives one, the rest
// are its UTF-16 units. Any units convert to UTF-8 that converts back to the same units (a lone
// surrogate becomes U+FFFD), and the native's queued work runs on them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "JniHelper.h"
#include "SaveFuzzing.h"
#include "ServicesDataHost.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"

// The natives that take a string, as the VM finds them.
extern "C" {
void Java_com_zof_drimlox_mmpay_callbackPay(JNIEnv* env, jclass, jstring text);
void Java_com_zof_pay_allpay_callbackPayT(JNIEnv* env, jclass, jstring text);
void Java_app_engine_plugin_NativePardo_paySucces(JNIEnv* env, jclass, jstring itemId);
}

namespace {

// A Java string is its units; the fake environment reads them and makes new ones.
struct FakeString {
    std::vector<jchar> units;
};
std::vector<FakeString> made;

FakeString* fake(jstring text) { return reinterpret_cast<FakeString*>(text); }
jstring asJava(FakeString* text) { return reinterpret_cast<jstring>(text); }

jsize getStringLength(JNIEnv*, jstring text) { return static_cast<jsize>(fake(text)->units.size()); }
void getStringRegion(JNIEnv*, jstring text, jsize start, jsize length, jchar* out) {
    const std::vector<jchar>& units = fake(text)->units;
    if (start < 0 || length < 0 || static_cast<size_t>(start) + length > units.size()) std::abort();
    std::copy_n(units.begin() + start, length, out);
}
jboolean exceptionCheck(JNIEnv*) { return JNI_FALSE; }
jstring newString(JNIEnv*, const jchar* units, jsize length) {
    made.push_back(FakeString{std::vector<jchar>(units, units + length)});
    return asJava(&made.back());
}

JNIEnv* fakeEnvironment() {
    static JNINativeInterface_ functions = [] {
        JNINativeInterface_ table{};
        table.GetStringLength = getStringLength;
        table.GetStringRegion = getStringRegion;
        table.ExceptionCheck = exceptionCheck;
        table.NewString = newString;
        return table;
    }();
    static JNIEnv env{&functions};
    return &env;
}

// The units as the conversion must hand them back: valid pairs kept, lone surrogates replaced.
std::vector<jchar> withLoneSurrogatesReplaced(const std::vector<jchar>& units) {
    std::vector<jchar> out;
    for (size_t i = 0; i < units.size(); ++i) {
        const bool high = units[i] >= 0xD800 && units[i] <= 0xDBFF;
        const bool pair = high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF;
        if (pair) {
            out.push_back(units[i]);
            out.push_back(units[++i]);
        } else {
            out.push_back(units[i] >= 0xD800 && units[i] <= 0xDFFF ? jchar(0xFFFD) : units[i]);
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    saveFuzzingDirectory();
    // Payment answers reach the game-server facade, as in the game.
    static ServicesDataHost services;
    DataHost::install(&services);
    made.reserve(4);  // the pointers handed out stay valid through the input
    JNIEnv* env = fakeEnvironment();
    FakeString received;
    for (size_t i = 1; i + 1 < size; i += 2) received.units.push_back(static_cast<jchar>(data[i] | data[i + 1] << 8));

    const std::string text = jstringTostring(env, asJava(&received));
    jstring back = stoJstring(env, text);
    if (!back || fake(back)->units != withLoneSurrogatesReplaced(received.units)) std::abort();
    // The bytes as UTF-8 of our own: converting once settles them.
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string settled = jstringTostring(env, stoJstring(env, bytes));
    if (jstringTostring(env, stoJstring(env, settled)) != settled) std::abort();

    switch (data[0] % 3) {
        case 0: Java_com_zof_drimlox_mmpay_callbackPay(env, nullptr, asJava(&received)); break;
        case 1: Java_com_zof_pay_allpay_callbackPayT(env, nullptr, asJava(&received)); break;
        default: Java_app_engine_plugin_NativePardo_paySucces(env, nullptr, asJava(&received)); break;
    }
    engine::Director::getInstance()->getScheduler()->update(0.0f);
    engine::AutoreleasePool::shared().drain();
    // Nothing kept past the input, so the fuzzer's leak check has nothing to look into.
    std::vector<FakeString>().swap(made);
    return 0;
}
