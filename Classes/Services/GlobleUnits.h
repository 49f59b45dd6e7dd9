#pragma once
// The game's door to the app's device services: the exit prompt, the music switch and
// paid purchases (started here, booked when the Java side reports them paid).
#include <string>

class GlobleUnits {
public:
    // Created on first use, which also seeds lrand48 with the time in seconds.
    static GlobleUnits* getInstance();

    // Whether music is on (DeviceUnits.getMusicState("v")); true when Java cannot answer.
    bool MusicStaet();
    // Opens the app's exit prompt (DeviceUnits.openexit("sfsf")).
    void callExit();
    // Starts the purchase of a paid item (DeviceUnits.openpayById) and records it as open.
    void payitemById(int itemId);
    // Books a paid gem pack reported by the Java side, when its purchase is open, then
    // refreshes the counters (not in the battle or the hall).
    void paySuccess(const std::string& itemText);

private:
    GlobleUnits();
};
