package app.engine.plugin;

/** Notices from the app to the game library: payments, quitting, login and device state. */
public final class NativePardo {
    private NativePardo() {}

    public static native void paySucces(String itemId);
    public static native void endgame(String reason);
    public static native void updateNativeData(String key, String value);
    public static native void setPhoneName(String name);
    public static native void updateBatteryInfo(int level, int scale);
    public static native void updateRangeFail();
    public static native void updateRangeSucces();
    public static native void onLoginState(boolean loggedIn);
    public static native void onLoginSuccess(String userId, String userName, String token);
    public static native void onLoginFailure(int code, String message);
}
