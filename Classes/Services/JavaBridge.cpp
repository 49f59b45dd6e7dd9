/*
 * Passes trace lines, purchase starts and report lines from the game to the Java side. Trace and
 * report lines meet in callLogo, which serves the listener first and then DeviceUnits. The
 * listener and the package path are process-wide state behind accessor functions.
 */
#include "JavaBridge.h"

#include "GlobleUnits.h"
#include "JniHelper.h"
#include "engine/base/Log.h"

namespace {
const char* const kReportTag = "jniUtility";

// A function-local static is built on first use, so a trace sent during another file's static
// initialisation still finds it.
std::function<void(const std::string&)>& traceListener() {
    static std::function<void(const std::string&)> listener;
    return listener;
}

std::string& pluginPackage() {
    static std::string path = "app/engine/plugin/";
    return path;
}

void sendReportLine(const char* classPath, const char* method, const char* signature) {
    // The parts join without separators: "a/B", "run" and "()V" become "a/Brun()V".
    callLogo(std::string(classPath) + method + signature);
}
}  // namespace

const std::string& javaPluginPackage() { return pluginPackage(); }

void setJavaPluginPackage(const std::string& path) { pluginPackage() = path; }

// The name is built afresh on each call, so a changed package applies from the next call on. The
// path must keep its trailing slash.
std::string deviceUnitsClass() { return javaPluginPackage() + "DeviceUnits"; }

void setTraceListener(std::function<void(const std::string& line)> listener) { traceListener() = std::move(listener); }

void callLogo(const std::string& text) {
    // The listener must not call callLogo itself, or it would recurse.
    if (traceListener()) traceListener()(text);
    callStaticVoidMethod(deviceUnitsClass().c_str(), "checkNetData", text);
}

void callpay(int itemId) { GlobleUnits::getInstance()->payitemById(itemId); }

void callStaticJavaMethod(const char* classPath, const char* method, const char* signature) {
    engine::logDebug(kReportTag, "class:%s method:%s param:%s", classPath, method, signature);
    sendReportLine(classPath, method, signature);
}

void callStaticJavaMethodParamS(const char* classPath, const char* method, const char* signature,
                                const std::string& value) {
    engine::logDebug(kReportTag, "class:%s method:%s param:%s value:%s", classPath, method, signature, value.c_str());
    sendReportLine(classPath, method, signature);
}

void callStaticJavaMethodParamI(const char* classPath, const char* method, const char* signature, int value) {
    engine::logDebug(kReportTag, "class:%s method:%s param:%s value:%d", classPath, method, signature, value);
    sendReportLine(classPath, method, signature);
}
