#include "AdvertScript.h"

#include <lua.hpp>

#include "LuaBinding.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/script/ScriptEngine.h"

namespace {

void clearGlobal(lua_State* state, const char* name) {
    lua_pushnil(state);
    lua_setglobal(state, name);
}

bool report(const std::string& path, const char* problem) {
    engine::logDebug("AdvertManager", "advert script %s: %s", path.c_str(), problem);
    return false;
}

}  // namespace

// The engine's state without system libraries still loads code and files (require, dofile,
// loadstring, all of which take precompiled chunks), so those go too.
bool AdvertScript::run(const std::string& path) {
    bool read = false;
    const std::string source = engine::FileUtils::getInstance()->getFileData(path, &read);
    if (!read) return report(path, "cannot be opened");
    if (!source.empty() && source[0] == LUA_SIGNATURE[0]) return report(path, "is precompiled");

    engine::RefPtr<engine::ScriptEngine> script(engine::ScriptEngine::create(engine::LuaLibraries::WithoutSystem));
    if (!script) return report(path, "no memory for a script state");
    lua_State* state = script->getLuaState();
    for (const char* loader : {"dofile", "loadfile", "load", "loadstring", "require", "module", "package", "getfenv",
                               "setfenv", "newproxy", "collectgarbage", "gcinfo"})
        clearGlobal(state, loader);
    lua_getglobal(state, "string");
    lua_pushnil(state);
    lua_setfield(state, -2, "dump");
    lua_pop(state, 1);
    tolua_game_open(state);
    return script->executeString(source) == 0;
}
