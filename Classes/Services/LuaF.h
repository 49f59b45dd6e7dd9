#pragma once
#include <string>

// The game's one function lent to scripts: scripts call LuaF:curlWeb(url) on the class table;
// no instance is ever made.
class LuaF {
public:
    LuaF() = delete;
    // Asks the Java side to open the URL.
    static void curlWeb(const std::string& url);
};
