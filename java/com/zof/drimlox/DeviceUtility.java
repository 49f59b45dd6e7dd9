package com.zof.drimlox;

import java.io.FileInputStream;
import java.io.IOException;
import java.nio.charset.StandardCharsets;

/** The device id, opening links and the reachability probe, for the game library. */
public final class DeviceUtility {
    private DeviceUtility() {}

    /** Stable per machine: derived from the machine id, never the id itself. */
    public static String getDeviceIdentifier() {
        String seed = readFirstLine("/etc/machine-id");
        if (seed == null) seed = readFirstLine("/var/lib/dbus/machine-id");
        if (seed == null) seed = String.valueOf(System.getenv("HOSTNAME"));
        byte[] digest = Sha256.digest("device:".concat(seed).getBytes(StandardCharsets.UTF_8));
        StringBuilder hex = new StringBuilder();
        // Not String.format: its formatter is a large part of the Java side's start.
        for (int i = 0; i < 8; i++) hex.append(Integer.toHexString((digest[i] & 0xff) | 0x100).substring(1));
        return hex.toString();
    }

    /** The desktop opens nothing: the link is only written to the log. */
    public static void jumpToURL(String url) {
        System.err.println("jumpToURL (not opened): " + url);
    }

    public static boolean testServerReachability() {
        return false;
    }

    public static native void tJava();

    // A plain stream: the NIO file system's classes would take longer than the read.
    private static String readFirstLine(String path) {
        try (FileInputStream in = new FileInputStream(path)) {
            String text = new String(in.readAllBytes(), StandardCharsets.UTF_8).trim();
            return text.isEmpty() ? null : text;
        } catch (IOException | SecurityException e) {
            return null;
        }
    }
}
