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

class BulletObj;
class EnemyLayer;
class EnemyObj;
class MyLayer;
class TouchLayer;
class TowerObj;
class UiLayer;
class UserInfo;

class BattleFixture : public testsupport::GLTest<480, 800> {
protected:
    static testsupport::ConfigSpec longFirstMap() {
        testsupport::ConfigSpec spec = testsupport::smallConfig();
        spec.mapStarts = {"0", "5000"};
        for (int map = 3; map <= 54; ++map) spec.mapStarts.push_back(std::to_string(5000 + 1000 * (map - 2)));
        return spec;
    }

    void SetUp() override;
    void TearDown() override;

    // Enters the battle with this line-up (the first hero is also the record's current hero),
    // for a player who has seen the power-ups' tutorials, after `edit` has changed the record.
    void startBattle(const std::string& lineup = "1", long seed = 7, const std::function<void(UserInfo&)>& edit = {});
    void run(int frames) { runner.run(frames); }
    // Runs until the hero stands on the battle, at most a second; the frames it took.
    int runUntilHeroPlaced();
    // A fresh stone falling onto the hero now (already past its warning).
    void dropStoneOnHero();
    // An enemy of the kind (60 × 60) on the enemy list at the point; a shot (48 × 48) of this
    // damage on the shot list.
    EnemyObj* placeEnemy(int kind, float x, float y, int wave = 0);
    BulletObj* placeShot(float x, float y, int damage);
    // Whether a shot fired in the last few frames is still near the hero: the guns are on.
    bool gunsFiredLately() const;

    BattleScene* scene() const;
    MyLayer* player() const;
    EnemyLayer* enemies() const;
    TouchLayer* touch() const;
    UiLayer* hud() const;
    TowerObj* hero() const;
    battle_data& data() const { return *battle_data::getInstance(); }

    // The small configuration with map 2 at 5000 m, so the waves do not stop for the end of
    // map 1 within a test's first minutes.
    testsupport::ConfigSpec config = longFirstMap();
    testsupport::SaveDirectory saves;
    testsupport::FrameRunner runner;
};
