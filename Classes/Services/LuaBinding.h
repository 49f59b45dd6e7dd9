#pragma once

struct lua_State;

// Registers the script class "LuaF" with its function "curlWeb" in the state; answers 1.
int tolua_game_open(lua_State* state);
// The module opener of the same binding.
extern "C" int luaopen_game(lua_State* state);
