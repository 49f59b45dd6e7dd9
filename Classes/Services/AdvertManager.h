#pragma once
#include <atomic>
#include <string>
#include <thread>

#include "CurlRequest.h"
#include "Singleton.h"
#include "engine/base/Ref.h"

// Keeps the advert package ("update.plist", "advert.lua" and their files in the folder
// "advert/" of the writable directory) at the version the game server announces, and runs
// its script. A new package is fetched with its signature, checked, unpacked on a worker
// thread into a staging folder and swapped in whole; while that goes on, checks do nothing.
class AdvertManager : public engine::Ref, public Singleton<AdvertManager> {
public:
    enum class Check { Downloading, ScriptRan, ScriptFailed, NothingToDo, Busy };

    // An updater over the given writable directory (ending with a separator); the game's own,
    // GetInstance(), works in the engine's writable directory.
    static AdvertManager* create(const std::string& writablePath);

    const char* getLocalAdvertFolder() const { return m_folder.c_str(); }
    const std::string& getLocalVersion() const { return m_localVersion; }
    // True from the start of a download until its package is installed or dropped.
    bool isBusy() const { return m_busy; }
    // The Ed25519 key (64 hex digits) archives must be signed with; the build setting by default.
    void setPublicKey(const std::string& hex) { m_publicKey = hex; }

    // The check the hall starts, against the version and advert URL of the game-server facade.
    Check checkAdvert();
    // The check against the announced version and the server's advert URL: another version
    // (older or newer) fetches advertUrl + "update.zip"; the same one, unless "0.0", runs the
    // package's script. A fetched archive is installed only when it is signed, its
    // "update.plist" names the announced version, and that is not older than the installed one
    // (see AdvertVersion::compare).
    Check checkVersion(const std::string& announcedVersion, const std::string& advertUrl);
    // Reads the local version from "update.plist"; a missing file leaves it as it was.
    void loadLocalAdvert();

    void updateFileDownComplate(CurlRequest* request);
    void signatureDownComplete(CurlRequest* request);

protected:
    friend class Singleton<AdvertManager>;
    AdvertManager();
    explicit AdvertManager(const std::string& writablePath);
    ~AdvertManager() override;

private:
    void workingThread(std::string announced, std::string installedVersion);
    static bool acceptsVersion(const std::string& staging, const std::string& announced, const std::string& installed);
    bool swapIn(const std::string& staging);
    void dropDownload();

    std::thread m_worker;
    std::string m_localVersion = "0.0";
    std::string m_serverVersion;
    std::string m_writablePath;
    std::string m_folder;
    std::string m_advertUrl;
    std::string m_archive;
    std::string m_publicKey;
    std::atomic<bool> m_busy{false};
};
