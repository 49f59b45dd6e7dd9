#pragma once
#include <string>
#include <vector>

namespace host {

class HostControl;

// What a script line gives its verb: its numbers, or for a verb that names a node, the name
// and which of the nodes so named (N, from 1).
struct ScriptArgs {
    std::vector<float> numbers;
    std::string name;
    int nth = 1;
};

// One verb of the input script: its name, its number of numeric arguments (or whether it
// takes NAME [N] instead) and what it does; false, with a one-line `error`, when it could not
// be done. Adding a verb is one entry in the table.
struct ScriptVerb {
    const char* name;
    int arity;
    bool named;
    bool (*run)(HostControl& host, const ScriptArgs& args, std::string& error);
};

const std::vector<ScriptVerb>& scriptVerbs();

// A line "FRAME VERB [ARGS]": the verb runs before frame FRAME (counted from 0) is run.
struct ScriptEvent {
    long frame;
    const ScriptVerb* verb;
    ScriptArgs args;
    std::string where;  // "SOURCE:LINE", for messages
};

// The events of a script, in frame order (file order within a frame).
//
// A NAME is one word, or a text in double quotes that may hold spaces, where \" stands for a
// quote and \\ for a backslash: `taptext "开 始" 2`. Texts are UTF-8.
class InputScript {
public:
    // Blank lines and lines starting with '#' are skipped. False with a one-line `error`
    // naming the source and line on anything malformed.
    bool parse(const std::string& text, const std::string& source, std::string& error);
    bool load(const std::string& path, std::string& error);

    // Runs the events due before frame `frame`; false, with a one-line `error` naming the
    // line and the verb, when one failed (the events after it are not run).
    bool runFrame(long frame, HostControl& host, std::string& error);
    bool empty() const { return events_.empty(); }

private:
    std::vector<ScriptEvent> events_;
    size_t next_ = 0;
};

}  // namespace host
