/*
 * Runs the hero's side of the battle: it sets up the hero with the pets' guns, fires the shots and
 * moves them up the screen. Nothing starts until a 0.1 s poll finds the resources loaded. From
 * then on separate timers fire the hero's gun and each pet's gun, and each shot goes through one
 * path that sets it up, adds it to the layer and puts it on the shared bullet list. A per-frame
 * step lifts the listed shots, and spent ones go back to a pool. Leaving the scene clears the
 * state and drops the reference the layer holds to itself.
 */
#include "MyLayer.h"

#include "ArtKit.h"
#include "BattleCfg.h"
#include "BattleScene.h"
#include "BulletObj.h"
#include "CollisionHelpers.h"
#include "DataManager.h"
#include "FlickerSprite.h"
#include "PropObj.h"
#include "SceneManager.h"
#include "ScreenSize.h"
#include "SpeedupObj.h"
#include "TouchLayer.h"
#include "TowerObj.h"
#include "UserInfo.h"
#include "WXLogic.h"
#include "battle_data.h"
#include "engine/base/Array.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/sprite/Sprite.h"

namespace {

constexpr int kBulletPool = 1;
constexpr float kShotStep = 12.495f;
constexpr float kPetSide = 82.5f;

// Looks the pet up under the hero now in battle; any slot other than 1 is read as the second.
BaobaoInfo* petOf(int slot) {
    const int hero = battle_data::getInstance()->getChuzhanId();
    UserInfo* record = UserInfo::GetInstance();
    return slot == 1 ? record->getBBst_1(hero) : record->getBBst_2(hero);
}

}  // namespace

MyLayer::MyLayer() { retain(); }

MyLayer::~MyLayer() = default;

bool MyLayer::init() {
    if (!engine::Layer::init()) return false;
    laserOn = 0;
    bulletList = battle_data::getInstance()->bulletList;
    firstPictures = engine::Array::create();
    firstPictures->addObject(ArtKit::image("newplayer_mb"));
    firstPictures->addObject(ArtKit::image("newplayer_js_bg"));
    schedule(schedule_selector(MyLayer::init_l), 0.1f);
    schedule(schedule_selector(MyLayer::bulletFly));
    return true;
}

void MyLayer::onEnter() { engine::Layer::onEnter(); }

void MyLayer::onExit() {
    engine::Layer::onExit();
    m_hero = nullptr;
    m_sprint = nullptr;
    m_clearScreen = nullptr;
    m_recordBanner = nullptr;
    m_burst = nullptr;
    bulletList = nullptr;
    pet1Kind = pet2Kind = 0;
    for (int k = 0; k < 4; ++k) {
        firstSeconds[k] = 0;
        firstDrop[k] = nullptr;
    }
    m_firstLayer = nullptr;
    firstOpen = 0;
    firstPictures = nullptr;
    // The power-ups and the background speed live in BattleCfg and outlast this layer, so they are
    // reset here or the next battle would start with them.
    BattleCfg::clearPowerUps();
    BattleCfg::back_ground_speed = BattleCfg::back_ground_speed_recover;
    // Matches the retain in the constructor and may free the layer, so it has to stay the last
    // statement.
    release();
}

void MyLayer::init_l(float) {
    if (!SceneManager::GetInstance()->resourcesLoaded) return;
    unschedule(schedule_selector(MyLayer::init_l));
    // The hero comes first: the pet nodes checked below are its own, and the clear-screen picture
    // takes its position.
    m_hero = TowerObj::create();
    m_hero->setContentSize({60, 66.64f});
    m_hero->setPosition(static_cast<float>(SCREEN_WIDTH / 2), static_cast<float>(SCREEN_HIGH / 4) - 49.98f);
    addChild(m_hero, 10);
    m_sprint = SpeedupObj::create();
    addChild(m_sprint, 20);
    for (int slot = 1; slot <= 2; ++slot) {
        if (!(slot == 1 ? m_hero->petNode1() : m_hero->petNode2())) continue;
        // The hero shows a pet in this slot but the record has none: fx1 is reset and saved.
        if (!startPetGun(slot)) {
            UserInfo::GetInstance()->fx1 = 0;
            DataManager::GetInstance()->achiveUserInfo();
        }
    }
    m_clearScreen = ArtKit::image("speed_clearscreen");
    m_clearScreen->setAnchorPoint({0.5f, 0.5f});
    m_clearScreen->setPosition(m_hero->getPosition());
    m_clearScreen->setVisible(false);
    addChild(m_clearScreen, 9);
    schedule(schedule_selector(MyLayer::shoot), BattleCfg::BULLET_SPEED);
    if (BattleScene* scene = SceneManager::getBattleScene()) scene->touchLayer()->beginTouch();
}

// Keeps a copy of the pet's values, so experience gained later changes the gun only at the next
// start. Without a pet it schedules nothing and returns false.
bool MyLayer::startPetGun(int slot) {
    BaobaoInfo* pet = petOf(slot);
    if (!pet) return false;
    const BaobaoCfg values = ConfigManager::getBaobaoCfg(pet->type, pet->exp);
    (slot == 1 ? pet1 : pet2) = values;
    (slot == 1 ? pet1Kind : pet2Kind) = WXLogic::getBBBulletType(pet->type);
    schedule(slot == 1 ? schedule_selector(MyLayer::shoot_bb_1) : schedule_selector(MyLayer::shoot_bb_2),
             values.gunInterval);
    return true;
}

