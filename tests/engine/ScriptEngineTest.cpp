/*
 * Runs Lua code through the script engine and checks its results, its error reports, the libraries
 * a state offers and what keeps an installed engine alive. Scripts leave results in Lua globals,
 * which the fixture reads back as text; failures are judged by a nonzero return and lastError().
 * Engines come from create() and are left to the autorelease pool, which the fixture drains after
 * each test. The message box is checked apart, by capturing stderr.
 */
#include <gtest/gtest.h>

#include <string>

#include <lua.hpp>

#include "TempDir.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/MessageBox.h"
#include "engine/script/ScriptEngine.h"

namespace {

using engine::LuaLibraries;
using engine::ScriptEngine;

class Scripts : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::shared().drain(); }

    // The global as text, "nil" when unset.
    static std::string global(ScriptEngine* engine, const char* name) {
        lua_State* state = engine->getLuaState();
        lua_getglobal(state, name);
        // The text is copied before the pop, since Lua guarantees the pointer only while the value
        // is on the stack. Strings and numbers work here; for a table or a boolean lua_tostring
        // gives null, from which a std::string must not be built.
        const std::string value = lua_isnil(state, -1) ? "nil" : lua_tostring(state, -1);
        lua_pop(state, 1);
        return value;
    }
};

TEST_F(Scripts, FilesAndRequiredModulesRunThroughTheSearchPath) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("helper.lua"), "return { answer = 42 }");
    testsupport::writeFile(dir.file("main.lua"), "local helper = require 'helper'\nresult = helper.answer + 1");
    for (LuaLibraries libraries : {LuaLibraries::All, LuaLibraries::WithoutSystem}) {
        ScriptEngine* engine = ScriptEngine::create(libraries);
        engine->addSearchPath(dir.path());
        EXPECT_EQ(engine->executeScriptFile(dir.file("main.lua")), 0) << engine->lastError();
        EXPECT_EQ(global(engine, "result"), "43");
        EXPECT_EQ(engine->executeString("result = result * 2"), 0);
        EXPECT_EQ(global(engine, "result"), "86");
    }

    // A bare name goes through the file utilities' search paths.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The assets root belongs to a shared object, so it is put back for later tests; the EXPECT in
    // between does not return early and so cannot skip that.
    const std::string previousRoot = files->getAssetsRoot();
    files->setAssetsRoot(dir.path());
    ScriptEngine* engine = ScriptEngine::create();
    // The assets root finds main.lua, while this path finds the helper it requires.
    engine->addSearchPath(dir.path());
    EXPECT_EQ(engine->executeScriptFile("main.lua"), 0) << engine->lastError();
    files->setAssetsRoot(previousRoot);
}

TEST_F(Scripts, ErrorsAreReportedAndTheStateStaysUsable) {
    struct Case {
        std::string code;
        std::string reported;
    };
    const Case cases[] = {
        {"x = = 1", "unexpected symbol"},
        {"error('boom')", "boom"},
        {"missing_function()", "attempt to call global 'missing_function'"},
        {"error({})", "(error object is not a string)"},
    };
    ScriptEngine* engine = ScriptEngine::create();
    for (const Case& c : cases) {
        EXPECT_NE(engine->executeString(c.code), 0) << c.code;
        EXPECT_NE(engine->lastError().find(c.reported), std::string::npos) << engine->lastError();
        // A failed run must leave no message behind on the Lua stack, or repeated errors would
        // make it grow.
        EXPECT_EQ(lua_gettop(engine->getLuaState()), 0) << c.code;
    }
    EXPECT_NE(engine->executeScriptFile("/nonexistent/script.lua"), 0);
    EXPECT_NE(engine->lastError().find("cannot open"), std::string::npos) << engine->lastError();
    EXPECT_EQ(engine->executeString("ok = 1"), 0);
    EXPECT_EQ(engine->lastError(), "");
    EXPECT_EQ(global(engine, "ok"), "1");
}

TEST_F(Scripts, AStateWithoutSystemLibrariesCannotReachTheSystem) {
    ScriptEngine* engine = ScriptEngine::create(LuaLibraries::WithoutSystem);
    for (const char* name : {"os", "io", "debug"}) EXPECT_EQ(global(engine, name), "nil") << name;
    EXPECT_EQ(engine->executeString("assert(package.loadlib == nil)"), 0) << engine->lastError();
    EXPECT_EQ(engine->executeString("assert(string.rep('a', 2) == 'aa' and math.floor(1.5) == 1 and table.concat)"), 0)
        << engine->lastError();
    // Only Lua files are searched: no shared library is tried.
    EXPECT_NE(engine->executeString("require 'socket.core'"), 0);
    // require lists the files it tried in its error, so a shared library looked for would show up
    // there by its ending.
    EXPECT_EQ(engine->lastError().find(".so'"), std::string::npos) << engine->lastError();

    // A full state made beside the restricted one still has these functions, so the choice applies
    // per state.
    ScriptEngine* full = ScriptEngine::create();
    EXPECT_EQ(full->executeString("assert(os.time and io.open and package.loadlib)"), 0) << full->lastError();
}

TEST_F(Scripts, TheManagerHoldsTheInstalledEngine) {
    auto* manager = engine::ScriptEngineManager::getInstance();
    ScriptEngine* first = ScriptEngine::create();
    manager->setScriptEngine(first);
    // Draining drops the pool's reference; the engine still answers afterwards because the manager
    // holds one of its own.
    engine::AutoreleasePool::shared().drain();
    EXPECT_EQ(manager->getScriptEngine(), first);
    EXPECT_EQ(first->executeString("alive = true"), 0);
    ScriptEngine* second = ScriptEngine::create();
    manager->setScriptEngine(second);
    EXPECT_EQ(manager->getScriptEngine(), second);
    manager->removeScriptEngine();
    EXPECT_EQ(manager->getScriptEngine(), nullptr);
}

TEST(MessageBox, WithoutAWindowItGoesToStderr) {
    engine::setMessageBoxWindowed(false);
    testing::internal::CaptureStderr();
    engine::MessageBox("资源管理器启动失败", "错误");
    // The message comes first in the call but the title first in the output.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "错误: 资源管理器启动失败\n");
}

}  // namespace
