#include "AdvertScript.h"

#include <lua.hpp>

#include "LuaBinding.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/script/ScriptEngine.h"

namespace {

// A script runs on the GL thread: one that loops or grows without end would hang or exhaust the
// game, so its run has a budget of instructions and of memory beyond what the state starts with.
constexpr int kInstructionsPerCheck = 10000;
constexpr long kMaxChecks = 2000;  // 20 million instructions, a fraction of a second
constexpr long long kMaxGrowthBytes = 32ll << 20;

struct Budget {
    lua_Alloc allocate;
    void* allocateData;
    long long grown = 0;
    long checks = 0;
};

void* budgetedAllocate(void* data, void* block, size_t oldSize, size_t newSize) {
    auto* budget = static_cast<Budget*>(data);
    const long long growth = static_cast<long long>(newSize) - static_cast<long long>(block ? oldSize : 0);
    if (newSize > 0 && growth > 0 && budget->grown + growth > kMaxGrowthBytes) return nullptr;
    void* result = budget->allocate(budget->allocateData, block, oldSize, newSize);
    if (result || newSize == 0) budget->grown += growth;
    return result;
}

void countInstructions(lua_State* state, lua_Debug*) {
    void* data = nullptr;
    lua_getallocf(state, &data);
    if (++static_cast<Budget*>(data)->checks > kMaxChecks) luaL_error(state, "the script ran too long");
}

// Holds the state to the budget while it lives; the state may outlive the run (it goes with the
// release pool), so the budget is lifted again at the end.
class BudgetedRun {
public:
    explicit BudgetedRun(lua_State* state) : m_state(state) {
        m_budget.allocate = lua_getallocf(state, &m_budget.allocateData);
        lua_setallocf(state, budgetedAllocate, &m_budget);
        lua_sethook(state, countInstructions, LUA_MASKCOUNT, kInstructionsPerCheck);
    }
    ~BudgetedRun() {
        lua_sethook(m_state, nullptr, 0, 0);
        lua_setallocf(m_state, m_budget.allocate, m_budget.allocateData);
    }
    BudgetedRun(const BudgetedRun&) = delete;
    BudgetedRun& operator=(const BudgetedRun&) = delete;

private:
    lua_State* m_state;
    Budget m_budget;
};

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
    const BudgetedRun budget(state);
    return script->executeString(source) == 0;
}
