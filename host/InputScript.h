#pragma once
#include <string>
#include <vector>

namespace host {

class HostControl;

// One verb of the input script: its name, its number of numeric arguments and what it does.
// Adding a verb is one entry in the table.
struct ScriptVerb {
    const char* name;
    int arity;
    void (*run)(HostControl& host, const std::vector<float>& args);
};

const std::vector<ScriptVerb>& scriptVerbs();

// A line "FRAME VERB [ARGS]": the verb runs before frame FRAME (counted from 0) is run.
struct ScriptEvent {
    long frame;
    const ScriptVerb* verb;
    std::vector<float> args;
};

// The events of a script, in frame order (file order within a frame).
class InputScript {
public:
    // Blank lines and lines starting with '#' are skipped. False with a one-line `error`
    // naming the source and line on anything malformed.
    bool parse(const std::string& text, const std::string& source, std::string& error);
    bool load(const std::string& path, std::string& error);

    // Runs the events due before frame `frame`.
    void runFrame(long frame, HostControl& host);
    bool empty() const { return events_.empty(); }

private:
    std::vector<ScriptEvent> events_;
    size_t next_ = 0;
};

}  // namespace host
