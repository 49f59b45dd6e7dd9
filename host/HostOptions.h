#pragma once
#include <optional>
#include <string>
#include <vector>

namespace host {

// The command line of `game`.
struct HostOptions {
    bool headless = false;
    std::optional<long> frames;  // stop after this many frames
    std::string script;          // scripted input
    std::string assets;          // assets root
    std::string dataDir;         // writable directory
    std::optional<long> seed;    // seeds lrand48 once the launch has seeded it
    std::string state;           // JSON report written at the end
    std::string startScene;      // "demo", "gallery": the host's own; a number: the game, into that scene
    bool bot = false;            // every battle's hero steered by the host's policy
    struct Screenshot {
        long frame;
        std::string file;
    };
    std::vector<Screenshot> screenshots;  // frames saved as PNG files (headless)
    std::string server;                   // the game server's base URL, ending with a slash
    bool noJava = false;                  // run without a JVM: the library's Java calls find nothing
    std::optional<long> monkey;           // random play with this seed, checked every frame
};

// One option: its name, the name of its value (nullptr for a switch), and how it sets the
// options (false when the value is malformed). Adding an option is one entry in the table.
struct OptionSpec {
    const char* name;
    const char* value;
    bool (*apply)(HostOptions& options, const std::string& value);
};

const std::vector<OptionSpec>& optionTable();

// Fills `options` from argv; on a malformed command line returns false with a one-line `error`.
bool parseOptions(int argc, const char* const* argv, HostOptions& options, std::string& error);

}  // namespace host
