#pragma once
#include <string>

#include "engine/base/Ref.h"

struct lua_State;

namespace engine {

// The standard libraries a new Lua state opens. WithoutSystem is for scripts from
// outside: no os, io or debug, and `require` finds Lua files only (no C modules, no
// package.loadlib), so nothing reaches the system through a native library.
enum class LuaLibraries { All, WithoutSystem };

// The Lua 5.1 script host: one lua_State, a search path for `require`, and runs of files
// and strings. A failing script is reported on stderr and in lastError(); it never throws
// and leaves the state usable.
class ScriptEngine : public Ref {
public:
    static ScriptEngine* create(LuaLibraries libraries = LuaLibraries::All);
    ~ScriptEngine() override;

    lua_State* getLuaState() const { return state_; }
    // Puts folder/?.lua in front of package.path.
    void addSearchPath(const std::string& folder);
    // A name the file utilities resolve, or a path as it stands. 0 when the script ran.
    int executeScriptFile(const std::string& path);
    int executeString(const std::string& code);
    const std::string& lastError() const { return lastError_; }

private:
    explicit ScriptEngine(lua_State* state) : state_(state) {}
    // Runs the chunk that a load left on the stack, or reports the load's error.
    int runLoaded(int loadStatus);

    lua_State* state_;
    std::string lastError_;
};

// Holds the script engine the application installed (one reference).
class ScriptEngineManager {
public:
    static ScriptEngineManager* getInstance();

    void setScriptEngine(ScriptEngine* engine);
    ScriptEngine* getScriptEngine() const { return engine_.get(); }
    void removeScriptEngine() { engine_ = nullptr; }

private:
    ScriptEngineManager() = default;

    RefPtr<ScriptEngine> engine_;
};

}  // namespace engine
