// The asset packer itself: its rule tables, the names it reads frames from, and a second
// run that must give the pack byte for byte.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "Artist.h"
#include "AssetPackFixture.h"
#include "RuleTable.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

// The packer's exit code.
int runPacker(const std::string& arguments) {
    // The shell splits the string into words, so one call can carry both a manifest path and an
    // output folder. Stderr is dropped because the tests judge the exit code and the files
    // written.
    const int status = std::system((std::string(ASSETPACK) + " " + arguments + " 2>/dev/null").c_str());
    // std::system returns a wait status, not the exit code itself. A packer killed by a signal
    // gives -1, which matches none of the codes 0, 1 and 2 that the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A pattern must cover the whole name: "*" takes a run of characters that may be empty, "#" takes
// at least one digit, and "+" stands for itself. So "crab_#" refuses both "crab_" (no digit) and
// "crab_1x" (a character left over).
TEST(RuleTableTest, PatternsMatchRunsOfCharactersAndDigits) {
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    } const cases[] = {
        {"crab_#", "crab_17", true},
        {"crab_#", "crab_", false},
        {"crab_#", "crab_1x", false},
        {"*_btn_*", "shop_btn_buy", true},
        {"*_btn_*", "btn_close", false},
        {"gameS_bg_#", "gameS_bg_12", true},
        {"*", "", true},
        {"b_*_#_#", "b_fire_03_02", true},
        {"pet_chuzhan_+", "pet_chuzhan_+", true},
        {"*_bg", "pet_bg_x", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(assets::matchesPattern(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
}

// Rules are tried from the top, so the order of the lines is part of the table's meaning. The last
// line has no size condition and catches what the others leave, which is why the results of find
// are used here without a null check.
TEST(RuleTableTest, FirstRuleThatFitsTheNameAndSizeWins) {
    assets::RuleTable table;
    std::string error;
    ASSERT_TRUE(
        table.parse("shop_btn_* tab  # the shop's tabs\n"
                    "* button wide max:260x90\n"
                    "* icon square\n"
                    "* panel big words\n",
                    "t", error))
        << error;
    // 10x10 would also fit the icon rule; the tab rule wins because it stands first.
    EXPECT_EQ(table.find("shop_btn_x", 10, 10)->words[0], "tab");
    EXPECT_EQ(table.find("other", 120, 50)->words[0], "button");
    // 300 is over the button's limit of 260 and the shape is not square, so the search runs on to
    // the panel rule.
    EXPECT_EQ(table.find("other", 300, 50)->words[0], "panel");
    // 60x60 lies within 260x90, so only the word "wide" keeps it from being a button.
    EXPECT_EQ(table.find("other", 60, 60)->words[0], "icon");
    // At 60x200 the height breaks the limit of 90. The rule's words come back in their written
    // order, without the pattern.
    EXPECT_EQ(table.find("other", 60, 200)->words, (std::vector<std::string>{"panel", "big", "words"}));
}

TEST(RuleTableTest, RejectsLinesWithoutWordsOrWithBadSizes) {
    for (const char* text : {"lonely\n", "a b max:12\n", "a b min:0x4\n"}) {
        assets::RuleTable table;
        std::string error;
        EXPECT_FALSE(table.parse(std::string("# fine\n") + text, "families.txt", error)) << text;
        EXPECT_NE(error.find("families.txt line 2"), std::string::npos) << error;
    }
}

// Only a four-digit ending counts as a frame number, so the "02" of b_fire_03_02 stays in the
// strip. Frame 0 means that the name carries no number. The extension is dropped when there is
// one.
TEST(ArtistTest, FrameNamesGiveTheirStripAndNumber) {
    EXPECT_EQ(assets::frameOf("crab_7_0001.png").strip, "crab_7");
    EXPECT_EQ(assets::frameOf("crab_7_0001.png").frame, 1);
    EXPECT_EQ(assets::frameOf("b_fire_03_02.png").strip, "b_fire_03_02");
    EXPECT_EQ(assets::frameOf("b_fire_03_02.png").frame, 0);
    EXPECT_EQ(assets::frameOf("First_bg").strip, "First_bg");
    // A pet's four-digit id is part of its name, not a frame number.
    EXPECT_EQ(assets::frameOf("petName_1001.png").strip, "petName_1001");
    EXPECT_EQ(assets::frameOf("petName_2003.png").frame, 0);
}

TEST(ArtistTest, RefusesATableNamingAFamilyNobodyDraws) {
    testsupport::TempDir dir;
    // The first line is a valid rule, so the error has to point at the second. The empty label
    // table leaves the unknown family as the one thing to refuse.
    testsupport::writeFile(dir.file("families.txt"), "* panel\nhero_# spaceship\n");
    testsupport::writeFile(dir.file("labels.txt"), "");
    assets::Artist artist;
    std::string error;
    EXPECT_FALSE(artist.load(dir.path(), error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

TEST(ArtistTest, UnknownKeysFallToTheFamiliesOfTheirShape) {
    assets::Artist artist;
    std::string error;
    ASSERT_TRUE(artist.load(GAME_SOURCE_DIR "/assets/", error)) << error;
    std::string family;
    // The fourth argument receives the name of the chosen family; callers that need only the label
    // leave it out.
    artist.subject("brand_new_key", 120, 50, &family);
    EXPECT_EQ(family, "button");
    artist.subject("brand_new_key", 60, 60, &family);
    EXPECT_EQ(family, "icon");
    artist.subject("brand_new_key", 400, 300, &family);
    EXPECT_EQ(family, "panel");
}

TEST(ArtistTest, LabelsFollowTheControlsRealUse) {
    assets::Artist artist;
    std::string error;
    ASSERT_TRUE(artist.load(GAME_SOURCE_DIR "/assets/", error)) << error;
    struct Case {
        const char* name;
        const char* label;
    } const cases[] = {
        {"shop_btn_zs_1", "道具"},    // the prop-and-coin tab, whatever its key says
        {"shop_btn_prop_2", "宝石"},  // the gem tab
        {"shop_btn_buy", "购买"},
        {"get_gb_15", "+15"},  // "{n}" is the name's number
        {"dt_3", "3"},
        {"brand_new_key", ""},
    };
    // The size is the same for all names, so the differences between the labels come from the
    // names alone.
    for (const Case& c : cases) EXPECT_EQ(artist.subject(c.name, 120, 50).label, c.label) << c.name;
}

class AssetPackerTest : public AssetPackFixture {};

TEST_F(AssetPackerTest, ASecondBuildGivesThePackByteForByte) {
    testsupport::TempDir dir;
    ASSERT_EQ(runPacker(GAME_SOURCE_DIR "/assets/manifest.txt " + dir.path()), 0);
    // Counting the files keeps the test from passing on an empty folder, where the loop below
    // would compare nothing.
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        // Comparing inside EXPECT_TRUE makes a mismatch print the file's name rather than the
        // bytes of both files.
        EXPECT_TRUE(testsupport::readFile(entry.path().string()) == testsupport::readFile(packPath(name))) << name;
        ++files;
    }
    EXPECT_GT(files, 100);
}

TEST_F(AssetPackerTest, RefusesASoundTableNamingARecipeNobodyMakes) {
    testsupport::TempDir dir;
    // The packer takes its rule tables from the manifest's folder, so the real family and label
    // tables are copied there and only the sound table differs from run to run.
    for (const char* table : {"families.txt", "labels.txt"})
        testsupport::writeFile(dir.file(table), testsupport::readFile(GAME_SOURCE_DIR "/assets/" + std::string(table)));
    testsupport::writeFile(dir.file("manifest.txt"), "sound beep.wav 0.1 440\n");
    testsupport::writeFile(dir.file("sounds.txt"), "beep.wav birdsong\n");
    EXPECT_EQ(runPacker(dir.file("manifest.txt") + " " + dir.path()), 1);
    // Now the recipe is a known one but its rule names another file. The build succeeds, and
    // beep.wav is made from the manifest's own line.
    testsupport::writeFile(dir.file("sounds.txt"), "other.wav shot\n");
    EXPECT_EQ(runPacker(dir.file("manifest.txt") + " " + dir.path()), 0);
    EXPECT_EQ(testsupport::readFile(dir.file("beep.wav")).compare(0, 4, "RIFF"), 0)
        << "a tone for a sound no rule names";
}

TEST_F(AssetPackerTest, TheContactSheetHasACellForEveryPicture) {
    testsupport::TempDir dir;
    ASSERT_EQ(runPacker("--sheet " + dir.file("sheet.png")), 0);
    engine::Image sheet;
    ASSERT_TRUE(sheet.initWithImageFile(dir.file("sheet.png")));
    const std::size_t pictures = manifest().pictures.size() + manifest().digits.size() + manifest().frameNames().size();
    // A cell is 112 by 134 pixels, so this is columns times rows. The two checks below allow an
    // unfilled last row but no spare one: with 10 columns, 95 pictures need 100 cells, and 110
    // would be too many.
    const std::size_t cells = std::size_t(sheet.getWidth() / 112) * std::size_t(sheet.getHeight() / 134);
    EXPECT_GE(cells, pictures);
    EXPECT_LT(cells, pictures + std::size_t(sheet.getWidth() / 112));
    // A missing sheet path is a usage error with code 2, apart from the code 1 of a refused table.
    EXPECT_EQ(runPacker("--sheet"), 2);
}

}  // namespace
