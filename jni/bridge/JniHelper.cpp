/*
 * Carries calls and text between native code and Java. A call gets this thread's environment
 * through getJavaVM and getJNIEnv, finds its class and method, converts the argument, and then
 * lets clearJavaException turn anything thrown into a logged failure. The VM pointer and the
 * pending hand-over are shared by all threads, while an attachment belongs to one. Local
 * references are released as soon as a helper is done with them, because a native thread that
 * stays attached has no return to Java that would free them.
 */
#include "JniHelper.h"

#include "engine/base/Log.h"
#include "engine/render/Utf8.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace {

const char* const kTag = "jniUtility";
// Atomic, so that once the VM is known getJavaVM can return it without taking the mutex.
std::atomic<JavaVM*> cachedVM{nullptr};
std::mutex handOverMutex;
std::function<void()> pendingHandOver;  // guarded by handOverMutex

// Detaches, at thread exit, a thread that getJNIEnv attached.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
// The pointer stays null on threads that were attached elsewhere, so their exit detaches nothing
// here.
thread_local AttachedThread attachedThread;

std::string utf16ToUtf8(const std::vector<jchar>& units) {
    std::string out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        uint32_t cp = units[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            // Each half carries ten bits above the first 0x10000 code points: D83D DE00 gives
            // 0x10000 + 0xF400 + 0x200 = U+1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;  // a lone surrogate
        }
        out += engine::encodeUtf8(cp);
    }
    return out;
}

// Decodes one UTF-8 sequence at text[i]; advances i. Malformed input gives U+FFFD.
uint32_t decodeUtf8(const std::string& text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t extra = 0;
    uint32_t cp = 0;
    // The smallest code point that needs this length. It rejects overlong forms: C0 80 decodes to
    // 0, which is below 0x80.
    uint32_t minimum = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return 0xFFFD;
    }
    size_t k = i + 1;
    for (; k <= i + extra; ++k) {
        if (k >= text.size() || (byte(k) & 0xC0) != 0x80) {
            // Stops on the byte that broke the sequence without consuming it, so E2 followed by
            // "A" gives U+FFFD and then "A".
            i = k;
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(k) & 0x3F);
    }
    i = k;
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
    return cp;
}

}  // namespace

void setJavaVM(JavaVM* vm) { cachedVM.store(vm); }

void setJavaVMHandOver(std::function<void()> handOver) {
    std::lock_guard<std::mutex> lock(handOverMutex);
    pendingHandOver = std::move(handOver);
}

// The hand-over sets the VM before JNI_OnLoad's own getJNIEnv, so that call returns at the top
// and never waits for the lock it runs under.
JavaVM* getJavaVM() {
    if (JavaVM* vm = cachedVM.load()) return vm;
    std::lock_guard<std::mutex> lock(handOverMutex);
    // The exchange empties the slot before the call, so the hand-over runs once. Threads that
    // waited on the lock find the slot empty and load the VM it set; if it set none, they get null
    // and nothing is retried.
    if (pendingHandOver) std::exchange(pendingHandOver, nullptr)();
    return cachedVM.load();
}

JNIEnv* getJNIEnv() {
    JavaVM* vm = getJavaVM();
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    const jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    if (state == JNI_OK) return env;
    // Only a detached thread can be helped by attaching; any other state, such as an unsupported
    // version, is a failure.
    if (state != JNI_EDETACHED) {
        engine::logDebug(kTag, "Failed to get the environment using GetEnv()");
        return nullptr;
    }
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) < 0) {
        engine::logDebug(kTag, "Failed to get the environment using AttachCurrentThread()");
        return nullptr;
    }
    // Set only after this code attached the thread itself. Detaching a thread that Java owns would
    // pull the environment away from its running Java frames.
    attachedThread.vm = vm;
    return env;
}

bool clearJavaException(JNIEnv* env, const char* tag) {
    if (!env || !env->ExceptionCheck()) return false;
    jthrowable thrown = env->ExceptionOccurred();
    // Cleared before the text is fetched, because FindClass and the method calls below may not run
    // with an exception pending. The local reference keeps the throwable reachable.
    env->ExceptionClear();
    std::string text = "(unknown)";
    if (thrown) {
        JniLocalRef<jclass> throwableClass(env, env->FindClass("java/lang/Throwable"));
        jmethodID toString =
            throwableClass ? env->GetMethodID(throwableClass.get(), "toString", "()Ljava/lang/String;") : nullptr;
        if (toString) {
            JniLocalRef<jstring> description(env, static_cast<jstring>(env->CallObjectMethod(thrown, toString)));
            if (!env->ExceptionCheck()) text = jstringTostring(env, description.get());
        }
        // Describing the exception can itself throw; that second one is dropped here and the text
        // stays "(unknown)".
        env->ExceptionClear();
        env->DeleteLocalRef(thrown);
    }
    engine::logDebug(tag, "Java exception cleared: %s", text.c_str());
    return true;
}

JniMethodInfo::~JniMethodInfo() {
    if (env && classID) env->DeleteLocalRef(classID);
}

