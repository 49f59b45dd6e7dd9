package com.zof.drimlox;

import testsupport.Journal;

/** Test double: records every call; the device id (null allowed) is set by the test. */
public final class DeviceUtility {
    public static String deviceId = "TESTDEVICE0123";

    private DeviceUtility() {}

    public static String getDeviceIdentifier() {
        Journal.add("getDeviceIdentifier:");
        Journal.maybeThrow("getDeviceIdentifier");
        return deviceId;
    }

    public static void jumpToURL(String url) {
        Journal.add("jumpToURL:" + url);
        Journal.maybeThrow("jumpToURL");
    }

    public static boolean testServerReachability() {
        Journal.add("testServerReachability:");
        return true;
    }

    public static native void tJava();
}
