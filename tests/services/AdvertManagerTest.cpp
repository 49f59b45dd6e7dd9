/*
 * Runs the advert manager's update cycle against an HTTP server on the loopback address. publish()
 * puts a signed zip into the served folder, check() announces a version and waits until the
 * manager is idle, and the test then looks at the writable folder. A download installs the
 * package, and a later check of the same version runs its script. The served folder, the server
 * and the signing key are shared by the tests, while the writable folder and the manager are new
 * for each.
 */
#include <gtest/gtest.h>

#include <functional>

#include "AdvertArchive.h"
#include "AdvertManager.h"
#include "AdvertTestSupport.h"
#include "CurlTestSupport.h"
#include "HttpServerManager.h"
#include "LoopbackHttpServer.h"

namespace {

std::string versionPlist(const std::string& version) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>version</key><string>" +
           version + "</string></dict></plist>\n";
}

// The assert raises an error if the script can reach Lua's os or io library, so the script also
// tries out the environment it is given.
const char kScript[] = "assert(os == nil and io == nil) LuaF:curlWeb('https://example.org/advert')";

class AdvertManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager = AdvertManager::create(writable.path());
        // The manager must be given this key, or archives signed by the test's own signer would be
        // refused.
        manager->setPublicKey(signer.publicKeyHex());
    }
    // Empties the autorelease pool, so that objects left in it by one test do not last into the
    // next.
    void TearDown() override { engine::AutoreleasePool::shared().drain(); }

    // The server side: the archive of the entries and its signature (by `by`, else the server's key).
    void publish(const ZipEntries& entries, const TestSigner* by = nullptr) {
        std::string archive = makeZip(served.file("update.zip"), entries);
        // The signature covers the exact bytes of the zip, so both files are written anew
        // together.
        testsupport::writeFile(served.file("update.zip.sig"), (by ? by : &signer)->sign(archive));
    }
    // Installs a package as if an earlier update had.
    void installLocally(const std::string& version) {
        testsupport::writeFile(writable.file("advert/update.plist"), versionPlist(version));
        testsupport::writeFile(writable.file("advert/advert.lua"), kScript);
    }
    AdvertManager::Check check(const std::string& version) {
        // The result is the immediate answer, not the outcome of the download: an archive refused
        // later still gives Downloading. After the wait below, the install has either happened or
        // been turned down.
        AdvertManager::Check result = manager->checkVersion(version, server.baseUrl() + "file/");
        runFrames([&] { return !manager->isBusy(); });
        return result;
    }

    static testsupport::TempDir served;
    static testsupport::LoopbackHttpServer server;
    static TestSigner signer;
    testsupport::TempDir writable;
    engine::RefPtr<AdvertManager> manager;
};

testsupport::TempDir AdvertManagerTest::served;
// Defined after the served folder, whose path it needs; statics in one source file are set up in
// the order of their definitions.
testsupport::LoopbackHttpServer AdvertManagerTest::server(AdvertManagerTest::served.path());
TestSigner AdvertManagerTest::signer;

TEST_F(AdvertManagerTest, AGoodSignedArchiveIsInstalledAndItsScriptRunsAtTheNextCheck) {
    publish({{"update.plist", versionPlist("1.0")}, {"advert.lua", kScript}, {"img/", ""}, {"img/a.png", "PNG"}});
    EXPECT_EQ(check("1.0"), AdvertManager::Check::Downloading);
    EXPECT_EQ(testsupport::readFile(writable.file("advert/img/a.png")), "PNG");
    EXPECT_EQ(testsupport::readFile(writable.file("advert/advert.lua")), kScript);
    // Nothing of the install may be left beside the finished package.
    EXPECT_FALSE(std::filesystem::exists(writable.file("advert.new")));
    EXPECT_EQ(check("1.0"), AdvertManager::Check::ScriptRan);
    EXPECT_EQ(manager->getLocalVersion(), "1.0");
}

