#pragma once
// Calls from the game into the app's Java side: trace lines, the purchase start and the
// report lines of the publisher and share bridges.
#include <functional>
#include <string>

// The Java package of the app's device classes (DeviceUnits, NativePardo), as a slash path
// with a trailing slash.
const std::string& javaPluginPackage();
void setJavaPluginPackage(const std::string& path);

// The class path of DeviceUnits in that package.
std::string deviceUnitsClass();

// Hands a trace line to DeviceUnits.checkNetData; dropped when the Java side lacks it.
void callLogo(const std::string& text);
// Also shows every trace line to the listener (the desktop game reports them); an empty
// listener stops it.
void setTraceListener(std::function<void(const std::string& line)> listener);

// Starts the paid purchase of an item (the same door as GlobleUnits::payitemById).
void callpay(int itemId);

// Report helpers: log the call with its value under "jniUtility", then send the class path,
// method name and signature run together as a trace line. The value never leaves the log.
void callStaticJavaMethod(const char* classPath, const char* method, const char* signature);
void callStaticJavaMethodParamS(const char* classPath, const char* method, const char* signature,
                                const std::string& value);
void callStaticJavaMethodParamI(const char* classPath, const char* method, const char* signature, int value);
