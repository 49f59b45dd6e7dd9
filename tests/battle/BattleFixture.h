#pragma once
// A battle run headless over the built asset pack: a small configuration, a fresh save, the
// record's defaults with the line-up a case chooses, a fixed seed, and frames at 1/56 s.
#include <functional>
#include <string>

#include "BattleScene.h"
#include "FrameRunner.h"
#include "GLTestContext.h"
#include "GameDataFixture.h"
#include "battle_data.h"

class EnemyLayer;
class MyLayer;
class TouchLayer;
class TowerObj;
class UiLayer;
class UserInfo;

class BattleFixture : public testsupport::GLTest<480, 800> {
protected:
    void SetUp() override;
    void TearDown() override;

    // Enters the battle with this line-up (the first hero is also the record's current hero),
    // after `edit` has changed the record.
    void startBattle(const std::string& lineup = "1", long seed = 7,
                     const std::function<void(UserInfo&)>& edit = {});
    void run(int frames) { runner.run(frames); }
    // Runs until the hero stands on the battle, at most a second; the frames it took.
    int runUntilHeroPlaced();
    // A fresh stone falling onto the hero now (already past its warning).
    void dropStoneOnHero();

    BattleScene* scene() const;
    MyLayer* player() const;
    EnemyLayer* enemies() const;
    TouchLayer* touch() const;
    UiLayer* hud() const;
    TowerObj* hero() const;
    battle_data& data() const { return *battle_data::getInstance(); }

    testsupport::ConfigSpec config = testsupport::smallConfig();
    testsupport::SaveDirectory saves;
    testsupport::FrameRunner runner;
};
