#include "DeviceUtility.h"

#include "DebugLog.h"
#include "JniHelper.h"

namespace {
const char* const kClass = "com/zof/drimlox/DeviceUtility";
const char* const kTag = "UserPlatformJni";
}  // namespace

std::string DeviceUtility::getDeviceIdentifier() {
    debugLog(kTag, "getDeviceIdentifierJni begin");
    std::string id;
    if (!callStaticStringMethod(kClass, "getDeviceIdentifier", id)) {
        debugLog(kTag, "getDeviceIdentifierJni bad end");
        return std::string();
    }
    debugLog(kTag, "getDeviceIdentifierJni good end");
    return id;
}

void DeviceUtility::jumpToURL(const char* url) {
    callStaticVoidMethod(kClass, "jumpToURL", url ? url : "");
}

bool DeviceUtility::testServerReachability() {
    debugLog(kTag, "testServerReachabilityJni begin");
    bool reachable = false;
    if (!callStaticBooleanMethod(kClass, "testServerReachability", reachable)) {
        debugLog(kTag, "testServerReachabilityJni bad end");
        return false;
    }
    debugLog(kTag, "testServerReachabilityJni good end %d", reachable ? 1 : 0);
    return reachable;
}