TEST_F(AdvertManagerTest, ANewPackageReplacesTheOldOneWhole) {
    installLocally("1.0");
    // Belongs to the old package alone. It must disappear, because an update replaces the folder
    // and does not merge into it.
    testsupport::writeFile(writable.file("advert/old-only.txt"), "old");
    publish({{"advert.lua", "LuaF:curlWeb('x')"}, {"update.plist", versionPlist("2.0")}});
    EXPECT_EQ(check("2.0"), AdvertManager::Check::Downloading);
    EXPECT_FALSE(std::filesystem::exists(writable.file("advert/old-only.txt")));
    EXPECT_EQ(check("2.0"), AdvertManager::Check::ScriptRan);
}

TEST_F(AdvertManagerTest, RefusedArchivesLeaveTheDiskAsItWas) {
    TestSigner stranger;
    const ZipEntries good = {{"update.plist", versionPlist("2.0")}, {"advert.lua", kScript}};
    // One byte over the limit. Zeros compress to very little, so the download itself stays small.
    std::string bomb(AdvertArchive::kMaxUnpackedBytes + 1, '\0');
    struct Case {
        const char* what;
        std::function<void()> serve;
    } cases[] = {
        {"bad signature", [&] { publish(good, &stranger); }},
        {"climbing entry",
         [&] {
             publish({{"update.plist", versionPlist("2.0")}, {"../../escaped.lua", "x"}});
         }},
        {"absolute name",
         [&] {
             publish({{"/escaped.lua", "x"}, {"update.plist", versionPlist("2.0")}});
         }},
        {"over the size cap",
         [&] {
             publish({{"update.plist", versionPlist("2.0")}, {"big.bin", bomb}});
         }},
        {"truncated archive",
         [&] {
             std::string archive = makeZip(served.file("update.zip"), good);
             archive.resize(archive.size() - 30);
             testsupport::writeFile(served.file("update.zip"), archive);
             // Signed again after the cut, so the signature matches and the refusal has to come
             // from the unpacking.
             testsupport::writeFile(served.file("update.zip.sig"), signer.sign(archive));
         }},
        {"no signature",
         [&] {
             publish(good);
             // publish() has just written a valid signature, so it is removed afterwards; the
             // archive itself is good.
             std::filesystem::remove(served.file("update.zip.sig"));
         }},
    };
    installLocally("1.0");
    // Taken once for all the cases, since each must leave the folder exactly as it found it.
    const auto before = snapshot(writable.path());
    for (const Case& c : cases) {
        c.serve();
        EXPECT_EQ(check("2.0"), AdvertManager::Check::Downloading) << c.what;
        EXPECT_EQ(snapshot(writable.path()), before) << c.what;
        EXPECT_EQ(manager->getLocalVersion(), "1.0") << c.what;
    }
    EXPECT_FALSE(std::filesystem::exists(served.path() + "../escaped.lua"));
}

TEST_F(AdvertManagerTest, VersionsDecideBetweenNothingTheScriptAndADownload) {
    EXPECT_EQ(check(""), AdvertManager::Check::NothingToDo);  // both "0.0"
    installLocally("1.10");
    EXPECT_EQ(check("1.10"), AdvertManager::Check::ScriptRan);
    publish({{"update.plist", versionPlist("1.9")}, {"advert.lua", kScript}});
    // Versions compare part by part: 9 is less than 10, so 1.9 is older than 1.10. It is still
    // downloaded, but not installed.
    EXPECT_EQ(check("1.9"), AdvertManager::Check::Downloading);  // older counts as different
    EXPECT_EQ(manager->getLocalVersion(), "1.10");
}

