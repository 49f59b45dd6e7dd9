/*
 * Checks the command line parser and the input script parser inside the test process, without
 * starting the game. Option tests go through parse, which fills a HostOptions or an error text.
 * Script tests first parse a text and then call runFrame with a Recording in place of the real
 * host; it turns every call into a string, so that both the events and their order can be compared
 * as one list. Errors are held to a single line, and script errors name the file and line.
 */
#include <gtest/gtest.h>

#include "HostControl.h"
#include "HostOptions.h"
#include "InputScript.h"

using namespace host;

namespace {
// The arguments are taken by value because the program's name is put in front of them, as argv[0]
// is in a real command line.
bool parse(std::vector<const char*> args, HostOptions& options, std::string& error) {
    args.insert(args.begin(), "game");
    return parseOptions(static_cast<int>(args.size()), args.data(), options, error);
}
}  // namespace

TEST(HostOptions, ReadsEveryOption) {
    HostOptions options;
    std::string error;
    ASSERT_TRUE(parse({"--headless",
                       "--frames",
                       "56",
                       "--script",
                       "s.txt",
                       "--assets",
                       "pack",
                       "--data-dir",
                       "data",
                       "--seed",
                       "-7",
                       "--state",
                       "s.json",
                       "--screenshot",
                       "59:out.png",
                       "--screenshot",
                       "0:a:b.png",
                       "--server",
                       "http://127.0.0.1:8080",
                       "--monkey",
                       "12",
                       "--no-java"},
                      options, error))
        << error;
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 56);
    EXPECT_EQ(options.script, "s.txt");
    EXPECT_EQ(options.assets, "pack");
    EXPECT_EQ(options.dataDir, "data");
    // A seed may be negative, while a negative frame count is refused further down.
    EXPECT_EQ(options.seed, -7);
    EXPECT_EQ(options.state, "s.json");
    // The option may be repeated, and the pictures keep the order in which they were given.
    ASSERT_EQ(options.screenshots.size(), 2u);
    EXPECT_EQ(options.screenshots[0].frame, 59);
    EXPECT_EQ(options.screenshots[0].file, "out.png");
    // Only the first colon splits frame from file: "0:a:b.png" is frame 0 and the file "a:b.png".
    EXPECT_EQ(options.screenshots[1].file, "a:b.png");
    // The address was given without a slash at its end; the parser adds it.
    EXPECT_EQ(options.server, "http://127.0.0.1:8080/");
    EXPECT_TRUE(options.noJava);
    EXPECT_EQ(options.monkey, 12);
}

TEST(HostOptions, StartsInTheHostsOwnScenesOrAnyGameSceneReachedFromTheHall) {
    for (const char* scene : {"demo", "gallery", "3", "5", "6", "7", "8", "9", "11", "13"}) {
        HostOptions options;
        std::string error;
        EXPECT_TRUE(parse({"--start-scene", scene}, options, error)) << scene << ": " << error;
        // The scene is kept as the text that was given, numbers too, since "demo" and "gallery"
        // have no number here.
        EXPECT_EQ(options.startScene, scene);
    }
}

