#pragma once
// The checks' findings over a run: each violation with its frame, what broke and the last
// inputs before it, reported as "violations" in the state report (always a list, empty on a
// clean run). One finding per check and kind is kept, so a broken rule that holds broken
// does not flood the report; the count says how often it was seen.
#include <json/value.h>

#include <deque>
#include <string>

namespace host {

class ViolationLog {
public:
    // Registers "violations" with the state report.
    ViolationLog();

    // An input as it was sent ("tap 120 400"); the last few go with each violation.
    void noteInput(long frame, const std::string& input);
    // `check` names the rule ("saves agree"); `what` says what was seen.
    void add(long frame, const std::string& check, const std::string& what);
    bool empty() const { return list_.empty(); }
    const Json::Value& list() const { return list_; }

private:
    static constexpr size_t kInputsKept = 12;
    std::deque<std::string> inputs_;
    Json::Value list_{Json::arrayValue};
};

}  // namespace host
