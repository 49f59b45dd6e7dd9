/*
 * Reads a text script of timed input and plays it into a HostControl. Each line, a frame number, a
 * verb and its arguments, is split into words, matched against the verb table and kept as an event
 * that remembers its source line. parse() sorts the events by frame and runFrame() then walks them
 * once with next_, so all parsing has to be done before the first frame is run. Bad lines are
 * found while parsing; what can fail while playing is a tap whose node is not shown.
 */
#include "InputScript.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "HostControl.h"
#include "ResourceManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Utf8.h"

namespace host {

using Phase = engine::TouchDispatcher::Phase;

namespace {
// Reads two numbers without a check: only verbs of arity 2 may use it, as parseArgs() has counted
// them by then.
engine::Vec2 point(const ScriptArgs& args) { return {args.numbers[0], args.numbers[1]}; }
}  // namespace

// Events keep pointers into this table, which is why it is static and never changed. Each entry
// gives a name, a count of numbers, whether it takes NAME [N] instead, and the action. Actions
// that cannot fail use the comma operator to call the host and return true.
const std::vector<ScriptVerb>& scriptVerbs() {
    using Args = const ScriptArgs&;
    using Error = std::string&;
    static const std::vector<ScriptVerb> table = {
        {"down", 2, false, [](HostControl& h, Args a, Error) { return h.touch(Phase::Began, point(a)), true; }},
        {"move", 2, false, [](HostControl& h, Args a, Error) { return h.touch(Phase::Moved, point(a)), true; }},
        {"up", 2, false, [](HostControl& h, Args a, Error) { return h.touch(Phase::Ended, point(a)), true; }},
        {"tap", 2, false,
         [](HostControl& h, Args a, Error) {
             h.touch(Phase::Began, point(a));
             h.touch(Phase::Ended, point(a));
             return true;
         }},
        // The nth shown node drawn from an image key, a frame or an image file; a label's text.
        {"tapimage", 0, true, [](HostControl& h, Args a, Error e) { return h.tapNode(imageQuery(a.name), a.nth, e); }},
        {"taptext", 0, true,
         [](HostControl& h, Args a, Error e) { return h.tapNode(engine::NodeQuery::text(a.name), a.nth, e); }},
        {"back", 0, false, [](HostControl& h, Args, Error) { return h.back(), true; }},
        {"background", 0, false, [](HostControl& h, Args, Error) { return h.background(), true; }},
        {"foreground", 0, false, [](HostControl& h, Args, Error) { return h.foreground(), true; }},
        {"glreset", 0, false, [](HostControl& h, Args, Error) { return h.glReset(), true; }},
        {"pay ok", 0, false, [](HostControl& h, Args, Error) { return h.answerPayment(true), true; }},
        {"pay cancel", 0, false, [](HostControl& h, Args, Error) { return h.answerPayment(false), true; }},
        // "char N" types the character of code point N (a code point that is none types nothing).
        {"char", 1, false,
         [](HostControl& h, Args a, Error) {
             // The range is tested before the casts, since converting a float that does not fit
             // the integer type is undefined. Casting there and back finds fractions: 65 types
             // "A", while 65.5 comes back as 65, differs and types nothing. The line still counts
             // as done.
             const float code = a.numbers[0];
             if (code >= 1 && code <= 0x10FFFF && code == static_cast<float>(static_cast<char32_t>(code))) {
                 const std::string text = engine::encodeUtf8(static_cast<char32_t>(code));
                 if (!text.empty()) h.typeText(text);
             }
             return true;
         }},
        {"key return", 0, false, [](HostControl& h, Args, Error) { return h.typeText("\n"), true; }},
        {"key backspace", 0, false, [](HostControl& h, Args, Error) { return h.deleteBackward(), true; }},
    };
    return table;
}

namespace {

// strtod also accepts "inf" and "nan", which the last test refuses; errno catches numbers too
// large for a double.
bool parseNumber(const std::string& word, double& out) {
    errno = 0;
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    return errno == 0 && !word.empty() && *end == '\0' && std::isfinite(out);
}

const ScriptVerb* findVerb(const std::string& name) {
    for (const ScriptVerb& verb : scriptVerbs())
        if (name == verb.name) return &verb;
    return nullptr;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The words of a line; a word that starts with a double quote runs to the closing quote, with
// \" and \\ inside it standing for a quote and a backslash. An unquoted word that starts with
// '#' begins a comment, which runs to the end of the line.
bool splitWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
    size_t i = 0;
    while (true) {
        while (i < line.size() && isBlank(line[i])) ++i;
        // Only a '#' at the start of a word gets here, so "a#b" stays one word.
        if (i == line.size() || line[i] == '#') return true;
        std::string word;
        if (line[i] != '"') {
            while (i < line.size() && !isBlank(line[i])) word += line[i++];
            words.push_back(word);
            continue;
        }
        for (++i;; ++i) {
            if (i == line.size()) {
                error = "a quoted text has no closing quote";
                return false;
            }
            if (line[i] == '"') break;
            // Skips the backslash so that the next character is added as it is, and a quote does
            // not end the text. Before any other character the backslash is kept: \n stays two
            // characters.
            if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) ++i;
            word += line[i];
        }
        if (++i < line.size() && !isBlank(line[i])) {
            error = "a quoted text runs into '" + line.substr(i) + "'";
            return false;
        }
        words.push_back(word);
    }
}

// The verb's arguments from the words after it.
bool parseArgs(const ScriptVerb& verb, const std::vector<std::string>& words, ScriptArgs& args, std::string& error) {
    if (verb.named) {
        if (words.empty() || words.size() > 2) {
            error = std::string("'") + verb.name + "' takes NAME [N]";
            return false;
        }
        args.name = words[0];
        double nth = 1;
        // The upper bound keeps the cast to int below exact.
        if (words.size() == 2 && (!parseNumber(words[1], nth) || nth < 1 || nth != std::floor(nth) || nth > 1e6)) {
            error = "expected N, a whole number from 1, got '" + words[1] + "'";
            return false;
        }
        args.nth = static_cast<int>(nth);
        return true;
    }
    if (words.size() != static_cast<size_t>(verb.arity)) {
        error = std::string("'") + verb.name + "' takes " + std::to_string(verb.arity) + " numbers";
        return false;
    }
    for (const std::string& word : words) {
        double value = 0;
        if (!parseNumber(word, value)) {
            error = "expected a number, got '" + word + "'";
            return false;
        }
        args.numbers.push_back(static_cast<float>(value));
    }
    return true;
}

// One line that is no comment: its event, or false with `error`.
bool parseLine(const std::string& line, ScriptEvent& event, std::string& error) {
    std::vector<std::string> parts;
    if (!splitWords(line, parts, error)) return false;
    double frame = 0;
    // parts[0] exists because parse() passes on only lines that start with a word: splitWords()
    // then gives at least one or fails.
    if (!parseNumber(parts[0], frame) || frame < 0 || frame != std::floor(frame) || frame > 1e12) {
        error = "expected a frame number, got '" + parts[0] + "'";
        return false;
    }
    // A verb is one word, or two ("pay ok").
    size_t firstArg = 2;
    // One word is tried first, then two joined by a blank. In "30 pay ok", "pay" is no verb but
    // "pay ok" is, so firstArg becomes 3 and no arguments are left, as its arity of 0 demands.
    const ScriptVerb* verb = parts.size() > 1 ? findVerb(parts[1]) : nullptr;
    if (!verb && parts.size() > 2 && (verb = findVerb(parts[1] + " " + parts[2]))) firstArg = 3;
    if (!verb) {
        error = parts.size() > 1 ? "unknown verb '" + parts[1] + "'" : "missing verb";
        return false;
    }
    event.frame = static_cast<long>(frame);
    event.verb = verb;
    return parseArgs(*verb, std::vector<std::string>(parts.begin() + firstArg, parts.end()), event.args, error);
}

// "tapimage NAME 2" as the line gave it, for messages.
std::string eventText(const ScriptEvent& event) {
    std::string text = event.verb->name;
    for (float number : event.args.numbers) {
        // A stream writes 240 as "240", where std::to_string would give "240.000000".
        std::ostringstream word;
        word << ' ' << number;
        text += word.str();
    }
    if (event.verb->named)
        text += " " + event.args.name + (event.args.nth > 1 ? " " + std::to_string(event.args.nth) : "");
    return text;
}

}  // namespace

