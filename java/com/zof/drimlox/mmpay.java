package com.zof.drimlox;

/** Carrier payment answers: an order text and the paid item id joined by "-". */
public final class mmpay {
    private mmpay() {}

    public static native void callbackPay(String orderAndItem);
}
