// The code against the manifest: every image key, text key, frame, picture file and sound
// that the game's sources name literally is in the manifest, so the pack has it.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "AssetPackFixture.h"

namespace {

namespace fs = std::filesystem;

struct Use {
    std::string name, where;
};

// Literal first arguments of a lookup (`getLocalImageString("First_bg")`), or quoted names
// with the given ending ("ui_button.wav"; fragments such as "_02.png" that build names are left out), in every source
// file under the folders.
std::vector<Use> usesIn(const std::regex& pattern) {
    std::vector<Use> uses;
    for (const char* folder : {"Classes", "jni"}) {
        const fs::path root = fs::path(GAME_SOURCE_DIR) / folder;
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string text = testsupport::readFile(entry.path().string());
            for (std::sregex_iterator m(text.begin(), text.end(), pattern), end; m != end; ++m)
                uses.push_back({(*m)[1].str(), entry.path().filename().string()});
        }
    }
    return uses;
}

class AssetUsageTest : public AssetPackFixture {};

TEST_F(AssetUsageTest, ImageKeysTheCodeLooksUpAreInTheManifest) {
    const std::vector<std::string> list = manifest().imageKeys();
    std::set<std::string> keys(list.begin(), list.end());
    keys.insert("LoadingPlist");
    for (const Use& use : usesIn(std::regex(R"(getLocalImageString\(\s*"([^"]*)\")")))
        EXPECT_TRUE(keys.count(use.name)) << use.name << " in " << use.where;
}

TEST_F(AssetUsageTest, TextKeysTheCodeLooksUpAreInTheManifest) {
    const std::set<std::string> keys(manifest().texts.begin(), manifest().texts.end());
    for (const Use& use : usesIn(std::regex(R"(getLocalizedString\(\s*"([^"]*)\")")))
        EXPECT_TRUE(keys.count(use.name)) << use.name << " in " << use.where;
}

TEST_F(AssetUsageTest, PicturesAndFramesTheCodeNamesAreInTheManifest) {
    std::set<std::string> names;
    for (const std::string& frame : manifest().frameNames()) names.insert(frame);
    for (const assets::Picture& picture : manifest().pictures)
        if (picture.key.empty()) names.insert(picture.file);
    for (const Use& use : usesIn(std::regex(R"x("([A-Za-z][A-Za-z0-9_+]*\.png)")x")))
        EXPECT_TRUE(names.count(use.name)) << use.name << " in " << use.where;
}

TEST_F(AssetUsageTest, SoundsTheCodeNamesAreInTheManifest) {
    std::set<std::string> files;
    for (const assets::Sound& sound : manifest().sounds) files.insert(sound.file);
    for (const Use& use : usesIn(std::regex(R"x("([A-Za-z0-9_]+\.(wav|mp3))")x")))
        EXPECT_TRUE(files.count(use.name)) << use.name << " in " << use.where;
}

}  // namespace