BulletObj* MyLayer::takeBullet() {
    BulletObj* bullet = bulletPool.dequeueResuableObjectWithIdentifier(kBulletPool);
    return bullet ? bullet : BulletObj::create();
}

void MyLayer::fire(BulletObj* bullet, int kind, int damage, float x, float y, int z) {
    bullet->CreatBullet(kind);
    bullet->setBulletAtk(damage);
    bullet->setContentSize({48, 48});
    bullet->setPosition(x, y);
    addChild(bullet, z);
    // Once on the list the shot is moved by bulletFly, so it is fully set up before this.
    bulletList->addObject(bullet);
}

void MyLayer::shoot(float) {
    if (!m_hero) return;
    shootB(static_cast<int>(m_hero->getPositionX()), static_cast<int>(m_hero->getPositionY()), BULLET_NORMAL);
}

void MyLayer::shootB(int x, int y, BULLETTYPE) {
    // Asked for at each shot, so a change of attack counts from the next one. With the double
    // attack both shots carry the full damage, 76 apart around the hero.
    const int damage = battle_data::getInstance()->get_BattleAtk();
    if (BattleCfg::MyStat_doubleatk) {
        fire(takeBullet(), 1, damage, static_cast<float>(x - 38), static_cast<float>(y), 0);
        fire(BulletObj::create(), 1, damage, static_cast<float>(x + 38), static_cast<float>(y), 5);
    } else {
        fire(takeBullet(), 1, damage, static_cast<float>(x), static_cast<float>(y), 5);
    }
}

void MyLayer::shoot_bb_1(float) {
    if (m_hero && pet1)
        fire(takeBullet(), pet1Kind, pet1->atk, m_hero->getPositionX() - kPetSide, m_hero->getPositionY(), 5);
}

void MyLayer::shoot_bb_2(float) {
    if (m_hero && pet2)
        fire(takeBullet(), pet2Kind, pet2->atk, m_hero->getPositionX() + kPetSide, m_hero->getPositionY(), 5);
}

// Steps are per frame, not per second. From y = 900 the record banner needs 241 frames at 4.165 to
// pass -100, or 49 at the speed-up's 20.825.
void MyLayer::bulletFly(float) {
    if (!bulletList) return;
    for (engine::Ref* object : bulletList->data()) {
        auto* bullet = static_cast<BulletObj*>(object);
        bullet->setPositionY(bullet->getPositionY() + kShotStep);
    }
    poolLeftShotsWhileHeld();
    if (m_recordBanner) {
        m_recordBanner->setPositionY(m_recordBanner->getPositionY() - (BattleCfg::MyStat_speedup ? 20.825f : 4.165f));
        if (m_recordBanner->getPositionY() < -100) clearnRecordLayer();
    }
}

// While the touch layer is paused its own scheduled work stands still, but shots go on flying
// here. Those above the screen top are handed to it from here, or they would pile up on the list.
// The snapshot lets disBulletObj take shots off the list during the loop.
void MyLayer::poolLeftShotsWhileHeld() {
    BattleScene* scene = SceneManager::getBattleScene();
    TouchLayer* collision = scene ? scene->touchLayer() : nullptr;
    if (!collision || !engine::Director::getInstance()->getScheduler()->isTargetPaused(collision)) return;
    const float high = static_cast<float>(SCREEN_HIGH);
    for (const auto& bullet : snapshot<BulletObj>(bulletList))
        if (bullet->getPositionY() > high) collision->disBulletObj(bullet.get());
}

// The shot is pooled before its parent lets go, since the parent's reference may be the last.
// bulletList is not touched here.
void MyLayer::removeBullet(BulletObj* bullet) {
    bulletPool.addObject(bullet, kBulletPool);
    bullet->removeFromParentAndCleanup(true);
}

void MyLayer::startBullet() {
    // A fixed 0.04 s, at most 25 shots a second, whatever BULLET_SPEED was used in init_l. The
    // pets' guns start again with values read afresh from the record.
    schedule(schedule_selector(MyLayer::shoot), 0.04f);
    if (!m_hero) return;
    if (m_hero->petNode1()) startPetGun(1);
    if (m_hero->petNode2()) startPetGun(2);
}

// Stops only the firing; shots already in the air keep moving, because bulletFly stays scheduled.
void MyLayer::endBullet() {
    unschedule(schedule_selector(MyLayer::shoot));
    if (m_hero && m_hero->petNode1()) unschedule(schedule_selector(MyLayer::shoot_bb_1));
    if (m_hero && m_hero->petNode2()) unschedule(schedule_selector(MyLayer::shoot_bb_2));
}

void MyLayer::restartBullet() {
    startBullet();
    if (BattleScene* scene = SceneManager::getBattleScene()) scene->touchLayer()->setDead(false);
}

void MyLayer::flick(float seconds, int times) {
    // Before init_l has made the hero, or after the layer has left the scene, this does nothing.
    if (m_hero) m_hero->body()->flicker(seconds, times);
}
