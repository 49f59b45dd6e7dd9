// Without a JVM (the desktop game's --no-java) every call to Java takes its missing path.
#include "DeviceUtility.h"
#include "GlobleUnits.h"
#include "JavaBridge.h"
#include "JniHelper.h"
#include "OpenPurchases.h"

#include <gtest/gtest.h>

TEST(NoJava, EveryCallFallsBackQuietly) {
    setJavaVM(nullptr);
    EXPECT_EQ(getJNIEnv(), nullptr);
    callLogo("nobody listens");
    GlobleUnits::getInstance()->callExit();
    EXPECT_TRUE(GlobleUnits::getInstance()->MusicStaet());
    EXPECT_EQ(DeviceUtility::getDeviceIdentifier(), "");
    DeviceUtility::jumpToURL("http://127.0.0.1/");
    GlobleUnits::getInstance()->payitemById(9);
    EXPECT_FALSE(OpenPurchases::getInstance()->isOpen(9));
}
