#include "InputScript.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "HostControl.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Utf8.h"

namespace host {

using Phase = engine::TouchDispatcher::Phase;

namespace {
engine::Vec2 point(const std::vector<float>& args) { return {args[0], args[1]}; }
}  // namespace

const std::vector<ScriptVerb>& scriptVerbs() {
    static const std::vector<ScriptVerb> table = {
        {"down", 2, [](HostControl& h, const std::vector<float>& a) { h.touch(Phase::Began, point(a)); }},
        {"move", 2, [](HostControl& h, const std::vector<float>& a) { h.touch(Phase::Moved, point(a)); }},
        {"up", 2, [](HostControl& h, const std::vector<float>& a) { h.touch(Phase::Ended, point(a)); }},
        {"tap", 2,
         [](HostControl& h, const std::vector<float>& a) {
             h.touch(Phase::Began, point(a));
             h.touch(Phase::Ended, point(a));
         }},
        {"back", 0, [](HostControl& h, const std::vector<float>&) { h.back(); }},
        {"background", 0, [](HostControl& h, const std::vector<float>&) { h.background(); }},
        {"foreground", 0, [](HostControl& h, const std::vector<float>&) { h.foreground(); }},
        {"glreset", 0, [](HostControl& h, const std::vector<float>&) { h.glReset(); }},
        {"pay ok", 0, [](HostControl& h, const std::vector<float>&) { h.answerPayment(true); }},
        {"pay cancel", 0, [](HostControl& h, const std::vector<float>&) { h.answerPayment(false); }},
        // "char N" types the character of code point N (a code point that is none types nothing).
        {"char", 1,
         [](HostControl& h, const std::vector<float>& a) {
             if (a[0] >= 1 && a[0] <= 0x10FFFF && a[0] == static_cast<float>(static_cast<char32_t>(a[0]))) {
                 const std::string text = engine::encodeUtf8(static_cast<char32_t>(a[0]));
                 if (!text.empty()) h.typeText(text);
             }
         }},
        {"key return", 0, [](HostControl& h, const std::vector<float>&) { h.typeText("\n"); }},
        {"key backspace", 0, [](HostControl& h, const std::vector<float>&) { h.deleteBackward(); }},
    };
    return table;
}

namespace {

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

}  // namespace

bool InputScript::parse(const std::string& text, const std::string& source, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::vector<std::string> parts;
        for (std::string word; words >> word;) parts.push_back(word);
        if (parts.empty() || parts[0][0] == '#') continue;
        const std::string where = source + ":" + std::to_string(number) + ": ";
        double frame = 0;
        if (!parseNumber(parts[0], frame) || frame < 0 || frame != std::floor(frame) || frame > 1e12) {
            error = where + "expected a frame number, got '" + parts[0] + "'";
            return false;
        }
        // A verb is one word, or two ("pay ok").
        size_t firstArg = 2;
        const ScriptVerb* verb = parts.size() > 1 ? findVerb(parts[1]) : nullptr;
        if (!verb && parts.size() > 2 && (verb = findVerb(parts[1] + " " + parts[2]))) firstArg = 3;
        if (!verb) {
            error = where + (parts.size() > 1 ? "unknown verb '" + parts[1] + "'" : "missing verb");
            return false;
        }
        if (parts.size() - firstArg != static_cast<size_t>(verb->arity)) {
            error = where + "'" + verb->name + "' takes " + std::to_string(verb->arity) + " numbers";
            return false;
        }
        ScriptEvent event{static_cast<long>(frame), verb, {}};
        for (size_t i = firstArg; i < parts.size(); ++i) {
            double value = 0;
            if (!parseNumber(parts[i], value)) {
                error = where + "expected a number, got '" + parts[i] + "'";
                return false;
            }
            event.args.push_back(static_cast<float>(value));
        }
        events_.push_back(std::move(event));
    }
    std::stable_sort(events_.begin(), events_.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return true;
}

bool InputScript::load(const std::string& path, std::string& error) {
    bool read = false;
    const std::string text = engine::FileUtils::getInstance()->getFileData(path, &read);
    if (!read) {
        error = "cannot read script " + path;
        return false;
    }
    return parse(text, path, error);
}

void InputScript::runFrame(long frame, HostControl& host) {
    while (next_ < events_.size() && events_[next_].frame <= frame) {
        const ScriptEvent& event = events_[next_++];
        event.verb->run(host, event.args);
    }
}

}  // namespace host