// An old signed archive served again must not replace a newer package, nor may an archive stand
// in for another version than the one announced.
TEST_F(AdvertManagerTest, AnArchiveIsInstalledOnlyForTheAnnouncedVersionAndNeverOlder) {
    struct Case {
        const char* installed;
        const char* archive;  // the version its update.plist names; none when null
        const char* announced;
        bool installs;
    } cases[] = {
        {"1.10", "1.9", "1.9", false},  {"2.0", "1.0", "1.0", false},  {"1.0", "2.0", "2.1", false},
        {"1.0", nullptr, "2.0", false}, {"1.9", "1.10", "1.10", true}, {"1.0", "1.0.1", "1.0.1", true},
        {"0.0", "1.0", "1.0", true},    {"beta", "1.0", "1.0", true},
    };
    // The archive must name the announced version and be newer than the installed one. So 2.0
    // served as 2.1 is refused, as is an archive without a version; 1.0.1 counts as newer than
    // 1.0, and the unreadable "beta" gives way to 1.0.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.installed) + " to " + (c.archive ? c.archive : "(none)"));
        // Writes over the package left by the round before, which gives each case its own starting
        // version.
        installLocally(c.installed);
        ZipEntries entries = {{"advert.lua", kScript}};
        if (c.archive) entries.push_back({"update.plist", versionPlist(c.archive)});
        publish(entries);
        const auto before = snapshot(writable.path());
        EXPECT_EQ(check(c.announced), AdvertManager::Check::Downloading);
        // Reads the version back from the disk, so the next check sees what is really installed.
        manager->loadLocalAdvert();
        EXPECT_EQ(manager->getLocalVersion(), c.installs ? c.archive : c.installed);
        if (!c.installs) {
            EXPECT_EQ(snapshot(writable.path()), before);
        }
    }
}

TEST_F(AdvertManagerTest, TheHallsCheckUsesTheFacadesVersionAndAdvertUrl) {
    HttpServerManager* facade = HttpServerManager::GetInstance();
    facade->advver = "";
    EXPECT_EQ(manager->checkAdvert(), AdvertManager::Check::NothingToDo);
    publish({{"update.plist", versionPlist("3.0")}, {"advert.lua", kScript}});
    facade->advver = "3.0";
    facade->advurl = server.baseUrl() + "file/";
    EXPECT_EQ(manager->checkAdvert(), AdvertManager::Check::Downloading);
    // checkAdvert() does not wait, so the frames are run here by hand, as check() does for the
    // other tests.
    runFrames([&] { return !manager->isBusy(); });
    EXPECT_EQ(manager->checkAdvert(), AdvertManager::Check::ScriptRan);
    // The facade is a single shared object, so its values are cleared for the tests that follow.
    facade->advver = facade->advurl = "";
}

TEST_F(AdvertManagerTest, ChecksWhileAnUpdateIsUnderWayDoNothing) {
    publish({{"update.plist", versionPlist("1.0")}, {"advert.lua", kScript}});
    // Called directly and not through check(), which would wait for the download. No frame runs
    // between the two calls, so the second one meets an update under way.
    EXPECT_EQ(manager->checkVersion("1.0", server.baseUrl() + "file/"), AdvertManager::Check::Downloading);
    EXPECT_EQ(manager->checkVersion("1.0", server.baseUrl() + "file/"), AdvertManager::Check::Busy);
    runFrames([&] { return !manager->isBusy(); });
    EXPECT_EQ(check("1.0"), AdvertManager::Check::ScriptRan);
}

TEST_F(AdvertManagerTest, AFailedDownloadChangesNothing) {
    installLocally("1.0");
    const auto before = snapshot(writable.path());
    // Nothing listens on this port, so the connection fails and no archive arrives.
    manager->checkVersion("2.0", "http://127.0.0.1:" + std::to_string(testsupport::closedLoopbackPort()) + "/");
    runFrames([&] { return !manager->isBusy(); });
    // A failure must also end the busy state, or later checks would go on answering Busy.
    EXPECT_FALSE(manager->isBusy());
    EXPECT_EQ(snapshot(writable.path()), before);
}

}  // namespace
