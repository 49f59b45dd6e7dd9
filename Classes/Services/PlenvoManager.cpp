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
    ++sharesAsked_;
    callStaticJavaMethod(kWeixin, "runOn", "()V");
}

bool PlenvoManager::takeShareAnswer() {
    if (sharesAsked_ == 0) return false;
    --sharesAsked_;
    return true;
}
