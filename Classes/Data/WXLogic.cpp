/*
 * Turns a pet id into its picture name, tier tag, bullet kind or king element, and shortens large
 * numbers for display. The pet lookups all classify the id through kindOf first, so an id it
 * rejects gives an empty name or 0.
 */
#include "WXLogic.h"

#include "Utility.h"

namespace {

enum class PetKind { None, Ordinary, King, Boss, Food };

const char* const kFamilyWords[] = {"ice", "water", "fire", "el", "pl"};

// Ordinary and king ids are family * 100 + n: 306 splits into 3 and 6, a king, while 300 and 307
// are None.
PetKind kindOf(int id) {
    if (id == 1001) return PetKind::Boss;
    if (id >= 2001 && id <= 2003) return PetKind::Food;
    const int family = id / 100, n = id % 100;
    if (family < 1 || family > 5 || n < 1 || n > 6) return PetKind::None;
    return n == 6 ? PetKind::King : PetKind::Ordinary;
}

// "b_<word>_0<n>_<suffix>" for a fighting pet; the food pets only when asked for.
std::string pictureName(int id, const char* suffix, bool withFood) {
    switch (kindOf(id)) {
        case PetKind::Ordinary:
        case PetKind::King:
            // kindOf has already limited id / 100 to 1 to 5, so the index stays inside
            // kFamilyWords; 203 with "_02.png" gives "b_water_03_02.png".
            return std::string("b_") + kFamilyWords[id / 100 - 1] + "_0" + std::to_string(id % 100) + suffix;
        case PetKind::Boss: return std::string("b_boss_01") + suffix;
        case PetKind::Food: return withFood ? "b_m_0" + std::to_string(id - 2000) + suffix : "";
        case PetKind::None: break;
    }
    return "";
}

}  // namespace

std::string WXLogic::getBBSpName(int id) { return pictureName(id, "_03.png", false); }

std::string WXLogic::getBBSpName_1(int id) { return pictureName(id, "_02.png", true); }

std::string WXLogic::getBBSpName_2(int id) { return pictureName(id, "_02.png", false); }

std::string WXLogic::getPuXiJiWangSheng(int id) {
    switch (kindOf(id)) {
        case PetKind::Ordinary: return "pet_t_2";
        case PetKind::King: return "pet_t_4";
        case PetKind::Boss: return "pet_t_5";
        case PetKind::Food: return "pet_t_1";
        case PetKind::None: break;
    }
    return "";
}

// Ordinary pets of a family share one kind: 301 to 305 give 99993, but king 306 gives 100003.
int WXLogic::getBBBulletType(int id) {
    switch (kindOf(id)) {
        case PetKind::Ordinary: return 99990 + id / 100;
        case PetKind::King: return 100000 + id / 100;
        case PetKind::Boss: return 100006;
        case PetKind::Food: return 1;
        case PetKind::None: break;
    }
    return 0;
}

int WXLogic::kingFamily(int id) { return kindOf(id) == PetKind::King ? id / 100 : 0; }

std::string WXLogic::getGQW(int n) {
    if (n <= 9999) return Utility::intToString(n);
    // Division drops the remainder, so 19999 reads "1万"; exactly 100000000 still reads "10000万".
    if (n <= 100000000) return Utility::intToString(n / 10000) + "万";
    return Utility::intToString(n / 100000000) + "亿";
}
