/*
 * Each test writes a Lua script to a temporary file, runs it with AdvertScript::run and judges it
 * by the boolean that comes back. A failed assert inside a script raises a Lua error, so the
 * scripts can check their own environment and report through that same boolean. The fixture drains
 * the shared release pool after each test.
 */
#include <gtest/gtest.h>

#include "AdvertScript.h"
#include "TempDir.h"
#include "engine/base/AutoreleasePool.h"

namespace {

bool runScript(const std::string& source) {
    // The folder must outlive the run, so dir stays in scope until run has returned.
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("advert.lua"), source);
    return AdvertScript::run(dir.file("advert.lua"));
}

// The script's engine goes with the frame's release pool.
class AdvertScriptTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::shared().drain(); }
};

TEST_F(AdvertScriptTest, ScriptsGetTheBindingAndPureLibrariesButNoWayOut) {
    EXPECT_TRUE(runScript(R"(
        assert(type(LuaF) == "table" and type(LuaF.curlWeb) == "function")
        assert(string.format("%d", 3) == "3" and table.concat({1, 2}) == "12" and math.floor(1.5) == 1)
        for _, name in ipairs({"os", "io", "package", "debug", "require", "module", "dofile", "loadfile",
                               "load", "loadstring", "getfenv", "setfenv", "newproxy", "collectgarbage"}) do
            assert(_G[name] == nil, name)
        end
        assert(string.dump == nil)
    )"));
}

TEST_F(AdvertScriptTest, ErrorsMissingFilesAndPrecompiledChunksFail) {
    EXPECT_FALSE(runScript("error('advert broke')"));
    EXPECT_FALSE(runScript("this is not lua"));
    // Lua recognises a precompiled chunk by its leading escape byte.
    EXPECT_FALSE(runScript("\x1bLuaQ\x00\x01\x04\x08\x04\x08\x00"));
    EXPECT_FALSE(AdvertScript::run("/nonexistent/advert.lua"));
}

// A script that never ends or grows without end is stopped; the next one runs as usual.
TEST_F(AdvertScriptTest, EndlessAndGreedyScriptsAreStopped) {
    // The tail call in the last script reuses its stack frame, so it spins forever instead of
    // overflowing the stack.
    for (const char* greedy :
         {"while true do end", "local s = 'x' while true do s = s .. s end", "return string.rep('x', 2 ^ 30)",
          "local t = {} for i = 1, 1e9 do t[i] = i end", "local function f() return f() end f()"}) {
        SCOPED_TRACE(greedy);
        EXPECT_FALSE(runScript(greedy));
    }
    // Two characters repeated 1000000 times give the 2000000 asserted, so moderate memory use and
    // looping must still pass.
    EXPECT_TRUE(runScript("local s = string.rep('ab', 1000000) for i = 1, 100000 do end assert(#s == 2000000)"));
}

}  // namespace
