/*
 * Native functions that Java calls, and the table that binds them to their Java classes. A
 * callback that carries data copies its jstring into a std::string while its JNIEnv is at hand,
 * then gives the scheduler a closure that does the work on the GL thread; callbacks that only log,
 * or do nothing, queue nothing. javaNatives() holds one row per exported function,
 * registerJavaNatives() groups those rows by class and binds them in the running VM, and
 * jniExportName() works out the symbol a VM would look up by itself. A new native needs both its
 * exported function and a row in the table.
 */
#include "JavaNatives.h"

#include "GlobleUnits.h"
#include "JavaBridge.h"
#include "JniHelper.h"
#include "PlenvoManager.h"
#include "SceneManager.h"
#include "UserInfo.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

#include <cctype>
#include <cstdio>
#include <map>

// Java calls these on threads of its own. Each converts its arguments at once and queues
// its work for the start of the next frame, so game state is touched on the GL thread only.

namespace {

const char* const kTag = "UserPlatformJni";

// The closure runs after the native call has returned, so it must own what it uses: a jstring or
// JNIEnv captured here would no longer be valid by then.
void onGLThread(std::function<void()> work) {
    engine::Director::getInstance()->getScheduler()->performInMainThread(std::move(work));
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_zof_drimlox_DeviceUtility_tJava(JNIEnv*, jclass) {
    engine::logDebug(kTag, "Java_com_zof_drimlox_drimlox_tJava");
    onGLThread([] { SceneManager::GetInstance()->testJava(); });
}

// The share is checked inside the closure, so taking the answer and granting the reward happen
// together on the GL thread. A callback for which takeShareAnswer() returns false grants nothing.
JNIEXPORT void JNICALL Java_com_zof_weixin_weixin_callbackWX(JNIEnv*, jclass) {
    engine::logDebug(kTag, "Java_com_zof_weixin_weixin_callbackWX");
    onGLThread([] {
        if (PlenvoManager::GetInstance()->takeShareAnswer()) {
            UserInfo::GetInstance()->addWXXY();
        } else {
            engine::logDebug(kTag, "share answer without a share: ignored");
        }
    });
}

JNIEXPORT void JNICALL Java_com_zof_drimlox_mmpay_callbackPay(JNIEnv* env, jclass, jstring text) {
    engine::logDebug(kTag, "Java_com_zof_drimlox_mmpay_callbackPay");
    std::string answer = jstringTostring(env, text);
    if (answer.empty()) return;
    // The closure holds its own copy of the string and calls c_str() only when it runs, so the
    // pointer stays good for the whole call.
    onGLThread([answer] { UserInfo::GetInstance()->androidPay(answer.c_str()); });
}

JNIEXPORT void JNICALL Java_com_zof_pay_allpay_callbackPayT(JNIEnv* env, jclass, jstring text) {
    engine::logDebug(kTag, "Java_com_zof_pay_allpay_callbackPayT");
    std::string answer = jstringTostring(env, text);
    if (answer.empty()) return;
    onGLThread([answer] { UserInfo::GetInstance()->androidPay2(answer.c_str()); });
}

JNIEXPORT void JNICALL Java_app_engine_plugin_NativePardo_paySucces(JNIEnv* env, jclass, jstring itemId) {
    std::string id = jstringTostring(env, itemId);
    onGLThread([id] { GlobleUnits::getInstance()->paySuccess(id); });
}

// The string goes unused but belongs to the signature registered below, so the parameter has to
// stay.
JNIEXPORT void JNICALL Java_app_engine_plugin_NativePardo_endgame(JNIEnv*, jclass, jstring) {
    onGLThread([] { engine::Director::getInstance()->end(); });
}

JNIEXPORT void JNICALL Java_app_engine_plugin_NativePardo_updateNativeData(JNIEnv*, jclass, jstring, jstring) {}

JNIEXPORT void JNICALL Java_app_engine_plugin_NativePardo_setPhoneName(JNIEnv*, jclass, jstring) {}

JNIEXPORT void JNICALL Java_app_engine_plugin_NativePardo_updateBatteryInfo(JNIEnv*, jclass, jint level, jint scale) {
    engine::logDebug("engine", "device battle : %d/%d", static_cast<int>(level), static_cast<int>(scale));
}

JNIEXPORT void JNICALL Java_app_engine_plugin_NativePardo_updateRangeFail(JNIEnv*, jclass) {
    engine::logDebug("engine", "device bupdateRangeFail");
}

JNIEXPORT void JNICALL Java_app_engine_plugin_NativePardo_updateRangeSucces(JNIEnv*, jclass) {
    engine::logDebug("engine", "device bupdateRangeSucces");
}

JNIEXPORT void JNICALL Java_app_engine_plugin_NativePardo_onLoginState(JNIEnv*, jclass, jboolean) {}

JNIEXPORT void JNICALL Java_app_engine_plugin_NativePardo_onLoginSuccess(JNIEnv*, jclass, jstring, jstring, jstring) {}

JNIEXPORT void JNICALL Java_app_engine_plugin_NativePardo_onLoginFailure(JNIEnv* env, jclass, jint code,
                                                                         jstring message) {
    // The temporary string lives until the end of this statement, which keeps c_str() valid while
    // the message is formatted.
    engine::logDebug("engine", "login failed: %d %s", static_cast<int>(code), jstringTostring(env, message).c_str());
}

}  // extern "C"

// Built on the first call and kept for the process; C++ guards a local static against two threads
// building it at once. Names and signatures are literals and can be plain pointers, while
// className is a std::string because the plugin package is asked for at run time.
const std::vector<JavaNative>& javaNatives() {
    static const std::vector<JavaNative> natives = [] {
        const std::string pardo = javaPluginPackage() + "NativePardo";
        // Takes a function pointer of whatever type and erases it to void*, as JNI wants it. From
        // here on the compiler cannot check the signature string: "(II)V" has to match the two
        // jint parameters by hand.
        const auto fn = [](auto* f) { return reinterpret_cast<void*>(f); };
        return std::vector<JavaNative>{
            {"com/zof/drimlox/DeviceUtility", "tJava", "()V", fn(&Java_com_zof_drimlox_DeviceUtility_tJava)},
            {"com/zof/weixin/weixin", "callbackWX", "()V", fn(&Java_com_zof_weixin_weixin_callbackWX)},
            {"com/zof/drimlox/mmpay", "callbackPay", "(Ljava/lang/String;)V",
             fn(&Java_com_zof_drimlox_mmpay_callbackPay)},
            {"com/zof/pay/allpay", "callbackPayT", "(Ljava/lang/String;)V", fn(&Java_com_zof_pay_allpay_callbackPayT)},
            {pardo, "paySucces", "(Ljava/lang/String;)V", fn(&Java_app_engine_plugin_NativePardo_paySucces)},
            {pardo, "endgame", "(Ljava/lang/String;)V", fn(&Java_app_engine_plugin_NativePardo_endgame)},
            {pardo, "updateNativeData", "(Ljava/lang/String;Ljava/lang/String;)V",
             fn(&Java_app_engine_plugin_NativePardo_updateNativeData)},
            {pardo, "setPhoneName", "(Ljava/lang/String;)V", fn(&Java_app_engine_plugin_NativePardo_setPhoneName)},
            {pardo, "updateBatteryInfo", "(II)V", fn(&Java_app_engine_plugin_NativePardo_updateBatteryInfo)},
            {pardo, "updateRangeFail", "()V", fn(&Java_app_engine_plugin_NativePardo_updateRangeFail)},
            {pardo, "updateRangeSucces", "()V", fn(&Java_app_engine_plugin_NativePardo_updateRangeSucces)},
            {pardo, "onLoginState", "(Z)V", fn(&Java_app_engine_plugin_NativePardo_onLoginState)},
            {pardo, "onLoginSuccess", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
             fn(&Java_app_engine_plugin_NativePardo_onLoginSuccess)},
            {pardo, "onLoginFailure", "(ILjava/lang/String;)V", fn(&Java_app_engine_plugin_NativePardo_onLoginFailure)},
        };
    }();
    return natives;
}

int registerJavaNatives(JNIEnv* env) {
    // RegisterNatives takes one class with an array of its methods, so the rows are grouped first;
    // the ten NativePardo rows become a single call.
    std::map<std::string, std::vector<JNINativeMethod>> byClass;
    for (const JavaNative& native : javaNatives()) {
        // JNINativeMethod has non-const char* fields, hence the casts. The pointers borrow from
        // the static table, which outlives this function.
        byClass[native.className].push_back(
            {const_cast<char*>(native.name), const_cast<char*>(native.signature), native.function});
    }
    int registered = 0;
    for (const auto& [className, methods] : byClass) {
        JniLocalRef<jclass> cls(env, getJavaClass(env, className.c_str()));
        if (!cls) continue;
        if (env->RegisterNatives(cls.get(), methods.data(), static_cast<jint>(methods.size())) != JNI_OK) {
            // A failed registration can leave a Java exception pending, and looking up the next
            // class with one pending is not allowed. A single bad row keeps its whole class out of
            // the count.
            clearJavaException(env);
            engine::logDebug("jniUtility", "Failed to register the natives of %s", className.c_str());
            continue;
        }
        ++registered;
    }
    return registered;
}

// For example, com/zof/weixin/weixin with callbackWX gives Java_com_zof_weixin_weixin_callbackWX.
std::string jniExportName(const std::string& className, const char* method) {
    std::string name = "Java_";
    const auto mangle = [&name](const std::string& part) {
        // The bytes are read as unsigned because std::isalnum is undefined for negative values.
        for (const unsigned char c : part) {
            if (c == '/') {
                name += '_';
            } else if (c == '_') {
                // A real underscore must differ from a slash: my_app/Foo becomes my_1app_Foo.
                name += "_1";
            } else if (std::isalnum(c)) {
                name += static_cast<char>(c);
            } else {
                char escaped[8];
                // A '$' (0x24) becomes _00024. The six characters and the terminator take 7 of the
                // 8 bytes, and a byte never needs more than four hex digits.
                std::snprintf(escaped, sizeof escaped, "_0%04x", c);
                name += escaped;
            }
        }
    };
    mangle(className);
    name += '_';
    mangle(method);
    return name;
}
