// The script binding against a real JVM: a script's LuaF:curlWeb reaches the Java side.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <memory>

#include "JavaDoubles.h"
#include "JniHelper.h"
#include "JvmFixture.h"
#include "LuaBinding.h"

namespace {

// Every test gets its own Lua state with the game's binding registered, runs small chunks in it
// and reads from the Java doubles which URLs were opened. A chunk that fails answers its error
// text through run, so success is an empty string and a wrong call can be told by its message.
// TearDown also requires that the bridge raised no JNI warnings.
class LuaBinding : public ::testing::Test {
protected:
    void SetUp() override {
        setJavaVM(testsupport::startJvm(testsupport::javaDoublesClassPath()));
        testsupport::takeJavaCalls();
        luaL_openlibs(state.get());
        EXPECT_EQ(tolua_game_open(state.get()), 1);
    }
    void TearDown() override { EXPECT_EQ(testsupport::takeJniWarnings(), std::vector<std::string>{}); }

    // Runs the chunk; answers "" when it ran, else the error text.
    std::string run(const std::string& chunk) {
        if (luaL_dostring(state.get(), chunk.c_str()) == 0) return "";
        // The error text belongs to Lua and may be collected once it leaves the stack, so it is
        // copied before the pop.
        std::string error = lua_tostring(state.get(), -1);
        lua_pop(state.get(), 1);
        return error;
    }

    // lua_close is the deleter, so the state is closed even when a test stops early.
    std::unique_ptr<lua_State, decltype(&lua_close)> state{luaL_newstate(), &lua_close};
};

TEST_F(LuaBinding, CurlWebInMethodFormOpensTheUrlThroughJava) {
    EXPECT_EQ(run("LuaF:curlWeb('https://example.org/a?b=1')"), "");
    // Lua converts numbers to strings where text is wanted, so 42 is accepted and arrives as "42".
    EXPECT_EQ(run("LuaF:curlWeb(42)"), "");
    EXPECT_EQ(testsupport::takeJavaCalls(),
              (std::vector<std::string>{"jumpToURL:https://example.org/a?b=1", "jumpToURL:42"}));
}

TEST_F(LuaBinding, WrongArgumentsRaiseTheBindingsErrorAndOpenNothing) {
    // In order: a dot call that puts the URL where the object belongs, one argument too many, a
    // table as the URL, and the object without a URL.
    for (const char* chunk : {"LuaF.curlWeb('https://example.org')", "LuaF:curlWeb('https://example.org', 2)",
                              "LuaF:curlWeb({})", "LuaF.curlWeb(LuaF)"})
        EXPECT_NE(run(chunk).find("error in function 'curlWeb'."), std::string::npos) << chunk;
    EXPECT_EQ(testsupport::takeJavaCalls(), std::vector<std::string>{});
}

TEST_F(LuaBinding, ModuleOpenerRegistersTheSameClass) {
    // The fixture's state is already registered, so a second, fresh one is needed to show that
    // this opener works alone.
    std::unique_ptr<lua_State, decltype(&lua_close)> other{luaL_newstate(), &lua_close};
    luaL_openlibs(other.get());
    EXPECT_EQ(luaopen_game(other.get()), 1);
    EXPECT_EQ(luaL_dostring(other.get(), "LuaF:curlWeb('http://x/')"), 0);
    EXPECT_EQ(testsupport::takeJavaCalls(), std::vector<std::string>{"jumpToURL:http://x/"});
}

}  // namespace
