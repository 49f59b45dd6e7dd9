// The pet hub played through the game program, as a player would from a save with 2000 coins
// and 60 gems: the draws for coins and gems, and the paid draw that the Java side answers; the
// state report's "player" and the saved files show each step.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "GameRun.h"
#include "TempDir.h"

namespace {

using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

void replaceOnce(std::string& text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

// A new player's save from a first run, given the coins and gems, with its copy and sidecar.
void makeSave(const TempDir& dir, int coins, int gems) {
    ASSERT_EQ(runProgram(dir, "--frames 100").code, 0);
    const std::string user = dir.file("data/user.xml");
    std::string record = readFile(user);
    replaceOnce(record, "<user_coin>0</user_coin>", "<user_coin>" + std::to_string(coins) + "</user_coin>");
    replaceOnce(record, "<user_newGold>0</user_newGold>", "<user_newGold>" + std::to_string(gems) + "</user_newGold>");
    writeFile(user, record);
    const std::string crypt = GAMECRYPT_PROGRAM;
    ASSERT_EQ(std::system((crypt + " encrypt --key save " + user + " " + user + ".crypto").c_str()), 0);
    ASSERT_EQ(std::system((crypt + " sidecar write " + user + ".crypto").c_str()), 0);
}

// The pets of the report, by id.
std::vector<int> petIds(const Json::Value& player) {
    std::vector<int> ids;
    for (const Json::Value& pet : player["pets"]) ids.push_back(pet["type"].asInt());
    return ids;
}

GameRun playPets(const TempDir& dir, const std::string& script, int frames, int seed) {
    writeFile(dir.file("s.txt"), script);
    return runProgram(dir, "--start-scene 6 --script " + dir.file("s.txt") + " --frames " + std::to_string(frames) +
                               " --seed " + std::to_string(seed));
}

// Two gem draws spend the 60 gems; draw again then asks the Java side for the paid draw, whose
// answer opens the reveal of one more pet, for nothing more.
TEST(HeadlessPets, ThePaidDrawThatTheJavaSideAnswersRevealsItsPet) {
    TempDir dir;
    makeSave(dir, 2000, 60);
    const GameRun run = playPets(dir,
                                 "60 tapimage pet_chou_1_o 2\n"
                                 "160 tapimage pet_chou_goon_o\n"
                                 "260 tapimage pet_chou_goon_o\n"
                                 "300 pay ok\n",
                                 460, 2);
    ASSERT_EQ(run.code, 0) << run.errors;
    const Json::Value& player = run.state["player"];
    EXPECT_EQ(player["gems"].asInt(), 0);
    EXPECT_EQ(player["coins"].asInt(), 2000);
    EXPECT_EQ(petIds(player).size(), 3u);
    EXPECT_TRUE(run.state["alerts"].empty());
    bool resultShown = false;
    for (const Json::Value& node : run.state["nodes"])
        resultShown |= node["shown"].asBool() && node["image"].asString() == "pet_chou_goon_o";
    EXPECT_TRUE(resultShown) << "the paid pet's result";
    const std::string saved = readFile(dir.file("data/user.xml"));
    EXPECT_NE(saved.find("<user_newGold>0</user_newGold>"), std::string::npos);
    EXPECT_NE(saved.find("\"type\":" + std::to_string(petIds(player).back()) + "}]"), std::string::npos)
        << "the paid pet saved last";
}

}  // namespace
