#pragma once
#include "Singleton.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

// One honor of a list: its target, its text and its award ("kind|number").
struct HonnorCfg {
    int md = 0;
    std::string word;
    int awardKind = 0;   // 0 when the award's kind part is "g", else 1
    int awardValue = 0;  // a pet id (lists 1 and 2) or a coin amount (list 3)
};

// Values derived from a pet's id and experience.
struct BaobaoCfg {
    int level = 0;
    int percent = 0;
    int feedCost = 0;
    int feedExp = 0;
    int atk = 0;
    float gunInterval = 0.0f;
    int extra = 0;
    uint8_t sellable = 0;
    int salePrice = 0;
    uint8_t fighting = 0;  // 1 when the pet can be fed and put into a pet slot
    int growth = 0;
};

struct EnemyCfg {
    float hp = 0.0f;
    float atk = 0.0f;
    float extra = 0.0f;
};

// The game's tuning: the four enciphered configuration tables, loaded and checked once at
// start, and the formulas that turn levels, maps, pets and enemy kinds into numbers.
class ConfigManager : public Singleton<ConfigManager> {
public:
    ConfigManager();
    ~ConfigManager() override;

    // Reads "mapcfg.plist.crypto", "BaoBaoCfg.plist.crypto", "pgEnemyCfg.plist.crypto" and
    // "HonnorCfg.plist.crypto" from the assets. False when one is missing or broken; loadError()
    // then says what, and the previous tables stay.
    bool init();
    // The same from tables already read; each is retained.
    bool load(engine::Dictionary* mapcfg, engine::Dictionary* baoBaoCfg, engine::Array* enemyScCfg,
              engine::Dictionary* honnorCfg);
    const std::string& loadError() const { return m_loadError; }

    static int getAtkLevelUpNeedGb(int n) { return 250 * n - 200; }
    static int getHpLevelUpNeedGb(int n) { return 250 * n - 200; }
    static int getAtkValue(int level) { return 5 * level + 25; }
    static int getAtkViewValue(int level) { return 28 * getAtkValue(level); }
    static int getHpValue(int level) { return 45 * level + 215; }
    static int getDefValue(int level) { return 0; }

    // Start distance of a map in metres: the table up to 54, a formula beyond.
    int getMapValue(int map) const;
    static BaobaoCfg getBaobaoCfg(int petId, int exp);
    static EnemyCfg getEnemyCfg(int kind);
    // The enemy table as loaded: an array of row dictionaries ("dis", "needType", "gl", "type",
    // "speed"); null before a load.
    engine::Array* getEnemyScCfg() const { return m_enemyScCfg; }

    // Entries of honor list 1 ("gb"), 2 ("rec") or 3 ("recOnce"); 0 for any other number.
    int getHonnorListCount(int list) const;
    // Entry i (1 to count) of list 1 or 2, or of list 3 for any other number; an entry outside
    // the list reads as zeros.
    HonnorCfg getHonnorCfg(int list, int i) const;

    static float getBossCZTime(int map) { return static_cast<float>(1500 * map + 9500) / 1000.0f; }
    // A boss's health and attack by its number; offered to the scripts' side, unused in battle.
    static int getBossHp(int n) { return 1000 * n; }
    static int getBossAtk(int n) { return 300 * n - 300; }
    static int getBossLittleBBNum(int map);

private:
    struct HonorEntry {
        int md;
        std::string word;
        int awardKind;
        int awardValue;
    };

    const std::vector<HonorEntry>& honorList(int list) const;
    void releaseTables();

    engine::Dictionary* m_mapcfg = nullptr;
    engine::Dictionary* m_baoBaoCfg = nullptr;
    engine::Array* m_enemyScCfg = nullptr;
    engine::Dictionary* m_honnorCfg = nullptr;
    std::vector<int> m_mapStarts;             // map 1 first
    std::vector<HonorEntry> m_honorLists[3];  // "gb", "rec", "recOnce"
    std::string m_loadError;
};
