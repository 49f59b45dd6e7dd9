package app.engine.plugin;

import com.zof.drimlox.mmpay;
import java.util.ArrayDeque;

/**
 * Device services the game library calls: trace lines, purchases, the exit prompt and the
 * music switch. On the desktop a purchase or an exit waits here until the host program has
 * asked the player (a dialog, or a line of its script) and answers through answerPayment or
 * answerExit; the answer then reaches the library the way a phone's payment service would.
 */
public final class DeviceUnits {
    private static final ArrayDeque<String> payments = new ArrayDeque<>();
    private static boolean exitAsked;
    private static int orders;

    private DeviceUnits() {}

    public static void checkNetData(String line) {
        if (Boolean.getBoolean("game.trace")) System.err.println("trace: " + line);
    }

    /**
     * Starts a purchase. The game holds one open purchase per item (it never hears of a cancel),
     * so an item already waiting for the player's answer is asked for once: the player is never
     * charged twice for what the game credits once.
     */
    public static synchronized void openpayById(String itemId) {
        if (!payments.contains(itemId)) payments.add(itemId);
    }

    public static synchronized void openexit(String tag) {
        exitAsked = true;
    }

    public static boolean getMusicState(String tag) {
        return !"off".equals(System.getProperty("game.music"));
    }

    /** The item id of the oldest purchase waiting for the player's answer, or null. */
    public static synchronized String pendingPayment() {
        return payments.peek();
    }

    /** Answers the oldest waiting purchase; a paid one is reported to the library. */
    public static void answerPayment(boolean paid) {
        String itemId;
        int order;
        synchronized (DeviceUnits.class) {
            itemId = payments.poll();
            order = ++orders;
        }
        if (itemId == null || !paid) return;
        reportPaid(order, itemId);
    }

    /**
     * The payment service's paid answer for an item, as it reaches the library; a desktop test
     * also sends one that closes no open purchase (repeated, or never asked for).
     */
    public static void reportPaid(String itemId) {
        int order;
        synchronized (DeviceUnits.class) {
            order = ++orders;
        }
        reportPaid(order, itemId);
    }

    private static void reportPaid(int order, String itemId) {
        if (isGemPack(itemId)) {
            NativePardo.paySucces(itemId);
        } else {
            mmpay.callbackPay("desktop" + order + "-" + itemId);
        }
    }

    public static synchronized boolean exitPending() {
        return exitAsked;
    }

    /** Answers the exit prompt; quitting ends the game through the library. */
    public static void answerExit(boolean quit) {
        synchronized (DeviceUnits.class) {
            exitAsked = false;
        }
        if (quit) NativePardo.endgame("quit");
    }

    private static boolean isGemPack(String itemId) {
        return itemId.length() == 1 && itemId.charAt(0) >= '1' && itemId.charAt(0) <= '9';
    }
}
