#include "GlobleUnits.h"

#include "JavaBridge.h"
#include "JniHelper.h"
#include "OpenPurchases.h"

#include <cstdlib>
#include <ctime>

GlobleUnits* GlobleUnits::getInstance() {
    static GlobleUnits* instance = new GlobleUnits();
    return instance;
}

GlobleUnits::GlobleUnits() { srand48(static_cast<long>(std::time(nullptr))); }

bool GlobleUnits::MusicStaet() {
    bool on = true;
    callStaticBooleanMethod(deviceUnitsClass().c_str(), "getMusicState", "v", on);
    return on;
}

void GlobleUnits::callExit() { callStaticVoidMethod(deviceUnitsClass().c_str(), "openexit", "sfsf"); }

void GlobleUnits::payitemById(int itemId) {
    if (callStaticVoidMethod(deviceUnitsClass().c_str(), "openpayById", std::to_string(itemId)))
        OpenPurchases::getInstance()->open(itemId);
}
