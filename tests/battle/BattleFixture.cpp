/*
 * Prepares a headless battle for the tests, starts runs and puts objects into them by hand. SetUp
 * loads the sprite frames and registers the scenes, startBattle() fills the save record and enters
 * the battle, and the runner then steps the frames. A placed object goes both into a layer as a
 * child and into a battle_data list, where the tests and the game's passes find it. The layer
 * accessors need a running battle; hero() returns null without one.
 */
#include "BattleFixture.h"

#include "BulletObj.h"
#include "EnemyLayer.h"
#include "EnemyObj.h"
#include "ImageManager.h"
#include "MyLayer.h"
#include "ResourceManager.h"
#include "SceneManager.h"
#include "ScreenRegistry.h"
#include "ScreenSize.h"
#include "ShaderManager.h"
#include "StoneObj.h"
#include "TouchLayer.h"
#include "TowerObj.h"
#include "UiLayer.h"
#include "UserInfo.h"
#include "engine/base/Array.h"
#include "engine/base/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/sprite/SpriteFrameCache.h"

#include <cstdlib>

void BattleFixture::SetUp() {
    GLTest::SetUp();
    // This comes before the plists below, whose names are relative to the pack.
    engine::FileUtils::getInstance()->setSearchPaths({GAME_BINARY_DIR "/assets/pack/"});
    ResourceManager::GetInstance()->setImageType(kImageTypeAndroid);
    ShaderManager::GetInstance();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("battle.plist");
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("prop.plist");  // the shockwave's picture
    SCREEN_WIDTH = 480;
    SCREEN_HIGH = 800;
    SceneManager::GetInstance()->resourcesLoaded = true;
    registerBattleScene();
    registerScreens();
}

void BattleFixture::TearDown() {
    // The battle is left, with two frames for the switch, before the caches its nodes draw from
    // are emptied. GLTest::TearDown() comes last because the textures belong to its context.
    SceneManager::GetInstance()->goToScene(kSceneHall);
    runner.run(2);
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    GLTest::TearDown();
}

void BattleFixture::startBattle(const std::string& lineup, long seed, const std::function<void(UserInfo&)>& edit) {
    ASSERT_TRUE(testsupport::loadConfig(config));
    UserInfo* record = UserInfo::GetInstance();
    record->init();
    record->chuzhanList = lineup;
    // One digit per hero: "21" gives two places and current hero 2. The line-up must not be empty,
    // since the next line reads its first digit.
    record->chuzhanKeng = static_cast<int>(lineup.size());
    record->currentHero = lineup[0] - '0';
    // A player who has seen every power-up's tutorial: a case about one clears its flag.
    record->isFirstP2 = record->isFirstP3 = record->isFirstP4 = record->isFirstP5 = 1;
    // The edit comes after the defaults, so it can override them, and before the scene is entered.
    if (edit) edit(*record);
    // Seeded right before the scene, so random numbers drawn earlier, even by the edit, cannot
    // shift the run.
    srand48(seed);
    SceneManager::GetInstance()->goToScene(kSceneBattle);
    ASSERT_NE(scene(), nullptr);
}

int BattleFixture::runUntilHeroPlaced() {
    for (int frame = 1; frame <= 56; ++frame) {
        run(1);
        if (hero()) return frame;
    }
    return -1;
}

void BattleFixture::dropStoneOnHero() {
    StoneObj* stone = StoneObj::create();
    stone->setContentSize({75, 83.3f});
    stone->setPosition(hero()->getPosition());
    enemies()->addChild(stone);
    data().stoneList->addObject(stone);
}

EnemyObj* BattleFixture::placeEnemy(int kind, float x, float y, int wave) {
    EnemyObj* enemy = EnemyObj::create();
    enemy->CreateEnemy(kind, wave);
    // Set after CreateEnemy(), so the box is 60 × 60 whatever the kind.
    enemy->setContentSize({60, 60});
    enemy->setPosition(x, y);
    enemies()->addChild(enemy, 3);
    data().enemyList->addObject(enemy);
    return enemy;
}

BulletObj* BattleFixture::placeShot(float x, float y, int damage) {
    BulletObj* shot = BulletObj::create();
    shot->CreatBullet(1);
    shot->setBulletAtk(damage);
    shot->setContentSize({48, 48});
    shot->setPosition(x, y);
    player()->addChild(shot, 5);
    data().bulletList->addObject(shot);
    return shot;
}

BattleScene* BattleFixture::scene() const { return SceneManager::getBattleScene(); }
MyLayer* BattleFixture::player() const { return scene()->myLayer(); }
EnemyLayer* BattleFixture::enemies() const { return scene()->enemyLayer(); }
TouchLayer* BattleFixture::touch() const { return scene()->touchLayer(); }
UiLayer* BattleFixture::hud() const { return scene()->uiLayer(); }
TowerObj* BattleFixture::hero() const { return scene() ? player()->hero() : nullptr; }

bool BattleFixture::gunsFiredLately() const {
    if (!hero()) return false;
    // A shot climbs 12.495 points a frame, so three frames make about 37.5 points: with the hero
    // at y 150.02, a shot below 187.5 counts.
    for (engine::Ref* shot : *data().bulletList)
        if (static_cast<engine::Node*>(shot)->getPositionY() < hero()->getPositionY() + 3 * 12.495f) return true;
    return false;
}
