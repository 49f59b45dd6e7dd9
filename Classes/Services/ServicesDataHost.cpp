/*
 * Passes each request of the game data straight on to DeviceUtility or to the HttpServerManager
 * and TarvuAndroid singletons, keeping no state; only deviceIdentifier hands a result back to its
 * caller.
 */
#include "ServicesDataHost.h"

#include "DeviceUtility.h"
#include "HttpServerManager.h"
#include "TarvuAndroid.h"

std::string ServicesDataHost::deviceIdentifier() { return DeviceUtility::getDeviceIdentifier(); }

void ServicesDataHost::newPlayerLogin() { HttpServerManager::GetInstance()->login_2(); }

void ServicesDataHost::reportTask(int n) { TarvuAndroid::GetInstance()->task(n); }

void ServicesDataHost::androidPay(const std::string& order, int item) {
    HttpServerManager::GetInstance()->androidPay(order.c_str(), item);
}

void ServicesDataHost::androidPay2(int a, int b) { HttpServerManager::GetInstance()->androidPay2(a, b); }
