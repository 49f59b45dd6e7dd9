#pragma once
#include <json/value.h>

#include <functional>
#include <map>
#include <string>

namespace host {

// The JSON report of a run: one member per registered provider, asked at the end. Later code
// adds its own members with add(); a name registered again replaces the provider.
class StateReport {
public:
    static StateReport& shared();

    void add(const std::string& name, std::function<Json::Value()> provider);
    Json::Value collect() const;
    // False, with a one-line `error`, when the file cannot be written.
    bool write(const std::string& path, std::string& error) const;

private:
    std::map<std::string, std::function<Json::Value()>> providers_;
};

}  // namespace host
