/*
 * Checks the tuning tables at load, keeps them, and answers number lookups from them or from fixed
 * formulas. init() has the four files read and hands them to load(), which parses everything into
 * local lists and moves them into the members after the last check, so a failed load changes only
 * the error text. The map and honor getters read those parsed lists. The pet, enemy and boss
 * functions are static and use none of the loaded tables.
 */
#include "ConfigManager.h"

#include "StringUtility.h"
#include "Utility.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

// load() demands every map from 1 to this number, and getMapValue() turns to its formula from the
// next one on, so it must change together with the table.
constexpr int kTableMaps = 54;
// The position here is the index into m_honorLists, which honorList() relies on: list 1 is "gb", 2
// is "rec", 3 is "recOnce".
const char* const kHonorListKeys[3] = {"gb", "rec", "recOnce"};

template <class T>
T* member(engine::Dictionary* dict, const std::string& key) {
    return dict ? dynamic_cast<T*>(dict->objectForKey(key)) : nullptr;
}

// Accepts a number only when the text ends right after it: "12" passes, "12a" and an empty text
// fail. On failure the value stays as it was.
bool parseInt(const char* start, int& value) {
    if (!start) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    const long parsed = std::strtol(start, &end, 10);
    if (end == start || *end != '\0' || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) {
        return false;
    }
    value = static_cast<int>(parsed);
    return true;
}

bool parseNumber(const char* start) {
    if (!start) return false;
    char* end = nullptr;
    std::strtod(start, &end);
    return end != start && *end == '\0';
}

// The text of a scalar member; null when it is missing or not a scalar.
const char* text(engine::Dictionary* dict, const std::string& key) {
    auto* value = member<engine::String>(dict, key);
    return value ? value->getCString() : nullptr;
}

// T(i) of the level curve, in the product form and with the 32-bit wrap the curve has always
// had, so that absurd experience values keep their old percent.
int32_t levelThreshold(int i) {
    // T(1) is 10000 / 2 = 5000, T(2) is 25000 / 2 = 12500 and T(3) is 45000 / 2 = 22500. The
    // product is formed in 64 bits; cut to 32 bits it first turns negative at i = 926.
    const int64_t product = (2500LL * i + 7500) * i;
    return static_cast<int32_t>(static_cast<uint32_t>(product)) / 2;
}

}  // namespace

ConfigManager::ConfigManager() = default;

ConfigManager::~ConfigManager() { releaseTables(); }

// Drops the references load() took. The pointers are nulled afterwards, so a second call releases
// nothing twice.
void ConfigManager::releaseTables() {
    for (engine::Ref* table : {static_cast<engine::Ref*>(m_mapcfg), static_cast<engine::Ref*>(m_baoBaoCfg),
                               static_cast<engine::Ref*>(m_enemyScCfg), static_cast<engine::Ref*>(m_honnorCfg)}) {
        if (table) table->release();
    }
    m_mapcfg = m_baoBaoCfg = m_honnorCfg = nullptr;
    m_enemyScCfg = nullptr;
}

bool ConfigManager::init() {
    return load(Utility::createDictionaryWithCryptoFile("mapcfg.plist.crypto"),
                Utility::createDictionaryWithCryptoFile("BaoBaoCfg.plist.crypto"),
                Utility::createArrayWithCryptoFile("pgEnemyCfg.plist.crypto"),
                Utility::createDictionaryWithCryptoFile("HonnorCfg.plist.crypto"));
}

