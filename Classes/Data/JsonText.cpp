/*
 * Turns Json::Value trees into one-line texts and back, and reads single members with a default.
 * The readers build on findMember, which answers null for an absent name or a value that is no
 * object.
 */
#include "JsonText.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

std::string compactJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value) + "\n";
}

Json::Value parseJsonArray(const std::string& text) {
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    // The "null" that compactJson writes for a null value parses well but is no array, so it also
    // ends here.
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors) || !root.isArray()) {
        return Json::Value(Json::arrayValue);
    }
    return root;
}

namespace {

const Json::Value* findMember(const Json::Value& object, const char* name) {
    return object.isObject() ? object.find(name, name + std::char_traits<char>::length(name)) : nullptr;
}

}  // namespace

int intMember(const Json::Value& object, const char* name) {
    const Json::Value* member = findMember(object, name);
    // isInt is false for a number outside the int range, so asInt cannot throw.
    return member && member->isInt() ? member->asInt() : 0;
}

std::string textMember(const Json::Value& object, const char* name) {
    const Json::Value* member = findMember(object, name);
    return member && member->isString() ? member->asString() : "";
}