jclass getJavaClass(JNIEnv* env, const char* className) {
    if (!env) return nullptr;
    jclass found = env->FindClass(className);
    // The exception test comes first so that it runs, and clears, even when the class is null.
    if (clearJavaException(env) || !found) {
        engine::logDebug(kTag, "Failed to find class of %s", className);
        return nullptr;
    }
    return found;
}

bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName, const char* signature) {
    JNIEnv* env = getJNIEnv();
    if (!env) return false;
    jclass found = getJavaClass(env, className);
    if (!found) return false;
    jmethodID method = env->GetStaticMethodID(found, methodName, signature);
    if (clearJavaException(env) || !method) {
        engine::logDebug(kTag, "get method id of %s error", methodName);
        env->DeleteLocalRef(found);
        return false;
    }
    // Reached only after both look-ups succeeded, so a failure leaves info as it was. A reused
    // info gives up its earlier class reference here instead of leaking it.
    if (info.env && info.classID) info.env->DeleteLocalRef(info.classID);
    info.env = env;
    info.classID = found;
    info.methodID = method;
    return true;
}

jmethodID getJavaMethodID(const char* className, const char* methodName, const char* signature) {
    JniMethodInfo info;
    // The class reference is released on return, so the id alone does not keep the class loaded;
    // it is valid only while the class is.
    return getStaticMethodInfo(info, className, methodName, signature) ? info.methodID : nullptr;
}

std::string jstringTostring(JNIEnv* env, jstring text) {
    if (!env || !text) return std::string();
    const jsize length = env->GetStringLength(text);
    if (length <= 0) return std::string();
    std::vector<jchar> units(static_cast<size_t>(length));
    // Copies the units into our own buffer, so there are no pinned characters to release on the
    // paths below.
    env->GetStringRegion(text, 0, length, units.data());
    if (clearJavaException(env)) return std::string();
    return utf16ToUtf8(units);
}

jstring stoJstring(JNIEnv* env, const std::string& text) {
    if (!env) return nullptr;
    std::vector<jchar> units;
    units.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const uint32_t cp = decodeUtf8(text, i);
        if (cp >= 0x10000) {
            // The reverse of the pairing in utf16ToUtf8: U+1F600 less 0x10000 is 0xF600, whose
            // upper bits 0x3D give D83D and lower bits 0x200 give DE00.
            units.push_back(static_cast<jchar>(0xD800 + ((cp - 0x10000) >> 10)));
            units.push_back(static_cast<jchar>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<jchar>(cp));
        }
    }
    // An empty vector may have a null data pointer, so the empty text passes the address of a real
    // unit with length 0.
    static const jchar none = 0;
    jstring result = env->NewString(units.empty() ? &none : units.data(), static_cast<jsize>(units.size()));
    if (clearJavaException(env)) return nullptr;
    return result;
}

bool callStaticVoidMethod(const char* className, const char* methodName, const std::string& arg) {
    JniMethodInfo info;
    if (!getStaticMethodInfo(info, className, methodName, "(Ljava/lang/String;)V")) return false;
    JniLocalRef<jstring> jarg(info.env, stoJstring(info.env, arg));
    // A failed conversion has already cleared its exception, so the call is skipped with nothing
    // pending.
    if (!jarg) return false;
    info.env->CallStaticVoidMethod(info.classID, info.methodID, jarg.get());
    return !clearJavaException(info.env);
}

bool callStaticBooleanMethod(const char* className, const char* methodName, const std::string& arg, bool& result) {
    JniMethodInfo info;
    if (!getStaticMethodInfo(info, className, methodName, "(Ljava/lang/String;)Z")) return false;
    JniLocalRef<jstring> jarg(info.env, stoJstring(info.env, arg));
    if (!jarg) return false;
    const jboolean answer = info.env->CallStaticBooleanMethod(info.classID, info.methodID, jarg.get());
    // On failure result is left untouched, so a default the caller stored there survives.
    if (clearJavaException(info.env)) return false;
    result = answer != JNI_FALSE;
    return true;
}

bool callStaticBooleanMethod(const char* className, const char* methodName, bool& result) {
    JniMethodInfo info;
    if (!getStaticMethodInfo(info, className, methodName, "()Z")) return false;
    const jboolean answer = info.env->CallStaticBooleanMethod(info.classID, info.methodID);
    if (clearJavaException(info.env)) return false;
    result = answer != JNI_FALSE;
    return true;
}

bool callStaticStringMethod(const char* className, const char* methodName, std::string& result) {
    JniMethodInfo info;
    if (!getStaticMethodInfo(info, className, methodName, "()Ljava/lang/String;")) return false;
    // Owned before the exception test, so the reference is released on both paths; it is also
    // destroyed before info, whose environment it uses.
    JniLocalRef<jstring> answer(info.env,
                                static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID)));
    if (clearJavaException(info.env)) return false;
    // A null answer from Java counts as success and gives the empty text.
    result = jstringTostring(info.env, answer.get());
    return true;
}
