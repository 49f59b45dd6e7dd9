/*
 * Gives the state report two views of a run, read when called: "record" from the player record and
 * "result" from the battle data, so the two can be compared.
 */
#include "RunReport.h"

#include "StateReport.h"
#include "UserInfo.h"
#include "battle_data.h"

namespace host {

namespace {

Json::Value record() {
    const UserInfo* user = UserInfo::GetInstance();
    Json::Value booked(Json::objectValue);
    booked["coins"] = user->getMyCoin();
    booked["recodeLevel"] = user->recodeLevel;
    booked["recodeHighValue"] = user->recodeHighValue;
    booked["recodeOnceHigh"] = user->recodeOnceHigh;
    booked["honnorLgRec"] = user->honnorLgRec;
    booked["weekNum"] = user->weekNum;
    booked["weekDis"] = user->weekDis;
    booked["weekDis2"] = user->weekDis2;
    Json::Value pets(Json::objectValue);
    // Keys become text because JSON names are strings: a pet with key 4 and 120 experience gives
    // "4": 120.
    for (const auto& [key, pet] : user->pets) pets[std::to_string(key)] = pet.exp;
    booked["petExp"] = pets;
    return booked;
}

Json::Value result() {
    const battle_data* data = battle_data::getInstance();
    Json::Value figures(Json::objectValue);
    figures["reached"] = data->resultReachedDistance;
    figures["runDistance"] = data->resultRunDistance;
    figures["coins"] = data->resultCoins;
    // Any value other than zero is reported as true.
    figures["booked"] = data->runBooked != 0;
    return figures;
}

}  // namespace

void addRunReport() {
    StateReport::shared().add("record", record);
    StateReport::shared().add("result", result);
}

}  // namespace host
