#include "LuaBinding.h"

#include <tolua++.h>

#include "LuaF.h"

namespace {

// LuaF:curlWeb(url): the class table first, then the URL (a number counts as its text).
int tolua_game_LuaF_curlWeb00(lua_State* state) {
    tolua_Error error;
    if (!tolua_isusertable(state, 1, "LuaF", 0, &error) || !tolua_iscppstring(state, 2, 0, &error) ||
        !tolua_isnoobj(state, 3, &error)) {
        tolua_error(state, "#ferror in function 'curlWeb'.", &error);
        return 0;
    }
    LuaF::curlWeb(tolua_tocppstring(state, 2, nullptr));
    return 0;
}

}  // namespace

// "Node" is the engine's node type, the base that script class derives from.
int tolua_game_open(lua_State* state) {
    tolua_open(state);
    tolua_usertype(state, "Node");
    tolua_usertype(state, "LuaF");
    tolua_module(state, nullptr, 0);
    tolua_beginmodule(state, nullptr);
    tolua_cclass(state, "LuaF", "LuaF", "Node", nullptr);
    tolua_beginmodule(state, "LuaF");
    tolua_function(state, "curlWeb", tolua_game_LuaF_curlWeb00);
    tolua_endmodule(state);
    tolua_endmodule(state);
    return 1;
}

extern "C" int luaopen_game(lua_State* state) { return tolua_game_open(state); }
