// The configuration tables as they read after deciphering: the first byte picks the table the
// rest of the bytes stand for, the other three are the shipped ones. The tables load or are
// refused with a reason, and loaded ones serve every formula and wave draw that reads them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ConfigManager.h"
#include "Utility.h"
#include "WaveGenerator.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/FileUtils.h"

namespace {

// Plain pointers that own nothing, so a copy is cheap and one table can be swapped without
// touching the others.
struct Tables {
    engine::Dictionary* mapcfg;
    engine::Dictionary* baoBaoCfg;
    engine::Array* enemyScCfg;
    engine::Dictionary* honnorCfg;
};

// Kept for the whole run.
const Tables& shippedTables() {
    // The initialiser runs on the first call only; later inputs reuse the same four tables.
    static const Tables tables = [] {
        engine::FileUtils::getInstance()->setAssetsRoot(GAME_ASSET_PACK);
        Tables read{Utility::createDictionaryWithCryptoFile("mapcfg.plist.crypto"),
                    Utility::createDictionaryWithCryptoFile("BaoBaoCfg.plist.crypto"),
                    Utility::createArrayWithCryptoFile("pgEnemyCfg.plist.crypto"),
                    Utility::createDictionaryWithCryptoFile("HonnorCfg.plist.crypto")};
        // Without all four shipped tables no input would test what it should, so the run stops at
        // once.
        if (!read.mapcfg || !read.baoBaoCfg || !read.enemyScCfg || !read.honnorCfg) std::abort();
        // These references keep the tables alive through the pool drain that ends each input.
        for (engine::Ref* table :
             {static_cast<engine::Ref*>(read.mapcfg), static_cast<engine::Ref*>(read.baoBaoCfg),
              static_cast<engine::Ref*>(read.enemyScCfg), static_cast<engine::Ref*>(read.honnorCfg)})
            table->retain();
        return read;
    }();
    return tables;
}

// Satisfies the controls parameter of nextWave() and ignores what the wave draw asks for.
struct IdleControls : WaveControls {
    void setCanStone(bool) override {}
    void setCreateStoneSpeed(int, int) override {}
    void setCreateEnemySpeed(int) override {}
};

void useTables(const ConfigManager& config) {
    // Being volatile, it keeps the compiler from discarding the reads whose results nobody uses.
    volatile int sink = 0;
    for (int map = 0; map <= 220; ++map) sink = sink + config.getMapValue(map);
    for (int list = 0; list <= 4; ++list)
        for (int i = 0; i <= config.getHonnorListCount(list) + 1; ++i)
            sink = sink + config.getHonnorCfg(list, i).awardValue +
                   static_cast<int>(config.getHonnorCfg(list, i).word.size());
    const engine::Array* enemies = config.getEnemyScCfg();
    IdleControls controls;
    // Negative, zero and very large distances are mixed with neighbours such as 299999 and 300000,
    // which fall on both sides of a round value.
    for (int distance : {-1, 0, 1, 999, 5000, 29999, 150000, 299999, 300000, 2000000000}) {
        sink = sink + WaveGenerator::needTypeAt(enemies, distance).needType;
        WaveInputs inputs;
        inputs.mapDistance = distance;
        inputs.runDistance = distance;
        sink = sink + static_cast<int>(WaveGenerator::nextWave(enemies, inputs, controls).size());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // A copy, so replacing a table below lasts for this input only.
    Tables tables = shippedTables();
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    // A first byte of 6 gives 2 and replaces the enemy table. A one-byte input hands the chosen
    // parser zero bytes.
    switch (data[0] % 4) {
        case 0: tables.mapcfg = engine::Dictionary::createWithData(bytes, size - 1); break;
        case 1: tables.baoBaoCfg = engine::Dictionary::createWithData(bytes, size - 1); break;
        case 2: tables.enemyScCfg = engine::Array::createWithData(bytes, size - 1); break;
        default: tables.honnorCfg = engine::Dictionary::createWithData(bytes, size - 1); break;
    }
    ConfigManager& config = *ConfigManager::GetInstance();
    if (config.load(tables.mapcfg, tables.baoBaoCfg, tables.enemyScCfg, tables.honnorCfg)) {
        useTables(config);
    } else if (config.loadError().empty()) {
        std::abort();  // a refusal always says why
    }
    // Comes after the last use of the tables, since it lets go of the objects autoreleased for
    // this input.
    engine::AutoreleasePool::shared().drain();
    return 0;
}