bool InputScript::parse(const std::string& text, const std::string& source, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    // Skipped lines are counted too, so the number in a message matches the file.
    for (int number = 1; std::getline(lines, line); ++number) {
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        ScriptEvent event{0, nullptr, {}, source + ":" + std::to_string(number)};
        if (!parseLine(line, event, error)) {
            error = event.where + ": " + error;
            return false;
        }
        events_.push_back(std::move(event));
    }
    // Lines may stand in any order of frames, but those of one frame must keep theirs: "10 down"
    // before "10 up" would otherwise be free to swap.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return true;
}

bool InputScript::load(const std::string& path, std::string& error) {
    bool read = false;
    // The flag tells a file that cannot be read from an empty one, which is a valid script with no
    // events.
    const std::string text = engine::FileUtils::getInstance()->getFileData(path, &read);
    if (!read) {
        error = "cannot read script " + path;
        return false;
    }
    return parse(text, path, error);
}

bool InputScript::runFrame(long frame, HostControl& host, std::string& error) {
    // Plays everything due by now, in order, including events of frames that were passed over.
    // next_ moves on before the verb runs, so no event is played twice, even one that fails; a
    // failure leaves the rest of the frame's events unplayed.
    while (next_ < events_.size() && events_[next_].frame <= frame) {
        const ScriptEvent& event = events_[next_++];
        std::string why;
        if (!event.verb->run(host, event.args, why)) {
            error = event.where + ": " + eventText(event) + ": " + why;
            return false;
        }
    }
    return true;
}

}  // namespace host