bool ConfigManager::load(engine::Dictionary* mapcfg, engine::Dictionary* baoBaoCfg, engine::Array* enemyScCfg,
                         engine::Dictionary* honnorCfg) {
    auto fail = [this](const std::string& why) {
        m_loadError = why;
        return false;
    };
    if (!mapcfg) return fail("mapcfg.plist.crypto: missing or not a dictionary");
    if (!baoBaoCfg) return fail("BaoBaoCfg.plist.crypto: missing or not a dictionary");
    if (!enemyScCfg) return fail("pgEnemyCfg.plist.crypto: missing or not an array");
    if (!honnorCfg) return fail("HonnorCfg.plist.crypto: missing or not a dictionary");

    std::vector<int> starts;
    for (int map = 1; map <= kTableMaps; ++map) {
        int start = 0;
        if (!parseInt(text(mapcfg, std::to_string(map)), start)) {
            return fail("mapcfg.plist.crypto: map " + std::to_string(map) + " missing or not a number");
        }
        if (!starts.empty() && start <= starts.back()) {
            return fail("mapcfg.plist.crypto: map " + std::to_string(map) + " does not start after map " +
                        std::to_string(map - 1));
        }
        starts.push_back(start);
    }

    if (enemyScCfg->count() == 0) return fail("pgEnemyCfg.plist.crypto: no rows");
    int previousDistance = INT_MIN;
    for (size_t i = 0; i < enemyScCfg->count(); ++i) {
        auto* row = dynamic_cast<engine::Dictionary*>(enemyScCfg->objectAtIndex(i));
        const std::string where = "pgEnemyCfg.plist.crypto: row " + std::to_string(i + 1);
        int distance = 0, needType = 0;
        if (!row || !parseInt(text(row, "dis"), distance) || !parseInt(text(row, "needType"), needType) ||
            !parseNumber(text(row, "gl")) || !text(row, "type")) {
            return fail(where + " lacks \"dis\", \"needType\", \"gl\" or \"type\"");
        }
        std::vector<std::string> kinds;
        StringUtility::splitK(text(row, "type"), '_', kinds);
        if (kinds.empty()) return fail(where + " has no enemy kinds");
        // Equal distances are allowed, so several rows may share one "dis"; map starts, by
        // contrast, must rise strictly.
        if (distance < previousDistance) return fail(where + " is out of order by \"dis\"");
        previousDistance = distance;
    }

    std::vector<HonorEntry> lists[3];
    for (int list = 0; list < 3; ++list) {
        auto* entries = member<engine::Dictionary>(honnorCfg, kHonorListKeys[list]);
        const std::string where = std::string("HonnorCfg.plist.crypto: list \"") + kHonorListKeys[list] + "\"";
        if (!entries) return fail(where + " missing");
        // Entries are looked up by number from 1 up to the dictionary's size, so a gap such as
        // "1", "3" fails at entry 2.
        for (size_t i = 1; i <= entries->count(); ++i) {
            auto* entry = member<engine::Dictionary>(entries, std::to_string(i));
            const std::string at = where + " entry " + std::to_string(i);
            HonorEntry parsed{};
            const char* word = text(entry, "word");
            const std::string award = text(entry, "award") ? text(entry, "award") : "";
            if (!entry || !parseInt(text(entry, "md"), parsed.md) || !word) {
                return fail(at + " missing or lacks \"md\" or \"word\"");
            }
            // The shape is checked; the number reads as atoi does ("7abc" is 7, "x" is 0).
            if (std::count(award.begin(), award.end(), '|') != 1) return fail(at + ": \"award\" is not kind|number");
            const size_t bar = award.find('|');
            parsed.word = word;
            // "g|500" gives kind 0 and value 500; any other text before the bar gives kind 1.
            parsed.awardKind = award.compare(0, bar, "g") == 0 ? 0 : 1;
            parsed.awardValue = std::atoi(award.c_str() + bar + 1);
            lists[list].push_back(std::move(parsed));
        }
    }

    // Retained before the old tables are released: a table passed in again may be held only by
    // this object, and releasing it first would destroy it.
    for (engine::Ref* table : {static_cast<engine::Ref*>(mapcfg), static_cast<engine::Ref*>(baoBaoCfg),
                               static_cast<engine::Ref*>(enemyScCfg), static_cast<engine::Ref*>(honnorCfg)}) {
        table->retain();
    }
    releaseTables();
    m_mapcfg = mapcfg;
    m_baoBaoCfg = baoBaoCfg;
    m_enemyScCfg = enemyScCfg;
    m_honnorCfg = honnorCfg;
    m_mapStarts = std::move(starts);
    for (int list = 0; list < 3; ++list) m_honorLists[list] = std::move(lists[list]);
    m_loadError.clear();
    return true;
}

int ConfigManager::getMapValue(int map) const {
    if (map > 210) return 199999999;
    // Map 55 gives 15000 * 55 - 255000 = 570000 and map 210 gives 2895000; beyond that one fixed
    // distance holds.
    if (map > kTableMaps) return 15000 * map - 255000;
    if (m_mapStarts.empty()) return 0;
    // A map below 1 only comes from a damaged record; it reads as the first map.
    return m_mapStarts[static_cast<size_t>(std::max(map, 1) - 1)];
}