TEST(HostOptions, RefusesMalformedCommandLinesWithOneLine) {
    const std::vector<std::vector<const char*>> bad = {
        {"--window"},
        {"headless"},
        {"--frames"},
        {"--frames", "-1"},
        {"--frames", "5x"},
        {"--frames", ""},
        {"--seed", "1.5"},
        {"--seed", "99999999999999999999999"},
        {"--state", ""},
        {"--screenshot", "out.png"},
        {"--screenshot", "-1:out.png"},
        {"--screenshot", "5:"},
        {"--screenshot", ":x.png"},
        {"--screenshot", "5:out.png"},  // a window cannot be read back: it needs --headless
        {"--server", ""},
        {"--server", "ftp://x/"},
        {"--server", "127.0.0.1:80"},
        {"--server", "http://"},
        // Scenes the game has but cannot start in, ids of no scene, and no number at all.
        {"--start-scene", "1"},
        {"--start-scene", "2"},
        {"--start-scene", "4"},
        {"--start-scene", "10"},
        {"--start-scene", "12"},
        {"--start-scene", "14"},
        {"--start-scene", "-3"},
        {"--start-scene", "3x"},
        {"--start-scene", ""},
        {"--start-scene", "battle"},
        {"--monkey", "x", "--headless", "--data-dir", "d"},
        {"--monkey", "1", "--data-dir", "d"},  // nobody answers a window's dialogs
        {"--monkey", "1", "--headless"},       // random play only on a save folder named for it
    };
    // Options and error are new for each case, so an error left by one case cannot pass for the
    // next one's.
    for (const auto& args : bad) {
        HostOptions options;
        std::string error;
        EXPECT_FALSE(parse(args, options, error)) << args[0];
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

namespace {
// Keeps the calls in the order they came, one string each. Payments, typed text and backspace land
// in the same list as touches, so a test can see how they interleave.
struct Recording : HostControl {
    std::vector<std::string> calls;
    void touch(engine::TouchDispatcher::Phase phase, const engine::Vec2& p) override {
        // The phase is written as its number: the tests below expect 0 for down, 1 for move and 2
        // for up. Coordinates lose their fraction, so a tap at 1.5 2 reads "touch0@1,2".
        calls.push_back("touch" + std::to_string(static_cast<int>(phase)) + "@" + std::to_string(int(p.x)) + "," +
                        std::to_string(int(p.y)));
    }
    // Finds nothing but the names in `shown`.
    bool tapNode(const engine::NodeQuery& query, int nth, std::string& why) override {
        // Recorded before the answer is known, so a search that fails is in the list as well.
        calls.push_back("tapNode " + query.description() + " #" + std::to_string(nth));
        if (query.description() == shown) return true;
        why = "not shown";
        return false;
    }
    // The full description of the one node that can be found, such as "image here", with the kind
    // in front. Left empty, it matches no image or text query; the count plays no part.
    std::string shown;
    void back() override { calls.push_back("back"); }
    void background() override { calls.push_back("background"); }
    void foreground() override { calls.push_back("foreground"); }
    void glReset() override { calls.push_back("glreset"); }
    void answerPayment(bool paid) override { calls.push_back(paid ? "pay ok" : "pay cancel"); }
    void typeText(const std::string& text) override { calls.push_back("type " + text); }
    void deleteBackward() override { calls.push_back("backspace"); }
};
}  // namespace

// The lines are out of frame order on purpose: "3 back" stands before "0 down". Events are ordered
// by frame, and those of the same frame keep their order in the file, so back comes before the tap
// of frame 3.
TEST(InputScript, RunsEachFramesEventsInFileOrderBeforeThatFrame) {
    InputScript script;
    std::string error;
    // Comments may fill a line, be indented, or follow an event after a space or a tab; blank
    // lines and spaces around an event do not matter.
    ASSERT_TRUE(script.parse(
        "# a comment\n  # an indented one\n\n3 back # and a trailing one\n0 down 10 20\n3 tap 1.5 2\t#tight\n  1 move 30 40 \n2 up 30 40\n"
        "4 background\n4 foreground\n5 glreset\n5 pay ok\n5 pay cancel\n"
        "6 char 49\n6 char 20320\n6 char 55296\n6 char 1.5\n6 key backspace\n6 key return\n",
        "s.txt", error))
        << error;
    Recording host;
    ASSERT_TRUE(script.runFrame(0, host, error));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"touch0@10,20"}));
    // Frames 1 to 4 were never asked for. Their events are not lost: the call for frame 5 first
    // runs all that is still due, then its own.
    ASSERT_TRUE(script.runFrame(5, host, error));
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"touch0@10,20", "touch1@30,40", "touch2@30,40", "back", "touch0@1,2",
                                        "touch2@1,2", "background", "foreground", "glreset", "pay ok", "pay cancel"}));
    // The list is emptied so that the next comparison holds frame 6 alone.
    host.calls.clear();
    ASSERT_TRUE(script.runFrame(6, host, error));  // a surrogate and a fraction type nothing
    // Character codes arrive as UTF-8: 49 is the digit 1, and 20320 (hex 4F60) becomes the three
    // bytes e4 bd a0. The return key is typed as a newline, while backspace has a call of its own.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"type 1", "type \xe4\xbd\xa0", "backspace", "type \n"}));
}

