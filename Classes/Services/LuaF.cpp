/*
 * Hands the script's URL to DeviceUtility as a C string.
 */
#include "LuaF.h"

#include "DeviceUtility.h"

void LuaF::curlWeb(const std::string& url) { DeviceUtility::jumpToURL(url.c_str()); }
