/*
 * Starts paid purchases on the Java side and credits gem packs once they are reported paid.
 * OpenPurchases links the two halves: payitemById opens an entry, and paySuccess must close it
 * before gems are added.
 */
#include "GlobleUnits.h"

#include "DataHost.h"
#include "DataManager.h"
#include "GemPacks.h"
#include "JavaBridge.h"
#include "JniHelper.h"
#include "OpenPurchases.h"
#include "StringUtil.h"
#include "UserInfo.h"
#include "engine/base/Log.h"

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
    // The purchase is recorded only when the Java call succeeds.
    if (callStaticVoidMethod(deviceUnitsClass().c_str(), "openpayById", std::to_string(itemId)))
        OpenPurchases::getInstance()->open(itemId);
}

void GlobleUnits::paySuccess(const std::string& itemText) {
    const int itemId = StringUtil::parseString<int>(itemText);
    const GemPack* pack = findGemPack(itemId);
    // The pack is looked up first, so an id outside the gem table leaves its open purchase
    // untouched. Item 3 credits 48 gems.
    if (pack && OpenPurchases::getInstance()->close(itemId)) {
        DataManager::GetInstance()->local_goldAdd(pack->gems, true);
    } else {
        engine::logDebug("UserPlatformJni", "payment answer \"%s\" for no open gem purchase: ignored",
                         itemText.c_str());
    }
    DataHost& host = DataHost::current();
    const int scene = host.currentSceneId();
    // Gems are already credited here; only the counter refresh is skipped.
    if (scene == 3 || scene == 5) return;
    host.refreshCoinCounter(UserInfo::GetInstance()->getMyCoin());
    host.refreshGemCounter(UserInfo::GetInstance()->gems);
}
