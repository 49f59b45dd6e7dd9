/*
 * Asks the Java DeviceUtility class for device facts through the JniHelper static-call wrappers.
 * The two queries log their begin and end, and turn a failed Java call into an empty id or "not
 * reachable".
 */
#include "DeviceUtility.h"

#include "JniHelper.h"
#include "engine/base/Log.h"

namespace {
const char* const kClass = "com/zof/drimlox/DeviceUtility";
const char* const kTag = "UserPlatformJni";
}  // namespace

std::string DeviceUtility::getDeviceIdentifier() {
    engine::logDebug(kTag, "getDeviceIdentifierJni begin");
    std::string id;
    if (!callStaticStringMethod(kClass, "getDeviceIdentifier", id)) {
        engine::logDebug(kTag, "getDeviceIdentifierJni bad end");
        return std::string();
    }
    engine::logDebug(kTag, "getDeviceIdentifierJni good end");
    return id;
}

void DeviceUtility::jumpToURL(const char* url) { callStaticVoidMethod(kClass, "jumpToURL", url ? url : ""); }

bool DeviceUtility::testServerReachability() {
    engine::logDebug(kTag, "testServerReachabilityJni begin");
    bool reachable = false;
    // A failed call and a Java answer of false both return false; only the log separates them,
    // "bad end" against "good end 0".
    if (!callStaticBooleanMethod(kClass, "testServerReachability", reachable)) {
        engine::logDebug(kTag, "testServerReachabilityJni bad end");
        return false;
    }
    engine::logDebug(kTag, "testServerReachabilityJni good end %d", reachable ? 1 : 0);
    return reachable;
}
