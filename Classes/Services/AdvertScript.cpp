#include "AdvertScript.h"

#include <lua.hpp>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

#include "LuaBinding.h"

namespace {

void openLibrary(lua_State* state, lua_CFunction opener) {
    lua_pushcfunction(state, opener);
    lua_call(state, 0, 0);
}

void clearGlobal(lua_State* state, const char* name) {
    lua_pushnil(state);
    lua_setglobal(state, name);
}

bool report(const std::string& path, const char* problem) {
    std::fprintf(stderr, "advert script %s: %s\n", path.c_str(), problem);
    return false;
}

}  // namespace

bool AdvertScript::run(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return report(path, "cannot be opened");
    std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!source.empty() && source[0] == LUA_SIGNATURE[0]) return report(path, "is precompiled");

    std::unique_ptr<lua_State, decltype(&lua_close)> owner(luaL_newstate(), &lua_close);
    lua_State* state = owner.get();
    if (!state) return report(path, "no memory for a script state");
    openLibrary(state, luaopen_base);
    openLibrary(state, luaopen_string);
    openLibrary(state, luaopen_table);
    openLibrary(state, luaopen_math);
    for (const char* loader : {"dofile", "loadfile", "load", "loadstring", "require", "module", "getfenv", "setfenv",
                               "newproxy", "collectgarbage", "gcinfo"})
        clearGlobal(state, loader);
    lua_getglobal(state, "string");
    lua_pushnil(state);
    lua_setfield(state, -2, "dump");
    lua_pop(state, 1);
    tolua_game_open(state);

    if (luaL_loadbuffer(state, source.data(), source.size(), "@advert.lua") != 0 || lua_pcall(state, 0, 0, 0) != 0)
        return report(path, lua_tostring(state, -1));
    return true;
}
