/*
 * Hosts Lua: creates a state with all or some of the standard libraries, then runs files and
 * strings in it. Both kinds of run load a chunk onto the Lua stack and pass the load status to one
 * shared step, which calls the chunk or records the error. The manager at the end keeps one engine
 * alive through a counted reference.
 */
#include "engine/script/ScriptEngine.h"

#include <lua.hpp>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

// In Lua 5.1 a library opener has to be called through Lua, with the library's name as its
// argument, rather than as a plain C function.
void openLibrary(lua_State* state, lua_CFunction open, const char* name) {
    lua_pushcfunction(state, open);
    lua_pushstring(state, name);
    lua_call(state, 1, 0);
}

// Leaves `require` with its preload and Lua-file searchers only.
void restrictPackage(lua_State* state) {
    lua_getglobal(state, "package");
    lua_pushstring(state, "");
    lua_setfield(state, -2, "cpath");
    lua_pushnil(state);
    lua_setfield(state, -2, "loadlib");
    lua_getfield(state, -1, "loaders");
    // Clears from the end so the array never gets a hole: with Lua 5.1's four searchers, 4 goes
    // and then 3.
    for (int searcher = static_cast<int>(lua_objlen(state, -1)); searcher > 2; --searcher) {
        lua_pushnil(state);
        lua_rawseti(state, -2, searcher);
    }
    lua_pop(state, 2);
}

}  // namespace

ScriptEngine* ScriptEngine::create(LuaLibraries libraries) {
    lua_State* state = luaL_newstate();
    if (!state) return nullptr;
    if (libraries == LuaLibraries::All) {
        luaL_openlibs(state);
    } else {
        openLibrary(state, luaopen_base, "");
        openLibrary(state, luaopen_package, LUA_LOADLIBNAME);
        openLibrary(state, luaopen_table, LUA_TABLIBNAME);
        openLibrary(state, luaopen_string, LUA_STRLIBNAME);
        openLibrary(state, luaopen_math, LUA_MATHLIBNAME);
        // Has to follow the opening of the package library, whose table it edits.
        restrictPackage(state);
    }
    auto* engine = new ScriptEngine(state);
    engine->autorelease();
    return engine;
}

// Every lua_State pointer handed out by getLuaState is dead after this.
ScriptEngine::~ScriptEngine() { lua_close(state_); }

void ScriptEngine::addSearchPath(const std::string& folder) {
    lua_getglobal(state_, "package");
    if (lua_istable(state_, -1)) {
        lua_getfield(state_, -1, "path");
        const char* current = lua_tostring(state_, -1);
        std::string path = folder;
        if (!path.empty() && path.back() != '/') path += '/';
        // The folder added last is searched first: "scripts" puts "scripts/?.lua;" before the
        // existing path.
        path += "?.lua;";
        path += current ? current : "";
        // Popped only now, because current points into the Lua string that the stack slot keeps
        // alive.
        lua_pop(state_, 1);
        lua_pushstring(state_, path.c_str());
        lua_setfield(state_, -2, "path");
    }
    lua_pop(state_, 1);
}

int ScriptEngine::executeScriptFile(const std::string& path) {
    const std::string found = FileUtils::getInstance()->fullPathForFilename(path);
    return runLoaded(luaL_loadfile(state_, (found.empty() ? path : found).c_str()));
}

int ScriptEngine::executeString(const std::string& code) {
    // The code doubles as its chunk name, so error messages quote its beginning.
    return runLoaded(luaL_loadbuffer(state_, code.data(), code.size(), code.c_str()));
}

int ScriptEngine::runLoaded(int loadStatus) {
    // A failed load left an error message instead of a chunk, so there is nothing to call. Either
    // way one value is taken off the stack, which keeps it level between runs.
    const int status = loadStatus != 0 ? loadStatus : lua_pcall(state_, 0, 0, 0);
    if (status == 0) {
        lastError_.clear();
        return 0;
    }
    // Null when the script raised a table, nil or another value that Lua does not convert to a
    // string.
    const char* message = lua_tostring(state_, -1);
    lastError_ = message ? message : "(error object is not a string)";
    lua_pop(state_, 1);
    logWarning("lua", "%s", lastError_.c_str());
    return status;
}

ScriptEngineManager* ScriptEngineManager::getInstance() {
    // Never destroyed: bindings in the state may refer to objects that exit tears down.
    static ScriptEngineManager* instance = new ScriptEngineManager;
    return instance;
}

void ScriptEngineManager::setScriptEngine(ScriptEngine* engine) { engine_ = RefPtr<ScriptEngine>(engine); }

}  // namespace engine
