/*
 * Runs one JVM inside the test process and gives C++ tests helpers for calling into it. startJvm
 * has to succeed before jvmEnv or callJavaStatic is used, because jvmEnv throws while the shared
 * VM pointer is null. What the JVM prints arrives at a hook that keeps the JNI-related text in a
 * mutex-guarded list, and takeJniWarnings empties that list. Strings cross the border as UTF-8
 * byte arrays handled by java.lang.String, and callJavaStatic builds its string arguments that
 * way.
 */
#include "JvmFixture.h"

#include "JvmSanitizerDefaults.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <stdexcept>

namespace testsupport {
namespace {

std::mutex warningsMutex;
std::vector<std::string> warnings;
JavaVM* vm = nullptr;

// Detaches, when it ends, a thread that jvmEnv attached.
struct AttachedThread {
    // Runs at thread exit on the thread itself, which matters because DetachCurrentThread acts on
    // its caller. A thread that was attached by other means, such as the one that created the JVM,
    // keeps the flag false and is left attached.
    ~AttachedThread() {
        if (attached) vm->DetachCurrentThread();
    }
    bool attached = false;
};
thread_local AttachedThread attachedThread;

// The JVM's own printing: kept when it speaks of JNI misuse, passed on to stderr always.
jint JNICALL jvmPrint(FILE* stream, const char* format, va_list args) {
    // Text beyond 2047 characters is cut in both the kept and the printed copy, while the returned
    // length is that of the full message, as vfprintf callers expect.
    char buffer[2048];
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    const std::string text(buffer);
    if (text.find("JNI") != std::string::npos || text.find("FATAL") != std::string::npos) {
        std::lock_guard<std::mutex> lock(warningsMutex);
        warnings.push_back(text);
    }
    std::fputs(buffer, stream ? stream : stderr);
    return length;
}

}  // namespace

std::string javaDoublesClassPath() { return std::string(TEST_JAVA_DOUBLES_JAR) + ":" + GAME_JAVA_JAR; }

std::string gameJavaClassPath() { return GAME_JAVA_JAR; }

JavaVM* startJvm(const std::string& classPath) {
    if (vm) return vm;
    std::string classPathOption = "-Djava.class.path=" + classPath;
    // The options hold bare pointers, so classPathOption must stay alive and unchanged until
    // JNI_CreateJavaVM returns. The "vfprintf" entry routes the JVM's output to jvmPrint; without
    // it the -Xcheck:jni messages would never reach the warnings list. -Xrs keeps the JVM from
    // taking over signals such as SIGINT and SIGTERM.
    JavaVMOption options[] = {
        {const_cast<char*>(classPathOption.c_str()), nullptr},
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {const_cast<char*>("-Xrs"), nullptr},
        {const_cast<char*>("-Xint"), nullptr},
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&jvmPrint)},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(sizeof options / sizeof options[0]);
    args.options = options;
    // An option the JVM does not know makes creation fail instead of being dropped silently.
    args.ignoreUnrecognized = JNI_FALSE;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        // Keeps a failed start from looking like a running JVM to startJvm and jvmEnv, which both
        // test this pointer.
        vm = nullptr;
        throw std::runtime_error("the test JVM did not start");
    }
    jvmStartedInThisProcess = true;
    return vm;
}

JNIEnv* jvmEnv() {
    if (!vm) throw std::runtime_error("the test JVM is not started");
    JNIEnv* env = nullptr;
    // An already attached thread gets its environment from GetEnv alone. Only a thread attached
    // here sets the flag, so the thread_local destructor detaches exactly those.
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8) == JNI_EDETACHED &&
        vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) == JNI_OK)
        attachedThread.attached = true;
    return env;
}

std::vector<std::string> takeJniWarnings() {
    std::lock_guard<std::mutex> lock(warningsMutex);
    std::vector<std::string> taken;
    taken.swap(warnings);
    return taken;
}

jstring newJavaString(JNIEnv* env, const std::string& utf8) {
    jclass stringClass = env->FindClass("java/lang/String");
    // The signature selects String(byte[], String), the constructor that takes a charset name.
    jmethodID fromBytes = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    jbyteArray bytes = env->NewByteArray(static_cast<jsize>(utf8.size()));
    env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(utf8.size()), reinterpret_cast<const jbyte*>(utf8.data()));
    jstring charset = env->NewStringUTF("UTF-8");
    // The result is a local reference that the caller owns; the three helper references are
    // deleted below so that repeated calls on a long-attached thread do not pile them up.
    auto text = static_cast<jstring>(env->NewObject(stringClass, fromBytes, bytes, charset));
    if (env->ExceptionCheck()) throw std::runtime_error("new String(bytes) threw");
    env->DeleteLocalRef(charset);
    env->DeleteLocalRef(bytes);
    env->DeleteLocalRef(stringClass);
    return text;
}

std::string javaStringBytes(JNIEnv* env, jstring text) {
    if (!text) return std::string();
    jclass stringClass = env->FindClass("java/lang/String");
    jmethodID getBytes = env->GetMethodID(stringClass, "getBytes", "(Ljava/lang/String;)[B");
    jstring charset = env->NewStringUTF("UTF-8");
    auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, charset));
    if (env->ExceptionCheck()) throw std::runtime_error("String.getBytes threw");
    // Sized in encoded bytes, not Java characters: "é" is one char in Java but two bytes here.
    std::string utf8(static_cast<size_t>(env->GetArrayLength(bytes)), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(utf8.size()), reinterpret_cast<jbyte*>(utf8.data()));
    env->DeleteLocalRef(bytes);
    env->DeleteLocalRef(charset);
    env->DeleteLocalRef(stringClass);
    return utf8;
}

bool callJavaStatic(const char* className, const char* method, const char* signature,
                    const std::vector<JavaArg>& args) {
    JNIEnv* env = jvmEnv();
    jclass cls = env->FindClass(className);
    jmethodID id = cls ? env->GetStaticMethodID(cls, method, signature) : nullptr;
    // A failed lookup leaves a Java exception pending, which has to be cleared before the thread
    // goes on with ordinary JNI calls.
    if (!id) {
        env->ExceptionDescribe();
        env->ExceptionClear();
        if (cls) env->DeleteLocalRef(cls);
        return false;
    }
    std::vector<jvalue> values(args.size());
    // Keeps the string references so they can be released after the call; the jvalues only borrow
    // them.
    std::vector<jstring> strings;
    for (size_t i = 0; i < args.size(); ++i) {
        if (const auto* text = std::get_if<std::string>(&args[i])) {
            strings.push_back(newJavaString(env, *text));
            values[i].l = strings.back();
        } else if (const auto* number = std::get_if<int>(&args[i])) {
            values[i].i = *number;
        } else if (const auto* flag = std::get_if<bool>(&args[i])) {
            values[i].z = *flag ? JNI_TRUE : JNI_FALSE;
        } else {
            values[i].l = nullptr;
        }
    }
    // JNI reads each jvalue according to the signature, so the arguments must match it in number,
    // order and kind.
    env->CallStaticVoidMethodA(cls, id, values.data());
    const bool threw = env->ExceptionCheck();
    if (threw) {
        env->ExceptionDescribe();
        env->ExceptionClear();
    }
    for (jstring s : strings) env->DeleteLocalRef(s);
    env->DeleteLocalRef(cls);
    return !threw;
}

}  // namespace testsupport
