// The honor screen played headless from a save whose record distance (the start of its furthest
// map plus the distance reached in it) reaches the first two record honors: a script claims the
// first, scrolls the list, claims the second, and the report's player and the save files on disk
// show both claimed with their pets.
#include <gtest/gtest.h>

#include <string>

#include "GameRun.h"
#include "SaveFileSet.h"
#include "SaveFiles.h"
#include "TempDir.h"
#include "XmlFile.h"

namespace {

using testsupport::TempDir;
using testsupport::writeFile;

// Rewrites the save in the data folder with the record, as the game's own save would write it.
void setRecord(const TempDir& dir, int level, int inLevel) {
    const std::string plain = dir.file("data/user.xml");
    XmlFile file;
    ASSERT_TRUE(file.readXmlFile(plain));
    file.setIntegerForKey("user_RecodeLevel", level);
    file.setIntegerForKey("user_RecodeHighValue", inLevel);
    ASSERT_TRUE(SaveFileSet(plain, dir.file("data/user.xml.crypto")).save(file.getXmlBuf()));
}

TEST(HeadlessHonor, TwoRecordHonorsAreClaimedScrollingBetweenThemAndSavedWithTheirPets) {
    TempDir dir;
    ASSERT_EQ(runProgram(dir, "--frames 60").code, 0) << "a first start writes the save";
    setRecord(dir, 2, 60);  // map 2 starts at 5940: 6000 reaches the honors of 2000 and 5000
    writeFile(dir.file("s.txt"),
              "100 tapimage honnor_btn_award   # the first record honor, in view at the top\n"
              "160 down 240 200   # a finger drags the list up 300 points and stops\n"
              "161 move 240 230\n"
              "162 move 240 260\n"
              "163 move 240 290\n"
              "164 move 240 320\n"
              "165 move 240 350\n"
              "166 move 240 380\n"
              "167 move 240 410\n"
              "168 move 240 440\n"
              "169 move 240 470\n"
              "170 move 240 500\n"
              "171 move 240 501\n"
              "172 up 240 501\n"
              "220 tapimage honnor_btn_award   # the second, scrolled into view\n");
    const GameRun run = runProgram(dir, "--start-scene 11 --frames 300 --script " + dir.file("s.txt"));
    ASSERT_EQ(run.code, 0) << run.errors;
    EXPECT_EQ(run.state["scene"].asInt(), 11);

    const Json::Value& player = run.state["player"];
    EXPECT_EQ(player["awardRec"]["1"].asInt(), 1);
    EXPECT_EQ(player["awardRec"]["2"].asInt(), 1);
    EXPECT_EQ(player["awardRec"]["3"].asInt(), 0);
    std::string types;
    for (const Json::Value& pet : player["pets"]) types += std::to_string(pet["type"].asInt()) + " ";
    EXPECT_EQ(types, "102 202 ") << "each honor's pet";

    const std::string data = dir.file("data");
    EXPECT_EQ(testsupport::savedText(data, "honnor_lgRec_awd").substr(0, 6), "1|1|0|");
    const std::string pets = testsupport::savedText(data, "BaoBao");
    EXPECT_NE(pets.find("102"), std::string::npos) << pets;
    EXPECT_NE(pets.find("202"), std::string::npos) << pets;
    EXPECT_TRUE(testsupport::saveFilesAgree(data));
}

}  // namespace
