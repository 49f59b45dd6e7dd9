package testsupport;

import java.util.ArrayList;
import java.util.List;

/** What the Java doubles were called with, in order, as "method:argument" lines. */
public final class Journal {
    private static final List<String> lines = new ArrayList<>();

    private Journal() {}

    public static synchronized void add(String line) {
        lines.add(line);
    }

    /** Every line since the last take, joined by '\n' (empty when none). */
    public static synchronized String take() {
        String all = String.join("\n", lines);
        lines.clear();
        return all;
    }

    /** Throws from the next double that checks it, once. */
    public static boolean throwNext;

    public static synchronized void maybeThrow(String method) {
        if (throwNext) {
            throwNext = false;
            throw new IllegalStateException("double told to throw in " + method);
        }
    }
}
