package com.zof.pay;

/** The second payment channel's answer: two numbers joined by "-". */
public final class allpay {
    private allpay() {}

    public static native void callbackPayT(String numbers);
}