BaobaoCfg ConfigManager::getBaobaoCfg(int petId, int exp) {
    exp = std::max(exp, 0);  // a negative experience only comes from a damaged record
    BaobaoCfg cfg;
    int i = 0;
    // Counts the thresholds already reached: 0 experience passes T(0) = 0 and stops at level 1,
    // 6000 passes T(1) = 5000 and stops below T(2) = 12500 at level 2. A negative threshold means
    // the curve has wrapped, and without that test the loop would run on.
    while (true) {
        const int32_t threshold = levelThreshold(i);
        if (threshold < 0 || exp < threshold) break;
        ++i;
    }
    const int32_t upper = levelThreshold(i);
    const int32_t lower = i > 0 ? levelThreshold(i - 1) : 0;
    if (upper >= 0) {
        // With 6000 experience this is 1000 / 7500, cut to 13 percent.
        const float part = static_cast<float>(exp - lower) / static_cast<float>(upper - lower);
        cfg.percent = static_cast<int>(part * 100.0f);
    } else {
        cfg.percent = upper == -1 ? 100 : 0;
    }
    // The cap comes after the percent, which therefore still follows the uncapped step above level
    // 100.
    const int level = std::min(i, 100);
    cfg.level = level;

    static const int kFeedCost[] = {500, 1000, 1500, 2000, 2500};
    static const int kFeedExp[] = {15000, 30000, 45000, 60000, 75000};
    const int band = level <= 15 ? 0 : level <= 30 ? 1 : level <= 45 ? 2 : level <= 60 ? 3 : 4;
    cfg.feedCost = kFeedCost[band];
    cfg.feedExp = kFeedExp[band];

    const int steps = level - 1;
    const bool king = petId % 100 == 6 && petId >= 106 && petId <= 506;
    if (king) {
        // The list fills BaobaoCfg by position, in the order its fields are declared, so a new or
        // moved field must be carried into all four branches. At level 11 this one gives 6 * 10 +
        // 150 = 210 attack and a salePrice of 500 * 10 + 2000 = 7000.
        cfg = {cfg.level, cfg.percent, cfg.feedCost, cfg.feedExp, 6 * steps + 150, 0.04f, 14, 0, 500 * steps + 2000, 1,
               6};
    } else if (petId == 1001) {
        cfg = {cfg.level, cfg.percent, cfg.feedCost, cfg.feedExp, 9 * steps + 300, 0.04f, 18, 0, 2000 * steps + 8000, 1,
               9};
    } else if (petId >= 2001 && petId <= 2003) {
        static const int kFoodPrice[] = {200, 1500, 3000};
        const int price = kFoodPrice[petId - 2001];
        cfg = {cfg.level, cfg.percent, price, cfg.feedExp, 1, 0.3f, 10, 1, price, 0, 0};
    } else {
        cfg = {cfg.level, cfg.percent, cfg.feedCost, cfg.feedExp, 3 * steps + 10, 0.04f, 10, 1, 150 * steps + 500, 1,
               3};
    }
    return cfg;
}

EnemyCfg ConfigManager::getEnemyCfg(int kind) {
    switch (kind) {
        case 1001: return {100.0f, 999999.0f, 0.0f};
        case 1002: return {999999.0f, 999999.0f, 0.0f};
        case 1003: return {300.0f, 999999.0f, 0.0f};
        case 1: return {1.0f, 80.0f, 0.0f};
        default: {
            // Widened first so that neither the subtraction nor the products can overflow an int;
            // kind 3 has 180 * 2 + 100 = 460 health and 30 * 2 + 80 = 140 attack.
            const int64_t steps = static_cast<int64_t>(kind) - 1;
            return {static_cast<float>(180 * steps + 100), static_cast<float>(30 * steps + 80), 0.0f};
        }
    }
}

const std::vector<ConfigManager::HonorEntry>& ConfigManager::honorList(int list) const {
    return m_honorLists[list == 1 ? 0 : list == 2 ? 1 : 2];
}

int ConfigManager::getHonnorListCount(int list) const {
    // honorList() would answer with list 3 for a wrong number, so it has to be turned away here.
    if (list < 1 || list > 3) return 0;
    return static_cast<int>(honorList(list).size());
}

HonnorCfg ConfigManager::getHonnorCfg(int list, int i) const {
    const std::vector<HonorEntry>& entries = honorList(list);
    if (i < 1 || static_cast<size_t>(i) > entries.size()) return {};
    const HonorEntry& entry = entries[static_cast<size_t>(i) - 1];
    return {entry.md, entry.word, entry.awardKind, entry.awardValue};
}

int ConfigManager::getBossLittleBBNum(int map) {
    // Maps 3 to 6 give 2 * (map - 2) and maps 7 to 10 give 2 * (map - 1), so the count jumps from
    // 8 to 12; maps below 3 get 20 like those above 10.
    switch (map) {
        case 3: return 2;
        case 4: return 4;
        case 5: return 6;
        case 6: return 8;
        case 7: return 12;
        case 8: return 14;
        case 9: return 16;
        case 10: return 18;
        default: return 20;
    }
}
