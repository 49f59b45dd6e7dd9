package com.zof.weixin;

/** The share service's answer: a share was sent. */
public final class weixin {
    private weixin() {}

    public static native void callbackWX();
}
