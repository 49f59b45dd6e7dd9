/*
 * Builds the run's JSON report from registered callbacks and writes it as one indented file.
 * Providers run only at collection, so whatever they capture must still be alive then.
 */
#include "StateReport.h"

#include <json/writer.h>

#include <fstream>

namespace host {

StateReport& StateReport::shared() {
    static StateReport report;
    return report;
}

void StateReport::add(const std::string& name, std::function<Json::Value()> provider) {
    providers_[name] = std::move(provider);
}

Json::Value StateReport::collect() const {
    Json::Value root(Json::objectValue);
    for (const auto& [name, provider] : providers_) root[name] = provider();
    return root;
}

bool StateReport::write(const std::string& path, std::string& error) const {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "  ";
    // Built before the file is opened, so a provider that throws leaves an earlier report
    // untouched.
    const std::string text = Json::writeString(builder, collect()) + "\n";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so the test below also catches a write that fails late, as on a
    // full disk.
    out.close();
    if (!out) {
        error = "cannot write the state file " + path;
        return false;
    }
    return true;
}

}  // namespace host
