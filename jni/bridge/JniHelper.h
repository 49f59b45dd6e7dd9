#pragma once
// The native side of the Java bridge: the one cached JavaVM, the calling thread's JNIEnv,
// class and static-method look-ups, and text conversion both ways.
//
// Only the VM is cached: a JNIEnv belongs to one thread, and a class or method found for
// one call is dropped after it. Every failed look-up or call clears the pending Java
// exception (after logging it), so the next JNI call starts clean.
#include <jni.h>

#include <functional>
#include <string>

// The VM the library runs in; null when the game runs without Java.
void setJavaVM(JavaVM* vm);
JavaVM* getJavaVM();
// A VM still starting on another thread: the first getJavaVM() that finds no VM calls
// handOver once, which waits for it and sets it (through JNI_OnLoad); callers meanwhile wait.
// So the library's own start runs beside the VM's until its first Java call.
void setJavaVMHandOver(std::function<void()> handOver);

// The calling thread's environment. A thread the VM does not know yet is attached, and
// detached again when it ends. Null without a VM or when attaching fails.
JNIEnv* getJNIEnv();

// True (and the exception logged under the tag and cleared) when a Java exception is pending.
bool clearJavaException(JNIEnv* env, const char* tag = "jniUtility");

// A local reference that is deleted when it goes out of scope.
template <typename T>
class JniLocalRef {
public:
    JniLocalRef(JNIEnv* env, T ref) : m_env(env), m_ref(ref) {}
    ~JniLocalRef() {
        if (m_env && m_ref) m_env->DeleteLocalRef(m_ref);
    }
    JniLocalRef(const JniLocalRef&) = delete;
    JniLocalRef& operator=(const JniLocalRef&) = delete;
    T get() const { return m_ref; }
    explicit operator bool() const { return m_ref != nullptr; }

private:
    JNIEnv* m_env;
    T m_ref;
};

// A static Java method found for one call; owns the local class reference.
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;

    JniMethodInfo() = default;
    ~JniMethodInfo();
    JniMethodInfo(const JniMethodInfo&) = delete;
    JniMethodInfo& operator=(const JniMethodInfo&) = delete;
};

// Looks up class (slash path) and static method. False, with a log line and no pending
// exception, when there is no VM, no such class or no such method.
bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName, const char* signature);

// The class as a new local reference, or null (logged, exception cleared).
jclass getJavaClass(JNIEnv* env, const char* className);

// The static method id, or null (logged, exception cleared).
jmethodID getJavaMethodID(const char* className, const char* methodName, const char* signature);

// A Java string as UTF-8; a null or empty Java string reads as the empty text.
std::string jstringTostring(JNIEnv* env, jstring text);

// A new local Java string from UTF-8 text. Goes through UTF-16, so characters outside the
// Basic Multilingual Plane arrive intact; malformed bytes become U+FFFD.
jstring stoJstring(JNIEnv* env, const std::string& text);

// Static calls with one text argument (or none), for the bridge's Java methods. Each looks
// the method up, calls it and clears what the call threw. False when the call was skipped
// or threw.
bool callStaticVoidMethod(const char* className, const char* methodName, const std::string& arg);
bool callStaticBooleanMethod(const char* className, const char* methodName, const std::string& arg, bool& result);
bool callStaticBooleanMethod(const char* className, const char* methodName, bool& result);
bool callStaticStringMethod(const char* className, const char* methodName, std::string& result);
