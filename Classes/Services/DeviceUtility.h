#pragma once
// The app's DeviceUtility class from the game: the device id and opening a link.
#include <string>

class DeviceUtility {
public:
    // The device id as UTF-8; empty when the Java side cannot give one.
    static std::string getDeviceIdentifier();
    // Asks the Java side to open the link; nothing happens without it.
    static void jumpToURL(const char* url);
    static bool testServerReachability();
};
