#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "SaveFailures.h"
#include "TempDir.h"
#include "XmlFile.h"

namespace fs = std::filesystem;

namespace {

using testsupport::readFile;

// One step of a run of saves on a document "doc.xml" (enciphered copy "doc.xml.crypto").
enum class Step { Create, Encipher, Set, FlushCom, Flush, SetBuf, ReadBack };

std::map<std::string, std::string> folderFiles(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = readFile(entry.path().string());
    return files;
}

void runSteps(XmlFile& doc, const testsupport::TempDir& dir, const std::vector<Step>& steps) {
    int value = 0;
    for (Step step : steps) {
        switch (step) {
            case Step::Create: doc.createXmlFile(dir.file("doc.xml")); break;
            case Step::Encipher: doc.setFileProP(dir.file("doc.xml.crypto")); break;
            case Step::Set:
                ++value;
                doc.setIntegerForKey(value % 2 ? "odd" : "even", value);
                break;
            case Step::FlushCom: EXPECT_TRUE(doc.flushCom()); break;
            case Step::Flush: EXPECT_TRUE(doc.flush()); break;
            case Step::SetBuf: EXPECT_TRUE(doc.setXmlBuf("<Root><buf>1</buf></Root>")); break;
            case Step::ReadBack: EXPECT_TRUE(doc.readXmlFile(dir.file("doc.xml"))); break;
        }
    }
}

// Held or not, a run of saves leaves the same files. Held, nothing is written before the hold
// ends, unless a read back through the document (which sees its own saves) or a save of the
// plain file alone after a whole set's needs the earlier save on disk first.
TEST(SaveHold, HeldSavesLeaveTheFilesThatWritingEachWouldLeave) {
    using S = Step;
    const struct {
        std::vector<Step> steps;
        bool writesBeforeTheEnd;
    } runs[] = {
        {{S::Create, S::Set, S::FlushCom, S::Set, S::FlushCom}, false},
        {{S::Encipher, S::Create, S::Set, S::Flush, S::Set, S::Flush}, false},
        {{S::Encipher, S::Create, S::Set, S::Flush, S::SetBuf, S::Set}, false},
        {{S::Create}, false},
        {{S::Encipher, S::Create, S::Flush, S::Set, S::FlushCom, S::Set, S::Flush, S::Set, S::FlushCom}, true},
        {{S::Create, S::Set, S::FlushCom, S::ReadBack, S::Set, S::FlushCom}, true},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(testing::PrintToString(run.steps));
        testsupport::TempDir written, held;
        {
            XmlFile doc;
            runSteps(doc, written, run.steps);
        }
        XmlFile doc;
        {
            SaveHold hold;
            runSteps(doc, held, run.steps);
            EXPECT_EQ(folderFiles(held.path()).empty(), !run.writesBeforeTheEnd);
        }
        EXPECT_EQ(folderFiles(held.path()), folderFiles(written.path()));
    }
}

// A document destroyed while its save is held still has that save written.
TEST(SaveHold, OnlyTheOutermostHoldWritesAndAHeldSaveOutlivesItsDocument) {
    testsupport::TempDir dir;
    {
        SaveHold outer;
        {
            SaveHold inner;
            auto doc = std::make_unique<XmlFile>();
            doc->createXmlFile(dir.file("doc.xml"));
            doc->setStringForKey("k", "v");
            doc->flushCom();
        }
        EXPECT_FALSE(fs::exists(dir.file("doc.xml")));
    }
    EXPECT_NE(readFile(dir.file("doc.xml")).find("<k>v</k>"), std::string::npos);
}

// A held save that fails answers true, and the failure is listed when the hold writes it.
TEST(SaveHold, AHeldSaveThatFailsIsListedWhenWritten) {
    SaveFailures::reset();
    testsupport::TempDir dir;
    fs::create_directory(dir.file("doc.xml"));  // in the way of the file
    XmlFile doc;
    {
        SaveHold hold;
        doc.createXmlFile(dir.file("doc.xml"));
        EXPECT_TRUE(doc.flushCom());
        EXPECT_TRUE(SaveFailures::list().empty());
    }
    ASSERT_EQ(SaveFailures::list().size(), 1u);
    EXPECT_EQ(SaveFailures::list()[0].file, "doc.xml");
    SaveFailures::reset();
}

// The hold's end writes several files at once: each ends as written alone, and a failed one is
// listed without keeping the others from being written.
TEST(SaveHold, TheHoldsEndWritesEveryFileAndListsEachFailure) {
    SaveFailures::reset();
    const std::vector<std::vector<Step>> documents = {
        {Step::Encipher, Step::Create, Step::Set, Step::Flush},
        {Step::Create, Step::Set, Step::FlushCom},
        {Step::Encipher, Step::Create, Step::Set, Step::Set, Step::Flush},
    };
    std::vector<std::unique_ptr<testsupport::TempDir>> written, held;
    for (const std::vector<Step>& steps : documents) {
        written.push_back(std::make_unique<testsupport::TempDir>());
        XmlFile doc;
        runSteps(doc, *written.back(), steps);
    }
    testsupport::TempDir blocked;
    fs::create_directory(blocked.file("doc.xml"));  // in the way of the file
    std::vector<std::unique_ptr<XmlFile>> docs;
    {
        SaveHold hold;
        for (const std::vector<Step>& steps : documents) {
            held.push_back(std::make_unique<testsupport::TempDir>());
            docs.push_back(std::make_unique<XmlFile>());
            runSteps(*docs.back(), *held.back(), steps);
        }
        XmlFile failing;
        failing.createXmlFile(blocked.file("doc.xml"));
        EXPECT_TRUE(failing.flushCom());
    }
    for (std::size_t i = 0; i < documents.size(); ++i)
        EXPECT_EQ(folderFiles(held[i]->path()), folderFiles(written[i]->path())) << "document " << i;
    ASSERT_EQ(SaveFailures::list().size(), 1u);
    EXPECT_EQ(SaveFailures::list()[0].file, "doc.xml");
    SaveFailures::reset();
}

}  // namespace
