#pragma once
#include <gtest/gtest.h>

#include <filesystem>

#include "ConfigManager.h"
#include "DataManager.h"
#include "GameDataFixture.h"
#include "TimeManager.h"
#include "UserInfo.h"
#include "battle_data.h"

// The small configuration (maps from 0, 500, 1500, then every 1000 m), a fresh save directory,
// a still clock and a new player whose run is about to end.
class RunEnd : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(testsupport::loadConfig(testsupport::smallConfig(), &error)) << error;
        TimeManager::GetInstance()->setClock([] { return TimeManager::Instant{1700000000, 0}; });
        newPlayer();
    }
    void TearDown() override { TimeManager::GetInstance()->setClock({}); }

    // Starts over with no save files: a new player.
    void newPlayer() {
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove_all(entry);
        ASSERT_TRUE(DataManager::GetInstance()->init());
        data.runBooked = 0;
        data.runDistance = data.runCoins = 0;
        user.mapDistance = 0;
    }
    // Puts a new pet of the type into the free slot of the owned hero; its key.
    int deployPet(int type, int hero) {
        user.BB_addBaobao(type);
        const int key = static_cast<int>(user.pets.size()) - 1;
        user.heroOwned[hero - 1] = 1;
        for (int32_t& slot : user.petSlot[hero - 1]) {
            if (slot == -1) slot = 0;
        }
        EXPECT_NE(user.BB_addChuzhanAndReturnPostionId(key, hero), 0);
        return key;
    }
    // The save read back from disk into the record.
    void reload() { ASSERT_TRUE(DataManager::GetInstance()->init()); }

    testsupport::SaveDirectory dir;
    UserInfo& user = *UserInfo::GetInstance();
    battle_data& data = *battle_data::getInstance();
};
