/*
 * Tests XmlFile, a flat store of keys and text values under one Root element, from typed getters
 * and setters down to the bytes on disk. Values are set in memory, written by a flush, and often
 * read back through a second XmlFile so that the parser is tested as well. With an enciphered copy
 * configured, a write also yields that copy and its checksum file.
 */
#include <gtest/gtest.h>

#include "AES.h"
#include "CryptoKeys.h"
#include "FileOperation.h"
#include "TempDir.h"
#include "XmlFile.h"

namespace {

using testsupport::readFile;
using testsupport::writeFile;

// Each test gets its own directory with a newly created doc.xml. The directory is declared first,
// so it outlives the document that refers to it.
class XmlStore : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(doc.createXmlFile(dir.file("doc.xml"))); }
    testsupport::TempDir dir;
    XmlFile doc;
};

TEST_F(XmlStore, AFreshFileHoldsAnEmptyRoot) {
    EXPECT_EQ(readFile(dir.file("doc.xml")), "<?xml version=\"1.0\"?>\n<Root/>\n");
    // Read back through the parser, the document names its encoding from then on.
    doc.flushCom();
    EXPECT_EQ(readFile(dir.file("doc.xml")), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Root/>\n");
}

TEST_F(XmlStore, TypedValuesAndDefaults) {
    doc.setIntegerForKey("int", -42);
    doc.setDoubleForKey("double", 2.5);
    doc.setFloatForKey("float", 0.25f);
    doc.setBoolForKey("bool", true);
    doc.setStringForKey("text", "飞行");
    doc.setStringForKey("empty", "");
    doc.setIntegerForKey("huge", 0);
    // Replaces the number's text under the same key. The value is too large for 32 bits, and the
    // integer getter below limits it to INT32_MAX instead of wrapping.
    doc.setStringForKey("huge", "99999999999");
    EXPECT_EQ(doc.getIntegerForKey("int", 7), -42);
    // Doubles are stored with six decimals, so finer fractions do not survive.
    EXPECT_EQ(doc.getStringForKey("double", ""), "2.500000");
    EXPECT_DOUBLE_EQ(doc.getDoubleForKey("double", 0), 2.5);
    EXPECT_FLOAT_EQ(doc.getFloatForKey("float", 0), 0.25f);
    EXPECT_EQ(doc.getStringForKey("bool", ""), "true");
    EXPECT_TRUE(doc.getBoolForKey("bool", false));
    EXPECT_EQ(doc.getStringForKey("text", ""), "飞行");
    EXPECT_EQ(doc.getIntegerForKey("huge", 0), INT32_MAX);
    // A present key with empty text converts its text; only a missing key gives the default.
    EXPECT_EQ(doc.getIntegerForKey("empty", 7), 0);
    EXPECT_DOUBLE_EQ(doc.getDoubleForKey("empty", 7), 0.0);
    EXPECT_FALSE(doc.getBoolForKey("empty", true));
    EXPECT_EQ(doc.getStringForKey("empty", "x"), "");
    EXPECT_EQ(doc.getIntegerForKey("missing", 7), 7);
    EXPECT_EQ(doc.getStringForKey("missing", "x"), "x");
    EXPECT_TRUE(doc.getBoolForKey("missing", true));
    // A null key or a null value makes the call do nothing; "k" is not even created, so its
    // default comes back below.
    doc.setValueForKey(nullptr, "v");
    doc.setValueForKey("k", nullptr);
    EXPECT_EQ(doc.getStringForKey("k", "none"), "none");
}

TEST_F(XmlStore, MarkupInValuesReadsBackExactly) {
    const std::string tricky = "a & b < c > d \"q\" 'r' &amp; <Root/> ]]>";
    // Writing "old" twice takes the path that replaces existing text, while "new" takes the one
    // that adds an element. Both have to escape markup.
    doc.setStringForKey("old", "plain");
    doc.setStringForKey("old", tricky);
    doc.setStringForKey("new", tricky);
    ASSERT_TRUE(doc.flushCom());
    XmlFile reread;
    ASSERT_TRUE(reread.readXmlFile(dir.file("doc.xml")));
    EXPECT_EQ(reread.getStringForKey("old", ""), tricky);
    EXPECT_EQ(reread.getStringForKey("new", ""), tricky);
}

TEST_F(XmlStore, TextThatXmlCannotHoldIsReplacedSoTheFileStillParses) {
    // The bytes ff and fe are not UTF-8, and 01 is a character XML forbids; each becomes one
    // U+FFFD. The tab stays, and e4 b8 ad is a valid 中. The literal is split after \xfe and \x01
    // because the b and c that follow would be read as hex digits.
    doc.setStringForKey("id", std::string("a\xff\xfe") +
                                  "b\x01"
                                  "c\td\xe4\xb8"
                                  "\xad飞");
    ASSERT_TRUE(doc.flushCom());
    const std::string bytes = readFile(dir.file("doc.xml"));
    XmlFile reread;
    ASSERT_TRUE(reread.readXmlBuf(bytes.data(), bytes.size()));
    EXPECT_EQ(reread.getStringForKey("id", ""), "a\uFFFD\uFFFDb\uFFFDc\td中飞");
}

TEST_F(XmlStore, KeysKeepTheirFirstPlace) {
    doc.setIntegerForKey("b", 1);
    doc.setIntegerForKey("a", 2);
    // Setting "b" again changes its text in place, so it stays ahead of "a".
    doc.setIntegerForKey("b", 3);
    doc.setIntegerForKey("c", 4);
    EXPECT_EQ(doc.getXmlBuf(), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Root><b>3</b><a>2</a><c>4</c></Root>\n");
}

TEST_F(XmlStore, WithoutADocumentNothingHappens) {
    XmlFile none;
    EXPECT_FALSE(none.readXmlFile(dir.file("absent.xml")));
    // Without a document the value is dropped, so the getter below returns its default of 5 and
    // not 1.
    none.setIntegerForKey("a", 1);
    EXPECT_EQ(none.getIntegerForKey("a", 5), 5);
    EXPECT_EQ(none.getXmlBuf(), "");
    EXPECT_FALSE(none.flush());
    EXPECT_FALSE(none.flushCom());
    EXPECT_FALSE(none.readXmlBuf("<Root>", 6)) << "strict parse of a broken text";
    EXPECT_FALSE(none.readXmlBuf("", 0));
}

TEST_F(XmlStore, EncipheredCopyKeepsTheLengthAndThePlainTail) {
    doc.setFileProP(dir.file("doc.xml.crypto"));
    // 35 bytes are two 16-byte blocks and 3 bytes over. Only the first 32 are enciphered; the
    // final "ot>" stays readable and the length does not change.
    const std::string plain = "<Root><k>12345678</k>9abcdef</Root>";  // 35 bytes
    ASSERT_EQ(plain.size(), 35u);
    ASSERT_TRUE(doc.setXmlBuf(plain));
    EXPECT_EQ(readFile(dir.file("doc.xml")), plain);
    std::string copy = readFile(dir.file("doc.xml.crypto"));
    ASSERT_EQ(copy.size(), 35u);
    EXPECT_NE(copy.substr(0, 32), plain.substr(0, 32));
    EXPECT_EQ(copy.substr(32), plain.substr(32));
    // Deciphering works in place and leaves the same 3-byte tail alone.
    AES(SaveCryptoKey).InvCipher(copy.data(), copy.size());
    EXPECT_EQ(copy, plain);
    EXPECT_EQ(FileOperation::md5_checkFile(dir.file("doc.xml.crypto")), FileOperation::kSidecarOk);
}

TEST_F(XmlStore, ParsingFetchesNothingAndExpandsNoEntities) {
    writeFile(dir.file("secret.txt"), "SECRET");
    writeFile(dir.file("evil.xml"), "<?xml version=\"1.0\"?>\n<!DOCTYPE Root [<!ENTITY x SYSTEM \"file://" +
                                        dir.file("secret.txt") + "\">]>\n<Root><k>&x;</k></Root>\n");
    XmlFile evil;
    // Refusing the file and parsing it without the entity's content both pass; only the secret
    // text showing up fails.
    if (evil.readXmlFile(dir.file("evil.xml"))) {
        EXPECT_EQ(evil.getStringForKey("k", "").find("SECRET"), std::string::npos);
    }
    // The same text again from memory, since parsing a buffer is a separate entry point with its
    // own options.
    const std::string bytes = readFile(dir.file("evil.xml"));
    if (evil.readXmlBuf(bytes.data(), bytes.size())) {
        EXPECT_EQ(evil.getStringForKey("k", "").find("SECRET"), std::string::npos);
    }
}

}  // namespace
