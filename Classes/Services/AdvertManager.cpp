#include "AdvertManager.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "AdvertArchive.h"
#include "AdvertScript.h"
#include "AdvertSignature.h"
#include "AdvertVersion.h"
#include "DownFileManager.h"
#include "FileOperation.h"
#include "HttpServerManager.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace fs = std::filesystem;

namespace {
const char kArchiveName[] = "update.zip";
const char kSignatureName[] = "update.zip.sig";
// An archive cannot usefully be larger than what unpacking accepts; a signature is 64 bytes.
constexpr std::size_t kMaxArchiveBytes = AdvertArchive::kMaxUnpackedBytes;
constexpr std::size_t kMaxSignatureBytes = 64;
}  // namespace

AdvertManager* AdvertManager::create(const std::string& writablePath) {
    auto* manager = new AdvertManager(writablePath);
    manager->autorelease();
    return manager;
}

AdvertManager::AdvertManager() : AdvertManager(engine::FileUtils::getInstance()->getWritablePath()) {}

AdvertManager::AdvertManager(const std::string& writablePath)
    : m_writablePath(writablePath),
      m_folder(writablePath + "advert/"),
      m_publicKey(AdvertSignature::defaultPublicKey()) {
    if (!FileOperation::checkDirectory(m_folder)) FileOperation::createDirectory(m_folder);
}

AdvertManager::~AdvertManager() {
    if (m_worker.joinable()) m_worker.join();
}

AdvertManager::Check AdvertManager::checkAdvert() {
    HttpServerManager* facade = HttpServerManager::GetInstance();
    return checkVersion(facade->advver, facade->advurl);
}

AdvertManager::Check AdvertManager::checkVersion(const std::string& announcedVersion, const std::string& advertUrl) {
    if (m_busy) return Check::Busy;
    loadLocalAdvert();
    m_serverVersion = announcedVersion.empty() ? "0.0" : announcedVersion;
    if (m_localVersion != m_serverVersion) {
        m_busy = true;
        m_advertUrl = advertUrl;
        DownFileManager::shareManager()->downFileFromServer(
            m_advertUrl.c_str(), kArchiveName, this, httpresponse_selector(AdvertManager::updateFileDownComplate),
            kMaxArchiveBytes);
        return Check::Downloading;
    }
    if (m_localVersion == "0.0") return Check::NothingToDo;
    return AdvertScript::run(m_folder + "advert.lua") ? Check::ScriptRan : Check::ScriptFailed;
}

void AdvertManager::loadLocalAdvert() {
    if (std::optional<std::string> version = AdvertVersion::readPlist(m_folder + "update.plist"))
        m_localVersion = *version;
}

void AdvertManager::updateFileDownComplate(CurlRequest* request) {
    if (request->getFailed() || request->getDownloadSize() == 0) return dropDownload();
    m_archive.assign(request->getDownloadBuffer(), static_cast<size_t>(request->getDownloadSize()));
    DownFileManager::shareManager()->downFileFromServer(m_advertUrl.c_str(), kSignatureName, this,
                                                        httpresponse_selector(AdvertManager::signatureDownComplete),
                                                        kMaxSignatureBytes);
}

// An archive that is not signed by the advert server is dropped before it touches the disk.
void AdvertManager::signatureDownComplete(CurlRequest* request) {
    std::string signature(request->getDownloadBuffer(), static_cast<size_t>(request->getDownloadSize()));
    if (request->getFailed() || request->getStatus() != 200 ||
        !AdvertSignature::verify(m_archive, signature, m_publicKey))
        return dropDownload();

    const std::string staged = m_writablePath + "advert.new.zip";
    const bool saved = FileOperation::writeFileAtomic(staged, m_archive.data(), m_archive.size());
    m_archive.clear();
    if (!saved) {
        std::remove(staged.c_str());
        return dropDownload();
    }
    if (m_worker.joinable()) m_worker.join();  // the last worker has ended: it cleared the busy flag
    m_worker = std::thread(&AdvertManager::workingThread, this, m_serverVersion, m_localVersion);
}

void AdvertManager::dropDownload() {
    m_archive.clear();
    m_busy = false;
}

// The signature covers the archive and so its "update.plist": the version it names is the one
// the download was for, and never older than the installed one, or an old signed archive could
// be served again in place of a newer one.
bool AdvertManager::acceptsVersion(const std::string& staging, const std::string& announced,
                                   const std::string& installed) {
    const std::optional<std::string> version = AdvertVersion::readPlist(staging + "update.plist");
    const char* refusal = nullptr;
    if (!version)
        refusal = "has no readable update.plist";
    else if (*version != announced)
        refusal = "is not of the announced version";
    else if (AdvertVersion::compare(*version, installed).value_or(0) < 0)
        refusal = "is older than the installed package";
    if (refusal) engine::logDebug("AdvertManager", "the advert archive %s: dropped", refusal);
    return !refusal;
}

// The worker unpacks into a staging folder and swaps it in whole, so the package on disk is
// the old one or the new one, never a mix; on any failure the disk is left as it was.
void AdvertManager::workingThread(std::string announced, std::string installedVersion) {
    const std::string archive = m_writablePath + "advert.new.zip";
    const std::string staging = m_writablePath + "advert.new/";
    std::error_code error;
    fs::remove_all(staging, error);
    bool installed = fs::create_directory(staging, error) && AdvertArchive::uncompress(archive, staging) &&
                     acceptsVersion(staging, announced, installedVersion);
    if (installed) {
        fs::rename(archive, staging + kArchiveName, error);
        installed = !error && swapIn(staging);
    }
    if (!installed) {
        fs::remove_all(staging, error);
        fs::remove(archive, error);
    }
    m_busy = false;
}

bool AdvertManager::swapIn(const std::string& staging) {
    const fs::path current = m_writablePath + "advert";
    const fs::path previous = m_writablePath + "advert.old";
    std::error_code error;
    fs::remove_all(previous, error);
    fs::rename(current, previous, error);
    if (error) return false;
    fs::rename(fs::path(staging).parent_path(), current, error);
    if (error) {
        fs::rename(previous, current, error);
        return false;
    }
    fs::remove_all(previous, error);
    return true;
}
