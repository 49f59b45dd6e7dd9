/*
 * Forwards share requests to static Java methods and counts those still unanswered.
 */
#include "PlenvoManager.h"

#include "JavaBridge.h"

namespace {
const char* const kWeixin = "com/zof/weixin/weixin";
}

void PlenvoManager::test() { callStaticJavaMethod("com/zof/plenvo/PayDemoActivity", "runOn", "()V"); }

void PlenvoManager::setImgPath(std::string path) {
    callStaticJavaMethodParamS(kWeixin, "setpath", "(Ljava/lang/String;)V", path);
}

void PlenvoManager::callWX() {
    // Counted before the Java call, so an answer that arrives during the call already finds it.
    ++m_sharesAsked;
    callStaticJavaMethod(kWeixin, "runOn", "()V");
}

bool PlenvoManager::takeShareAnswer() {
    if (m_sharesAsked == 0) return false;
    --m_sharesAsked;
    return true;
}
