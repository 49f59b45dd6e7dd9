// The pet hub played through the game program, as a player would from a save with 2000 coins
// and 60 gems: a pet drawn for coins, fed, deployed and given a second slot; the draws for gems
// and the paid draw that the Java side answers. The state report's "player" and the saved files
// show each step.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "GameRun.h"
#include "TempDir.h"
#include "WXLogic.h"

namespace {

// The seed whose coin draw in the run below gives a pet that fights.
constexpr int kFightingPetSeed = 2;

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

// The whole road, one run per step from the save the step before left: a coin draw
// gives a pet that fights, it is fed, deployed on hero 1, and hero 1's second pet slot is
// opened; each step's "player" and saved files show what it did.
TEST(HeadlessPets, APetIsDrawnForCoinsFedDeployedOnHeroOneAndItsSecondSlotOpened) {
    TempDir dir;
    makeSave(dir, 2000, 60);

    GameRun run = playPets(dir, "80 tapimage pet_chou_1_o\n", 200, kFightingPetSeed);
    ASSERT_EQ(run.code, 0) << run.errors;
    Json::Value player = run.state["player"];
    ASSERT_EQ(petIds(player).size(), 1u);
    const int pet = petIds(player)[0];
    EXPECT_NE(pet, 2003) << "the seed draws a pet that fights";
    EXPECT_EQ(player["coins"].asInt(), 1000);
    std::string saved = readFile(dir.file("data/user.xml"));
    EXPECT_NE(saved.find("<user_coin>1000</user_coin>"), std::string::npos);
    EXPECT_NE(saved.find("\"type\":" + std::to_string(pet)), std::string::npos);

    run = playPets(dir, "80 tapimage pet_btn_weiyang_a\n160 tapimage pet_cell_weiyang\n", 260, 1);
    ASSERT_EQ(run.code, 0) << run.errors;
    player = run.state["player"];
    EXPECT_EQ(player["coins"].asInt(), 500);
    EXPECT_EQ(player["pets"][0]["exp"].asInt(), 15000);
    saved = readFile(dir.file("data/user.xml"));
    EXPECT_NE(saved.find("<user_coin>500</user_coin>"), std::string::npos);
    EXPECT_NE(saved.find("\"exp\":15000"), std::string::npos);

    run = playPets(dir, "80 tapimage pet_btn_chuzhan_a\n160 tapimage " + WXLogic::getBBSpName_1(pet) + "\n", 260, 1);
    ASSERT_EQ(run.code, 0) << run.errors;
    player = run.state["player"];
    EXPECT_EQ(player["pets"][0]["isGo"].asInt(), 1);
    EXPECT_EQ(player["pets"][0]["isGoSt"].asInt(), 1);
    EXPECT_EQ(player["petSlot"][0][0].asInt(), 1);
    saved = readFile(dir.file("data/user.xml"));
    EXPECT_NE(saved.find("\"isGo\":1,\"isGoSt\":1"), std::string::npos);

    run = playPets(dir, "80 tapimage pet_btn_chuzhan_a\n160 tapimage pet_chuzhan_locked\n260 tapimage alert_qd_a\n",
                   320, 1);
    ASSERT_EQ(run.code, 0) << run.errors;
    player = run.state["player"];
    EXPECT_EQ(player["gems"].asInt(), 36);
    EXPECT_EQ(player["petSlot"][0][1].asInt(), 0) << "open";
    EXPECT_TRUE(run.state["alerts"].empty());
    EXPECT_TRUE(run.state["touch"].asBool());
    saved = readFile(dir.file("data/user.xml"));
    EXPECT_NE(saved.find("<user_newGold>36</user_newGold>"), std::string::npos);
}

}  // namespace
