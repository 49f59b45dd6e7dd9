/*
 * Gathers violations for the state report, merging repeats by check name. The constructor
 * registers a provider that captures this object, so the log must outlive the last collection.
 */
#include "ViolationLog.h"

#include "StateReport.h"
#include "engine/base/Log.h"

namespace host {

ViolationLog::ViolationLog() {
    StateReport::shared().add("violations", [this] { return list_; });
}

void ViolationLog::noteInput(long frame, const std::string& input) {
    inputs_.push_back(std::to_string(frame) + " " + input);
    if (inputs_.size() > kInputsKept) inputs_.pop_front();
}

void ViolationLog::add(long frame, const std::string& check, const std::string& what) {
    for (Json::Value& seen : list_)
        if (seen["check"].asString() == check) {
            // A repeat only raises the count; the frame, text and inputs stay those of the first
            // sighting, even when the new text differs.
            seen["count"] = seen["count"].asInt() + 1;
            return;
        }
    engine::logWarning("monkey", "frame %ld: %s: %s", frame, check.c_str(), what.c_str());
    Json::Value entry(Json::objectValue);
    entry["frame"] = static_cast<Json::Int64>(frame);
    entry["check"] = check;
    entry["what"] = what;
    entry["count"] = 1;
    entry["inputs"] = Json::Value(Json::arrayValue);
    for (const std::string& input : inputs_) entry["inputs"].append(input);
    list_.append(entry);
}

}  // namespace host
