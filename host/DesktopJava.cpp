/*
 * Runs a Java VM inside the desktop process and carries questions and answers between the player
 * and static Java methods. begin() creates the VM on its own thread and leaves a hand-over hook;
 * when that hook runs, it waits for the thread's result and passes the VM to JNI_OnLoad. The query
 * and answer methods check getJavaVM() first, so without a VM nothing is pending and answers are
 * dropped. askPlayer() joins them up, turning a waiting purchase or exit into a dialog and sending
 * the choice back.
 */
#include "DesktopJava.h"

#include <SDL.h>

#include <vector>

#include "JniHelper.h"
#include "JvmSanitizerDefaults.h"
#include "engine/base/Log.h"

namespace host {
namespace {

const char* const kDeviceUnits = "app/engine/plugin/DeviceUnits";

void callAnswer(const char* method, bool value) {
    JniMethodInfo info;
    if (!getStaticMethodInfo(info, kDeviceUnits, method, "(Z)V")) return;
    info.env->CallStaticVoidMethod(info.classID, info.methodID, value ? JNI_TRUE : JNI_FALSE);
    // An exception left pending would upset the next JNI call on this thread.
    clearJavaException(info.env);
}

// A two-button dialog; true for the first button. False when it cannot be shown.
bool ask(const char* title, const std::string& text, const char* yes, const char* no) {
    // The ids are what the dialog hands back: Escape gives 0 for no, Return gives 1 for yes.
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, no},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, yes},
    };
    const SDL_MessageBoxData box = {SDL_MESSAGEBOX_INFORMATION, nullptr, title, text.c_str(), 2, buttons, nullptr};
    int pressed = 0;
    // Nothing but button 1 counts as yes, so a dialog that fails or is closed without a choice is
    // a no.
    return SDL_ShowMessageBox(&box, &pressed) == 0 && pressed == 1;
}

JavaVM* createJvm(const std::string& classPath) {
    // The VM options keep a bare pointer into this string, so it must stay alive and unchanged
    // until JNI_CreateJavaVM returns.
    std::string classPathOption = "-Djava.class.path=" + classPath;
    // The Java side is a few small classes called now and then: the JVM starts with the shared
    // class archive, a small serial heap, the first compiler tier only and no performance file.
    const char* const tuning[] = {"-Xrs",   "-Xshare:auto", "-XX:TieredStopAtLevel=1", "-XX:+UseSerialGC",
                                  "-Xms8m", "-Xmx64m",      "-XX:-UsePerfData"};
    std::vector<JavaVMOption> options{{const_cast<char*>(classPathOption.c_str()), nullptr}};
    for (const char* option : tuning) options.push_back({const_cast<char*>(option), nullptr});
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    return JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) == JNI_OK ? vm : nullptr;
}

}  // namespace

DesktopJava::~DesktopJava() {
    // The hook captures this object, so it is removed first. The thread is then joined, because
    // destroying a joinable std::thread ends the program.
    setJavaVMHandOver(nullptr);
    if (starter_.joinable()) starter_.join();
}

void DesktopJava::begin(const std::string& classPath) {
    classPath_ = classPath;
    std::promise<JavaVM*> started;
    starting_ = started.get_future();
    // The promise can only be moved, so the thread owns it; mutable is needed because set_value()
    // changes it.
    starter_ = std::thread([classPath, started = std::move(started)]() mutable {
        JavaVM* vm = createJvm(classPath);
        // Delivered on failure too, as null, so that a waiting handOver() is released either way.
        started.set_value(vm);
        // Creating the VM attached this thread to it, so it detaches before it ends.
        if (vm) vm->DetachCurrentThread();
    });
    setJavaVMHandOver([this] { handOver(); });
}

void DesktopJava::handOver() {
    // get() blocks until the starter thread has delivered its result.
    JavaVM* vm = starting_.valid() ? starting_.get() : nullptr;
    if (!vm) {
        engine::logWarning("game", "the Java VM did not start (class path %s); running without Java",
                           classPath_.c_str());
        return;
    }
    jvmStartedInThisProcess = true;
    // The VM did not load this code through System.loadLibrary, so the load hook is called by
    // hand.
    JNI_OnLoad(vm, nullptr);
}

std::optional<std::string> DesktopJava::pendingPayment() const {
    std::string itemId;
    // No VM, a failed call and an empty id all read as no purchase waiting.
    if (!getJavaVM() || !callStaticStringMethod(kDeviceUnits, "pendingPayment", itemId) || itemId.empty())
        return std::nullopt;
    return itemId;
}

void DesktopJava::answerPayment(bool paid) {
    if (getJavaVM()) callAnswer("answerPayment", paid);
}

void DesktopJava::reportPaid(const std::string& itemId) {
    JniMethodInfo info;
    if (!getJavaVM() || !getStaticMethodInfo(info, kDeviceUnits, "reportPaid", "(Ljava/lang/String;)V")) return;
    jstring text = info.env->NewStringUTF(itemId.c_str());
    info.env->CallStaticVoidMethod(info.classID, info.methodID, text);
    clearJavaException(info.env);
    // This native thread stays attached, so the local reference would otherwise pile up with each
    // call.
    info.env->DeleteLocalRef(text);
}

void DesktopJava::answerShare() {
    JniMethodInfo info;
    if (!getJavaVM() || !getStaticMethodInfo(info, "com/zof/weixin/weixin", "callbackWX", "()V")) return;
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    clearJavaException(info.env);
}

bool DesktopJava::exitPending() const {
    bool pending = false;
    // The flag is looked at only after the call has succeeded; a failed call means no exit is
    // pending.
    return getJavaVM() && callStaticBooleanMethod(kDeviceUnits, "exitPending", pending) && pending;
}

void DesktopJava::answerExit(bool quit) {
    if (getJavaVM()) callAnswer("answerExit", quit);
}

void DesktopJava::askPlayer(bool windowed) {
    if (!getJavaVM()) return;
    if (windowed) {
        // At most one purchase is asked about per call; a further one waits for the next frame.
        // The dialog holds up the frame until it is answered.
        if (const auto itemId = pendingPayment())
            answerPayment(ask("Purchase", "Pay for item " + *itemId + "?", "Pay", "Cancel"));
        if (exitPending()) answerExit(ask("Quit", "Quit the game?", "Quit", "Stay"));
    } else if (exitPending()) {
        engine::logInfo("game", "exit prompt answered \"stay\" (headless)");
        answerExit(false);
    }
}

}  // namespace host
