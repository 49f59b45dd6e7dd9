#pragma once
#include <json/value.h>

#include <string>

// The JSON texts kept in the save files: one compact line (members in byte order of their
// names) ending in a line feed; "null" for an empty list.
std::string compactJson(const Json::Value& value);
// The elements of a JSON array text; nothing for a text that is not an array.
Json::Value parseJsonArray(const std::string& text);
// A member read as its type expects: a missing or wrongly typed member, or any member of a
// value that is no object, reads as 0 or "".
int intMember(const Json::Value& object, const char* name);
std::string textMember(const Json::Value& object, const char* name);
