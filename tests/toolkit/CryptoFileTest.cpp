/*
 * Round-trips asset files through the cipher and the loaders that read them back. Each test writes
 * files below temporary roots that SetUp hands to the engine's file utilities, then loads them by
 * bare name. Enciphered plists must come back as a dictionary or an array to match their root
 * element, and other input must give null. The word filter and the by-name reader take plain text
 * from the assets and writable folders.
 */
#include <gtest/gtest.h>

#include "AES.h"
#include "CryptoKeys.h"
#include "FileOperation.h"
#include "KeyWordFilter.h"
#include "TempDir.h"
#include "Utility.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"

using testsupport::writeFile;

namespace {

const char kHeader[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";

// Assets are looked up below a fresh folder; each test runs in its own process.
class CryptoFile : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance()->setAssetsRoot(assets.path());
        engine::FileUtils::getInstance()->setWritablePath(writable.path());
    }
    // Draining waits until the test body has returned, so objects held by the shared pool stay
    // usable through its assertions.
    void TearDown() override { engine::AutoreleasePool::shared().drain(); }

    // Writes the asset enciphered as the asset build does: whole blocks, the tail plain.
    void writeCiphered(const std::string& name, std::string text) {
        // Cipher works in place on the by-value copy, so the caller's plain text is unchanged. The
        // length passes through as it is: 35 bytes become two enciphered blocks and three plain
        // bytes.
        AES(CryptoKey).Cipher(text.data(), text.size());
        writeFile(assets.file(name), text);
    }

    testsupport::TempDir assets, writable;
};

TEST_F(CryptoFile, DictionaryFromAnEncipheredPlist) {
    // Pad the text so that its length leaves a tail that is not a whole block.
    std::string text = std::string(kHeader) +
                       "<dict><key>1</key><string>1200</string><key>name</key><string>龙</string>"
                       "<key>list</key><array><integer>7</integer></array></dict></plist>";
    while (text.size() % 16 != 3) text += "\n";
    writeCiphered("mapcfg.plist.crypto", text);

    engine::Dictionary* table = Utility::createDictionaryWithCryptoFile("mapcfg.plist.crypto");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->valueForKey("1")->intValue(), 1200);
    EXPECT_EQ(table->valueForKey("name")->getString(), "龙");
    ASSERT_NE(table->arrayForKey("list"), nullptr);
    EXPECT_EQ(table->arrayForKey("list")->count(), 1u);
    // The same file that just loaded as a dictionary gives null here, because its root is a dict
    // and not an array.
    EXPECT_EQ(Utility::createArrayWithCryptoFile("mapcfg.plist.crypto"), nullptr);  // wrong root
}

TEST_F(CryptoFile, ArrayFromAnEncipheredPlist) {
    writeCiphered("pgEnemyCfg.plist.crypto", std::string(kHeader) +
                                                 "<array><dict><key>dis</key><integer>300</integer></dict>"
                                                 "<dict/></array></plist>");
    engine::Array* table = Utility::createArrayWithCryptoFile("pgEnemyCfg.plist.crypto");
    ASSERT_NE(table, nullptr);
    // The empty dict counts as an element, so the array holds two entries.
    EXPECT_EQ(table->count(), 2u);
}

TEST_F(CryptoFile, MissingPlainOrDamagedAssetsGiveNull) {
    EXPECT_EQ(Utility::createDictionaryWithCryptoFile("missing.plist.crypto"), nullptr);
    EXPECT_EQ(Utility::createDictionaryWithCryptoFile(nullptr), nullptr);
    // Not enciphered: the whole blocks decipher to noise.
    writeFile(assets.file("plain.plist"), std::string(kHeader) + "<dict></dict></plist>");
    // The plain text is 82 bytes, so five blocks (80 bytes) are turned to noise and the XML no
    // longer parses.
    EXPECT_EQ(Utility::createDictionaryWithCryptoFile("plain.plist"), nullptr);
    writeFile(assets.file("empty.crypto"), "");
    EXPECT_EQ(Utility::createDictionaryWithCryptoFile("empty.crypto"), nullptr);
}

TEST_F(CryptoFile, WordListComesFromTheAssets) {
    KeyWordFilter filter;
    // Loading fails first because the file is absent, then because it is empty; the same filter
    // object can try again after either failure.
    EXPECT_FALSE(filter.init());
    writeFile(assets.file("warn.txt"), "");
    EXPECT_FALSE(filter.init());
    writeFile(assets.file("warn.txt"), "bad,worse");
    ASSERT_TRUE(filter.init());
    EXPECT_TRUE(filter.checkWord("too bad"));
    // A comma ends a word, so from "bad,worse" just "bad" enters the list.
    EXPECT_FALSE(filter.checkWord("worse"));
}

TEST_F(CryptoFile, FileByNameReadsTheWritableDirectory) {
    writeFile(writable.file("name.xml"), "<name/>");
    EXPECT_EQ(FileOperation::getFileByName("name.xml"), "<name/>");
    EXPECT_EQ(FileOperation::getFileByName("missing.xml"), "");
}

}  // namespace
