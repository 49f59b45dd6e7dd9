/*
 * Turns the command line into a HostOptions by looking each word up in one table, whose entries
 * check and store their own values. parseOptions() walks the words, stops at the first bad one
 * with a message, and tests the rules between options only once all are read. A failure can leave
 * the options partly filled, so they are of use only after it returns true.
 */
#include "HostOptions.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "SceneStart.h"

namespace host {

namespace {

// Accepts a whole decimal number and leaves `out` alone otherwise. strtol reports overflow only
// through errno, which must be cleared first, and stops quietly at a bad character, which the end
// test catches: "12x" fails. Empty text needs its own test, since it would pass as 0.
bool parseLong(const std::string& text, long minimum, std::optional<long>& out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < minimum) return false;
    out = value;
    return true;
}

bool setText(std::string& field, const std::string& value) {
    field = value;
    return !value.empty();
}

// FRAME:FILE, the frame a non-negative number.
bool addScreenshot(HostOptions& options, const std::string& value) {
    // The first colon splits, so the file name may hold more of them: "10:a:b.png" is frame 10 and
    // file "a:b.png".
    const auto colon = value.find(':');
    if (colon == std::string::npos || colon + 1 == value.size()) return false;
    std::optional<long> frame;
    if (!parseLong(value.substr(0, colon), 0, frame)) return false;
    options.screenshots.push_back({*frame, value.substr(colon + 1)});
    return true;
}

// An HTTP or HTTPS URL; the slash that commands follow is added when missing.
bool setServerUrl(std::string& field, const std::string& value) {
    const bool http = value.rfind("http://", 0) == 0 && value.size() > 7;
    const bool https = value.rfind("https://", 0) == 0 && value.size() > 8;
    if (!http && !https) return false;
    field = value.back() == '/' ? value : value + "/";
    return true;
}

// "demo" or "gallery" (the host's own), or the number of a scene the game can start in.
bool setStartScene(HostOptions& options, const std::string& value) {
    std::optional<long> id;
    // The number test must come first: `id` is empty, and not to be read, until parseLong()
    // succeeds. The text itself is stored, not the number.
    if (value != "demo" && value != "gallery" && !(parseLong(value, 0, id) && isStartScene(*id))) return false;
    options.startScene = value;
    return true;
}

}  // namespace

// Switches return the value of their assignment, which is true, so they cannot fail. A repeated
// option overwrites its earlier value, except --screenshot, which adds one more.
const std::vector<OptionSpec>& optionTable() {
    static const std::vector<OptionSpec> table = {
        {"--headless", nullptr, [](HostOptions& o, const std::string&) { return o.headless = true; }},
        {"--frames", "N", [](HostOptions& o, const std::string& v) { return parseLong(v, 0, o.frames); }},
        {"--script", "FILE", [](HostOptions& o, const std::string& v) { return setText(o.script, v); }},
        {"--assets", "DIR", [](HostOptions& o, const std::string& v) { return setText(o.assets, v); }},
        {"--data-dir", "DIR", [](HostOptions& o, const std::string& v) { return setText(o.dataDir, v); }},
        {"--seed", "S", [](HostOptions& o, const std::string& v) { return parseLong(v, LONG_MIN, o.seed); }},
        {"--state", "FILE", [](HostOptions& o, const std::string& v) { return setText(o.state, v); }},
        {"--screenshot", "FRAME:FILE", addScreenshot},
        {"--server", "URL", [](HostOptions& o, const std::string& v) { return setServerUrl(o.server, v); }},
        {"--start-scene", "NAME", setStartScene},
        {"--bot", nullptr, [](HostOptions& o, const std::string&) { return o.bot = true; }},
        {"--monkey", "SEED", [](HostOptions& o, const std::string& v) { return parseLong(v, LONG_MIN, o.monkey); }},
        {"--no-java", nullptr, [](HostOptions& o, const std::string&) { return o.noJava = true; }},
    };
    return table;
}

bool parseOptions(int argc, const char* const* argv, HostOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        const OptionSpec* spec = nullptr;
        for (const OptionSpec& candidate : optionTable())
            if (name == candidate.name) spec = &candidate;
        if (!spec) {
            error = "unknown option '" + name + "'; the options are";
            for (const OptionSpec& known : optionTable())
                error += std::string(" ") + known.name + (known.value ? std::string(" ") + known.value : "");
            return false;
        }
        std::string value;
        if (spec->value) {
            if (i + 1 >= argc) {
                error = "option " + name + " needs a value " + spec->value;
                return false;
            }
            // The next word is taken whatever it looks like: "--script --headless" names a script
            // file "--headless" and leaves the switch off.
            value = argv[++i];
        }
        if (!spec->apply(options, value)) {
            error = "bad value '" + value + "' for " + name;
            return false;
        }
    }
    // Only the offscreen view can read frames back.
    if (!options.screenshots.empty() && !options.headless) {
        // Tested after the loop, so the two options may come in either order.
        error = "--screenshot needs --headless";
        return false;
    }
    // Nobody is there to answer the window's purchase and exit dialogs.
    if (options.monkey && !options.headless) {
        // The optional is tested for being set, not for its value, so "--monkey 0" is random play
        // too.
        error = "--monkey needs --headless";
        return false;
    }
    // Random play spends gems and sells pets: never on a save the option did not name.
    if (options.monkey && options.dataDir.empty()) {
        error = "--monkey needs --data-dir";
        return false;
    }
    return true;
}

}  // namespace host
