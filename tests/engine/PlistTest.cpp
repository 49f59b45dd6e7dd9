/*
 * Parses property lists from memory and from files, and checks the resulting Dictionary and Array
 * trees, the refusal of malformed input and the handling of entities. Most tests wrap a body with
 * plist() and pass it to dictionaryOf() or arrayOf(), which return null when the root is of the
 * other kind. The fixture swaps libxml2's external entity loader for one that records each request
 * in `loadAttempts` and opens nothing. TearDown restores the loader and drains the autorelease
 * pool, so parsed trees are used as plain pointers and must not be kept beyond their test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <libxml/parserInternals.h>

#include "TempDir.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"

namespace {

using engine::Array;
using engine::Dictionary;

const char* const kAppleHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n";

std::string plist(const std::string& body) {
    return std::string(kAppleHeader) + "<plist version=\"1.0\">" + body + "</plist>";
}

// Passes the explicit size, so zero bytes inside the text reach the parser instead of ending the
// input early.
Dictionary* dictionaryOf(const std::string& text) { return Dictionary::createWithData(text.data(), text.size()); }
Array* arrayOf(const std::string& text) { return Array::createWithData(text.data(), text.size()); }

// Records every external resource libxml2 tries to open and opens none.
std::vector<std::string> loadAttempts;
xmlParserInputPtr refuseAndRecord(const char* url, const char* id, xmlParserCtxtPtr) {
    // Falls back from the URL to the public id and then to "?", so an attempt is recorded even
    // when libxml2 gives neither.
    loadAttempts.push_back(url ? url : id ? id : "?");
    // A null input tells libxml2 that the resource could not be loaded.
    return nullptr;
}

class Plist : public ::testing::Test {
protected:
    void SetUp() override {
        loadAttempts.clear();
        // The loader is global to the process, so the previous one is saved here and put back in
        // TearDown for the other tests.
        previousLoader_ = xmlGetExternalEntityLoader();
        xmlSetExternalEntityLoader(refuseAndRecord);
    }
    void TearDown() override {
        xmlSetExternalEntityLoader(previousLoader_);
        engine::AutoreleasePool::shared().drain();
    }

private:
    xmlExternalEntityLoader previousLoader_ = nullptr;
};

TEST_F(Plist, NestedContainersKeepEveryScalarAsItsText) {
    Dictionary* root =
        dictionaryOf(plist("<dict>"
                           "  <key>name</key><string>gameHall &amp; more</string>"
                           "  <key>padded</key><integer>007</integer>"
                           "  <key>rate</key><real>1.50</real>"
                           "  <key>on</key><true/><key>off</key><false/>"
                           "  <key>rows</key><array>"
                           "    <dict><key>dis</key><string>120</string></dict>"
                           "    <array><string>a</string><integer>2</integer></array>"
                           "  </array>"
                           "  <key>empty</key><string></string>"
                           "</dict>"));
    ASSERT_NE(root, nullptr);
    // Counts only the keys of the outer dictionary: name, padded, rate, on, off, rows and empty.
    // The nested "dis" belongs to the first row.
    EXPECT_EQ(root->count(), 7u);
    EXPECT_EQ(root->valueForKey("name")->getString(), "gameHall & more");
    // Going through a number would turn 007 into 7 and 1.50 into 1.5, so both checks prove that
    // the source text is kept.
    EXPECT_EQ(root->valueForKey("padded")->getString(), "007");
    EXPECT_EQ(root->valueForKey("rate")->getString(), "1.50");
    EXPECT_TRUE(root->valueForKey("on")->boolValue());
    EXPECT_FALSE(root->valueForKey("off")->boolValue());
    EXPECT_EQ(root->valueForKey("empty")->getString(), "");

    Array* rows = root->arrayForKey("rows");
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->count(), 2u);
    auto* first = dynamic_cast<Dictionary*>(rows->objectAtIndex(0));
    // The cast gives null for an element of another kind, and the assertion stops the test before
    // the pointer is used.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->valueForKey("dis")->intValue(), 120);
    auto* inner = dynamic_cast<Array*>(rows->objectAtIndex(1));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(dynamic_cast<engine::String*>(inner->objectAtIndex(1))->getString(), "2");
}

TEST_F(Plist, AWrongRootKindGivesNull) {
    const std::string dictionary = plist("<dict><key>a</key><string>1</string></dict>");
    const std::string array = plist("<array><string>1</string></array>");
    const std::string scalar = plist("<string>1</string>");
    EXPECT_EQ(arrayOf(dictionary), nullptr);
    EXPECT_EQ(dictionaryOf(array), nullptr);
    EXPECT_EQ(dictionaryOf(scalar), nullptr);
    EXPECT_EQ(arrayOf(scalar), nullptr);
    // A plist element with nothing inside has no root object to return.
    EXPECT_EQ(dictionaryOf(plist("")), nullptr);
    // A bare root without the plist wrapper still counts.
    EXPECT_NE(arrayOf("<array/>"), nullptr);
}

TEST_F(Plist, MalformedInputGivesNull) {
    // The fifth case gives its length, 26, because building a string from a plain literal would
    // stop at the embedded zero after the first tag.
    const std::string cases[] = {
        "",
        "not xml at all",
        plist("<dict><key>a</key><string>1</string>"),  // never closed
        plist("<dict><key>a</key><string>1</dict></string>"),
        std::string("<dict>\0<key>a</key></dict>", 26),
        "\xff\xfe\x00<\x00d\x00",
    };
    // Both entry points must refuse each text. A null from only one of them could merely mean that
    // the root was of the wrong kind.
    for (const std::string& text : cases) {
        EXPECT_EQ(dictionaryOf(text), nullptr) << text;
        EXPECT_EQ(arrayOf(text), nullptr) << text;
    }
    // A null pointer gives null even though the length claims 10 bytes.
    EXPECT_EQ(Dictionary::createWithData(nullptr, 10), nullptr);
}

TEST_F(Plist, ParsesExactlyTheGivenLength) {
    const std::string text = plist("<array><string>last</string></array>");
    // Exactly the document's bytes in their own allocation, without a terminating zero:
    // the sanitizers catch any read past the end.
    std::unique_ptr<char[]> exact(new char[text.size()]);
    std::memcpy(exact.get(), text.data(), text.size());
    Array* whole = Array::createWithData(exact.get(), text.size());
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(dynamic_cast<engine::String*>(whole->objectAtIndex(0))->getString(), "last");

    // Bytes past the length are not read; a length that cuts the document is malformed.
    const std::string trailed = text + "<garbage";
    // The buffer goes on with "<garbage", which would break the document if it were read, but the
    // length passed ends at the closing plist tag.
    EXPECT_NE(Array::createWithData(trailed.data(), text.size()), nullptr);
    // Dropping 4 bytes leaves the text ending in "</pl", so the root element is never closed.
    EXPECT_EQ(Array::createWithData(text.data(), text.size() - 4), nullptr);
}

TEST_F(Plist, ExternalDefinitionsAreNeitherFetchedNorExpanded) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("secret.txt"), "SECRET");
    testsupport::writeFile(dir.file("entities.dtd"), "<!ENTITY leak \"SECRET\">");
    // The reference sits between two plain letters, so the result shows what became of it: "ab" if
    // it was dropped, "aSECRETb" if it was expanded.
    const std::string body = "<dict><key>v</key><string>a&leak;b</string></dict>";
    struct Case {
        std::string text;
        // True when the document still parses with its definitions left unread, in which case the
        // reference must vanish from the text. False when the parse as a whole must fail.
        bool wellFormedWithoutTheDefinitions;
    };
    const Case cases[] = {
        // The usual header names a DTD on the network.
        {plist(body), true},
        // A local DTD that would define the entity.
        {"<!DOCTYPE plist SYSTEM \"file://" + dir.file("entities.dtd") + "\"><plist>" + body + "</plist>", true},
        // An external entity naming a local file.
        {"<!DOCTYPE plist [<!ENTITY leak SYSTEM \"file://" + dir.file("secret.txt") + "\">]><plist>" + body +
             "</plist>",
         true},
        // A parameter entity pulling in the DTD from inside the internal subset: unread,
        // it leaves the reference undeclared, which XML makes an error.
        {"<!DOCTYPE plist [<!ENTITY % ext SYSTEM \"file://" + dir.file("entities.dtd") + "\"> %ext;]><plist>" + body +
             "</plist>",
         false},
    };
    for (const Case& c : cases) {
        Dictionary* root = dictionaryOf(c.text);
        if (!c.wellFormedWithoutTheDefinitions) {
            EXPECT_EQ(root, nullptr) << c.text;
            continue;
        }
        ASSERT_NE(root, nullptr) << c.text;
        EXPECT_EQ(root->valueForKey("v")->getString(), "ab") << c.text;
    }
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // vector.
    EXPECT_TRUE(loadAttempts.empty()) << loadAttempts.front();
}

TEST_F(Plist, InternalEntitiesStayUnexpanded) {
    std::string laughs = "<!DOCTYPE plist [<!ENTITY l0 \"lol\">";
    // Each level refers ten times to the one below, so l9 stands for 10^9 copies of "lol", about 3
    // GB of text if expanded.
    for (int level = 1; level < 10; ++level) {
        laughs += "<!ENTITY l" + std::to_string(level) + " \"";
        for (int copy = 0; copy < 10; ++copy) laughs += "&l" + std::to_string(level - 1) + ";";
        laughs += "\">";
    }
    laughs += "]><plist><dict><key>v</key><string>[&l9;]</string></dict></plist>";
    Dictionary* root = dictionaryOf(laughs);
    // libxml2 may refuse the amplification outright; if it parses, nothing is expanded.
    if (root) {
        // The brackets mark where the reference stood, so an empty pair shows that it left no text
        // behind.
        EXPECT_EQ(root->valueForKey("v")->getString(), "[]");
    }
}

TEST_F(Plist, FilesAreFoundThroughTheSearchPaths) {
    testsupport::TempDir dir;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // FileUtils is shared by the whole process, so the old root is kept and set again at the end
    // of the test.
    const std::string previousRoot = files->getAssetsRoot();
    files->setAssetsRoot(dir.path());
    testsupport::writeFile(dir.file("table.plist"),
                           plist("<dict><key>LoadingPlist</key><string>res.plist</string></dict>"));

    Dictionary* table = Dictionary::createWithContentsOfFile("table.plist");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->valueForKey("LoadingPlist")->getString(), "res.plist");
    // A path that already includes the directory must work as well as a bare name looked up under
    // the assets root.
    EXPECT_NE(Dictionary::createWithContentsOfFile(dir.file("table.plist")), nullptr);
    EXPECT_EQ(Dictionary::createWithContentsOfFile("missing.plist"), nullptr);
    // The file exists, but its root is a dictionary, so reading it as an array gives null just as
    // it does for data in memory.
    EXPECT_EQ(Array::createWithContentsOfFile("table.plist"), nullptr);
    files->setAssetsRoot(previousRoot);
}

}  // namespace