TEST(InputScript, NodeVerbsTakeAWordOrAQuotedTextAndAnOptionalCount) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(
        script.parse("0 tapimage shop_btn_buy\n0 tapimage pet_chuzhan_+ 3\n0 taptext 开始\n"
                     "0 taptext \"开 始\" 2\n0 taptext \"say \\\"hi\\\" \\\\ bye\"\n0 taptext \"\"\n"
                     "0\ttaptext\t\"a\tb\"\t1\r\n",
                     "s.txt", error))
        << error;
    // Every node is found, so no line stops the script and all seven queries reach the list.
    struct AllFound : Recording {
        bool tapNode(const engine::NodeQuery& query, int nth, std::string&) override {
            calls.push_back(query.description() + " #" + std::to_string(nth));
            return true;
        }
    } found;
    ASSERT_TRUE(script.runFrame(0, found, error)) << error;
    // The description puts quotes around the text but does not escape it again, so the inner
    // quotes and the backslash show as they are.
    EXPECT_EQ(found.calls,
              (std::vector<std::string>{"image shop_btn_buy #1", "image pet_chuzhan_+ #3", "text \"开始\" #1",
                                        "text \"开 始\" #2", "text \"say \"hi\" \\ bye\" #1", "text \"\" #1",
                                        "text \"a\tb\" #1"}));
}

TEST(InputScript, ANodeThatIsNotShownFailsTheRunNamingTheLineAndStopsTheScript) {
    InputScript script;
    std::string error;
    // The second line fails in frame 2. One back follows in the same frame and one in the next, to
    // show that neither is run.
    ASSERT_TRUE(script.parse("1 tapimage here\n2 taptext \"not here\" 2\n2 back\n3 back\n", "s.txt", error));
    Recording host;
    host.shown = "image here";
    ASSERT_TRUE(script.runFrame(1, host, error)) << error;
    EXPECT_FALSE(script.runFrame(3, host, error));
    // File, line, verb, text without its quotes and count come from the script; "not shown" is the
    // reason tapNode gave.
    EXPECT_EQ(error, "s.txt:2: taptext not here 2: not shown");
    // The failed search is the last call, and there is no back after it, though frame 3 was asked
    // for.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"tapNode image here #1", "tapNode text \"not here\" #2"}));
}

TEST(InputScript, RefusesMalformedLinesNamingTheLine) {
    // Coordinates must be finite, so nan is refused, and so is 1e999, which is beyond a double.
    // Counts start at 1. In the last taptext case the closing quote is escaped, which leaves the
    // text open.
    const std::vector<std::string> bad = {"x tap 1 2",
                                          "3 jump",
                                          "3 tap 1",
                                          "3 tap 1 2 3",
                                          "3 tap a b",
                                          "-1 back",
                                          "1.5 back",
                                          "3",
                                          "3 back now",
                                          "3 tap 1 nan",
                                          "3 move 1 1e999",
                                          "3 pay",
                                          "3 pay maybe",
                                          "3 pay ok 1",
                                          "3 char",
                                          "3 char 1 2",
                                          "3 key",
                                          "3 key escape",
                                          "3 tapimage",
                                          "3 tapimage a b",
                                          "3 tapimage a 0",
                                          "3 tapimage a 1.5",
                                          "3 tapimage a 2 3",
                                          "3 taptext \"open",
                                          "3 taptext \"a\"b",
                                          "3 taptext a -1",
                                          "3 taptext \"a\\\"",
                                          "\"3\" back x"};
    for (const std::string& line : bad) {
        InputScript script;
        std::string error;
        // The bad line comes second, after a good one, so the error has to count lines to say 2.
        EXPECT_FALSE(script.parse("0 back\n" + line + "\n", "s.txt", error)) << line;
        // rfind with position 0 looks only at the start of the text: the error must begin with the
        // file and line, not just contain them.
        EXPECT_EQ(error.rfind("s.txt:2: ", 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}
