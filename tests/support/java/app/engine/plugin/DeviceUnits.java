package app.engine.plugin;

import testsupport.Journal;

/** Test double: records every call; the music answer is set by the test. */
public final class DeviceUnits {
    public static boolean music = true;

    private DeviceUnits() {}

    public static void checkNetData(String line) {
        Journal.add("checkNetData:" + line);
        Journal.maybeThrow("checkNetData");
    }

    public static void openpayById(String itemId) {
        Journal.add("openpayById:" + itemId);
        Journal.maybeThrow("openpayById");
    }

    public static void openexit(String tag) {
        Journal.add("openexit:" + tag);
        Journal.maybeThrow("openexit");
    }

    public static boolean getMusicState(String tag) {
        Journal.add("getMusicState:" + tag);
        Journal.maybeThrow("getMusicState");
        return music;
    }
}
