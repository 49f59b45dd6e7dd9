/*
 * Converts between Json::Value and the server's text with jsoncpp's builder classes; a reply keeps
 * its defaults for whatever is missing or has the wrong type.
 */
#include "ServerJson.h"

#include <memory>

std::string ServerJson::write(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "   ";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value) + "\n";
}

ServerJson::Reply ServerJson::readReply(const std::string& text) {
    Reply reply;
    reply.empty = text.empty();
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    // The isObject test must precede the lookups below, because jsoncpp raises an error for a
    // lookup by name on an array such as [1].
    if (reply.empty || !reader->parse(text.data(), text.data() + text.size(), &root, &errors) || !root.isObject())
        return reply;
    reply.valid = true;
    if (root["code"].isInt()) reply.code = root["code"].asInt();
    if (root["res"].isObject()) reply.res = root["res"];
    reply.msg = textMember(root, "msg");
    return reply;
}
