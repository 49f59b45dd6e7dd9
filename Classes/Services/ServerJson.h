#pragma once
#include <json/json.h>

#include "JsonText.h"

#include <string>

// The game server's JSON, both ways. Requests go out in the styled layout: "{", one member per
// line in ascending byte order of the keys, indented by three spaces as "key" : value, commas
// between members, "}" and a final newline; text is escaped as JSON requires and UTF-8 (and
// "/") goes unchanged. Replies are objects with "code" (0 is success), "res" and "msg"; their
// members are read with intMember and textMember.
class ServerJson {
public:
    static std::string write(const Json::Value& value);

    struct Reply {
        bool empty = true;                   // no reply text at all
        bool valid = false;                  // a JSON object
        int code = -1;                       // "code" when it is an integer, else -1
        Json::Value res{Json::objectValue};  // "res" when it is an object, else empty
        std::string msg;                     // "msg" when it is a text
    };
    static Reply readReply(const std::string& text);
};
