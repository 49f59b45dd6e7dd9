/*
 * Lets tests read and steer the Java doubles through JNI. The doubles keep their state in static
 * fields, so a value set here lasts until it is set again or the Java side changes it. Failures to
 * find a class or read the journal are thrown as C++ exceptions.
 */
#include "JavaDoubles.h"

#include "JvmFixture.h"

#include <sstream>
#include <stdexcept>

namespace testsupport {
namespace {

jclass findClass(JNIEnv* env, const char* name) {
    jclass cls = env->FindClass(name);
    if (!cls) {
        // A failed FindClass leaves a Java exception pending, and most JNI calls are not allowed
        // until it is cleared.
        env->ExceptionClear();
        throw std::runtime_error(std::string("missing Java double ") + name);
    }
    return cls;
}

void setStaticBoolean(const char* className, const char* field, bool value) {
    JNIEnv* env = jvmEnv();
    jclass cls = findClass(env, className);
    env->SetStaticBooleanField(cls, env->GetStaticFieldID(cls, field, "Z"), value ? JNI_TRUE : JNI_FALSE);
    env->DeleteLocalRef(cls);
}

}  // namespace

std::vector<std::string> takeJavaCalls() {
    JNIEnv* env = jvmEnv();
    jclass cls = findClass(env, "testsupport/Journal");
    jmethodID take = env->GetStaticMethodID(cls, "take", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(env->CallStaticObjectMethod(cls, take));
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        env->ExceptionClear();
        throw std::runtime_error("Journal.take threw");
    }
    std::vector<std::string> calls;
    // The journal comes as one text with a call per line. An empty text gives an empty list, not a
    // list with one empty line.
    std::istringstream lines(javaStringBytes(env, text));
    for (std::string line; std::getline(lines, line);) calls.push_back(line);
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(cls);
    return calls;
}

void setJavaMusicState(bool on) { setStaticBoolean("app/engine/plugin/DeviceUnits", "music", on); }

void throwFromNextJavaCall() { setStaticBoolean("testsupport/Journal", "throwNext", true); }

void setJavaDeviceId(const std::optional<std::string>& id) {
    JNIEnv* env = jvmEnv();
    jclass cls = findClass(env, "com/zof/drimlox/DeviceUtility");
    jstring value = id ? newJavaString(env, *id) : nullptr;
    env->SetStaticObjectField(cls, env->GetStaticFieldID(cls, "deviceId", "Ljava/lang/String;"), value);
    // The static field keeps its own hold on the string, so dropping the local reference does not
    // free it. No id stores a Java null.
    if (value) env->DeleteLocalRef(value);
    env->DeleteLocalRef(cls);
}

}  // namespace testsupport
