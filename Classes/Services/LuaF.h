#pragma once
#include <string>

#include "engine/scene/Node.h"

// The game's one function lent to scripts, which call LuaF:curlWeb(url) on the class table;
// no instance is ever made.
class LuaF : public engine::Node {
public:
    // Asks the Java side to open the URL.
    static void curlWeb(const std::string& url);

protected:
    LuaF() = default;
    ~LuaF() override = default;
};
