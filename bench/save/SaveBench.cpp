// The player save of a record with 100 pets: a full save (plain file, enciphered copy, sidecar,
// each flushed to disk, then renamed into place), its work in memory, and a full start-up load.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "ConfigManager.h"
#include "DataManager.h"
#include "UserInfo.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"

namespace {

namespace fs = std::filesystem;

class SaveFixture {
public:
    SaveFixture() {
        std::string pattern = (fs::temp_directory_path() / "savebench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        directory_ = pattern + "/";
        engine::FileUtils::getInstance()->setAssetsRoot(GAME_ASSET_PACK);
        engine::FileUtils::getInstance()->setWritablePath(directory_);
        if (!ConfigManager::GetInstance()->init()) std::abort();
        engine::AutoreleasePool::shared().drain();
        DataManager& data = *DataManager::GetInstance();
        data.init();
        UserInfo& user = *UserInfo::GetInstance();
        for (int i = 0; i < 100; ++i) {
            BaobaoInfo pet;
            pet.type = pet.skilltype = 100 * (i % 5 + 1) + i % 6 + 1;
            pet.exp = 1000 * i;
            user.pets[i] = pet;
        }
        user.setMyCoin(123456);
        data.achiveBaobaoInfo();
        data.achiveUserInfo();
    }
    ~SaveFixture() { fs::remove_all(directory_); }

    int64_t bytesOnDisk() const {
        int64_t total = 0;
        for (const char* name : {"user.xml", "user.xml.crypto", "user.xml.crypto.md5"}) {
            total += static_cast<int64_t>(fs::file_size(directory_ + name));
        }
        return total;
    }

private:
    std::string directory_;
};

SaveFixture& fixture() {
    static SaveFixture instance;
    return instance;
}

void BM_FullSave(benchmark::State& state) {
    fixture();
    DataManager& data = *DataManager::GetInstance();
    for (auto _ : state) {
        if (!data.achiveUserInfo()) state.SkipWithError("save failed");
    }
    state.counters["bytes_written"] = static_cast<double>(fixture().bytesOnDisk());
}
BENCHMARK(BM_FullSave)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a full save does in memory: the record's keys into the document and the document as
// text (here as the upload's Base64, which adds a little).
void BM_SerialiseRecord(benchmark::State& state) {
    fixture();
    DataManager& data = *DataManager::GetInstance();
    size_t length = 0;
    for (auto _ : state) {
        data.storeUserInfo();
        const std::string upload = data.getAllData();
        length = upload.size();
        benchmark::DoNotOptimize(upload.data());
    }
    state.counters["base64_bytes"] = static_cast<double>(length);
}
BENCHMARK(BM_SerialiseRecord)->Unit(benchmark::kMicrosecond);

// The pet list's JSON text, built only when the pets are saved.
void BM_PetListJson(benchmark::State& state) {
    fixture();
    DataManager& data = *DataManager::GetInstance();
    for (auto _ : state) data.storeBaobaoInfo();
}
BENCHMARK(BM_PetListJson)->Unit(benchmark::kMicrosecond);

void BM_FullLoad(benchmark::State& state) {
    fixture();
    DataManager& data = *DataManager::GetInstance();
    for (auto _ : state) {
        data.init();
        if (UserInfo::GetInstance()->pets.size() != 100) state.SkipWithError("load lost pets");
    }
}
BENCHMARK(BM_FullLoad)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
