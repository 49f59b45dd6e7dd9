/*
 * Turns the player record in memory into one JSON object when the state report calls for "player",
 * without changing the record. Whole numbers are copied through a table of member pointers;
 * arrays, pets and award maps go through small helpers. A further int32_t member needs just a row
 * in the table, while a field of another type needs its own line in player.
 */
#include "PlayerReport.h"

#include "StateReport.h"
#include "UserInfo.h"

namespace host {

namespace {

// Taking the array by reference makes its length part of the type, so the list has as many entries
// as the array and no count can fall out of step. A plain pointer would not compile.
template <size_t N>
Json::Value list(const int32_t (&values)[N]) {
    Json::Value array(Json::arrayValue);
    for (int32_t value : values) array.append(value);
    return array;
}

// Honor entry -> 1 claimed, 0 not.
Json::Value claims(const std::map<int32_t, int32_t>& awards) {
    // JSON names are text, so entry 3 with flag 1 becomes "3": 1. Starting from an object value
    // makes an empty map give {} and not null.
    Json::Value claimed(Json::objectValue);
    for (const auto& [entry, flag] : awards) claimed[std::to_string(entry)] = flag;
    return claimed;
}

Json::Value pets(const UserInfo& user) {
    // This local hides the list helper within the function. Pets come in the map's order, and none
    // gives an empty array.
    Json::Value list(Json::arrayValue);
    for (const auto& [key, pet] : user.pets) {
        Json::Value entry(Json::objectValue);
        entry["key"] = key;
        entry["type"] = pet.type;
        entry["exp"] = pet.exp;
        entry["atk"] = pet.atk;
        entry["atkSpeed"] = pet.atkSpeed;
        entry["skillLevel"] = pet.skillLevel;
        entry["isGo"] = pet.isGo;
        entry["isGoSt"] = pet.isGoSt;
        list.append(entry);
    }
    return list;
}

Json::Value petSlots(const UserInfo& user) {
    Json::Value slots(Json::arrayValue);
    for (const auto& hero : user.petSlot) slots.append(list(hero));
    return slots;
}

// The record's whole numbers, under their member names.
const struct {
    const char* name;
    // A pointer to member names a field without holding a value, so the table can be constant
    // while the record changes.
    int32_t PlayerInfo::*field;
} kNumbers[] = {
    {"gems", &PlayerInfo::gems},
    {"gold", &PlayerInfo::gold},
    {"tili", &PlayerInfo::tili},
    {"chuzhanKeng", &PlayerInfo::chuzhanKeng},
    {"currentHero", &PlayerInfo::currentHero},
    {"item5", &PlayerInfo::item5},
    {"item6", &PlayerInfo::item6},
    {"item7", &PlayerInfo::item7},
    {"recodeHighValue", &PlayerInfo::recodeHighValue},
    {"recodeLevel", &PlayerInfo::recodeLevel},
    {"recodeOnceHigh", &PlayerInfo::recodeOnceHigh},
    {"mapDistance", &PlayerInfo::mapDistance},
    {"weekNum", &PlayerInfo::weekNum},
    {"weekDis", &PlayerInfo::weekDis},
    {"weekDis2", &PlayerInfo::weekDis2},
    {"honnorLgGb", &PlayerInfo::honnorLgGb},
    {"honnorLgRec", &PlayerInfo::honnorLgRec},
    {"honnorOnceRec", &PlayerInfo::honnorOnceRec},
    {"upLevelStage", &PlayerInfo::upLevelStage},
    {"shareDay", &PlayerInfo::shareDay},
    {"shareCount", &PlayerInfo::shareCount},
    {"shareTotal", &PlayerInfo::shareTotal},
    {"likeDay", &PlayerInfo::likeDay},
    {"likeCount", &PlayerInfo::likeCount},
    {"likeMax", &PlayerInfo::likeMax},
    {"isFirstP2", &PlayerInfo::isFirstP2},
    {"isFirstP3", &PlayerInfo::isFirstP3},
    {"isFirstP4", &PlayerInfo::isFirstP4},
    {"isFirstP5", &PlayerInfo::isFirstP5},
    {"pingFen", &PlayerInfo::pingFen},
    {"addFA1", &PlayerInfo::addFA1},
    {"fx1", &PlayerInfo::fx1},
    {"fx2", &PlayerInfo::fx2},
};

Json::Value player() {
    const UserInfo& user = *UserInfo::GetInstance();
    Json::Value p(Json::objectValue);
    // Read through the getter, which gives the unmasked count; a row in kNumbers would bypass it.
    p["coins"] = user.getMyCoin();
    // Reads as user.*(number.field): the row picks the member, and the record supplies its value.
    for (const auto& number : kNumbers) p[number.name] = user.*number.field;
    p["tiliTime"] = user.tiliTime;
    p["chuzhanList"] = user.chuzhanList;
    p["kingsOwned"] = user.kingsOwned;
    p["heroOwned"] = list(user.heroOwned);
    p["atkLevel"] = list(user.atkLevel);
    p["hpLevel"] = list(user.hpLevel);
    p["defLevel"] = list(user.defLevel);
    p["wuxing"] = list(user.wuxing);
    p["pets"] = pets(user);
    p["petSlot"] = petSlots(user);
    p["awardGb"] = claims(user.awardGb);
    p["awardRec"] = claims(user.awardRec);
    p["awardOnce"] = claims(user.awardOnce);
    return p;
}

}  // namespace

void addPlayerReport() { StateReport::shared().add("player", player); }

}  // namespace host
