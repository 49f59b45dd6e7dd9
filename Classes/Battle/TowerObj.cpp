/*
 * Draws the hero in battle and swaps its look as it flies, speeds up, fires, dies and revives.
 * init builds the body first, because pets, ring and beam take their positions from it. Death and
 * revival run as a chain of animation callbacks: die removes the pets, and fuhuo plays the
 * recovery, rebuilds the hero and, one second later, sets the battle going again. The magnet state
 * lives in BattleCfg, shared with the drop code, so showing the ring and setting the flag must
 * stay in step.
 */
#include "TowerObj.h"

#include "ArtKit.h"
#include "BattleCfg.h"
#include "BattleScene.h"
#include "DataManager.h"
#include "FlickerSprite.h"
#include "MyLayer.h"
#include "QKSprite.h"
#include "SceneManager.h"
#include "ScreenSize.h"
#include "SpAnim.h"
#include "TouchLayer.h"
#include "UiLayer.h"
#include "UserInfo.h"
#include "WXLogic.h"
#include "battle_data.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"

#include <cstdlib>

namespace {

std::string avatarName(int hero) { return "avatar_" + std::to_string(hero); }

// Decides both the ring at start and the reset after a revival, so the two agree on which heroes
// own a magnet.
bool hasBuiltInMagnet(int hero) { return hero == 2 || hero == 7; }

void playLoop(QKSprite* sprite, const std::string& name) {
    sprite->runAnimationByName(name, false, false, true, false, -1, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr);
}

// Two element sprites side by side, the right one mirrored.
void addPair(engine::Node* petNode, int id, const char* name, int frames, float offset) {
    for (float x : {-offset, offset}) {
        QKSprite* effect = ArtKit::animated(id, name, name, frames);
        effect->runAnimationByName(name, x > 0, false, true, false, -1, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr);
        effect->setPositionX(x);
        effect->setAnchorPoint({0.5f, 0.5f});
        petNode->addChild(effect, 3);
    }
}

}  // namespace

TowerObj::~TowerObj() = default;

bool TowerObj::init() {
    if (!engine::Node::init()) return false;
    const int hero = UserInfo::GetInstance()->currentHero;
    m_body = FlickerSprite::create();
    // Must come before the playLoop below, which looks the animation up by name.
    registerAvatar(hero);
    // The recovery and death animations do not depend on the hero, so they are registered once;
    // the avatar is registered again at each revival.
    m_body->createAnimation(1, "recover", "recover", 23, 0, 0.05f);
    m_body->createAnimation(1, "boster_1", "boster_1", 7, 0, 0.05f);
    playLoop(m_body, avatarName(hero));
    m_body->setAnchorPoint({0.5f, 0.5f});
    addChild(m_body, 12);
    createBB();
    m_flash = ArtKit::animated(1, "get_prop_2", "get_prop_2", 18);
    m_flash->setAnchorPoint({0.5f, 0.5f});
    addChild(m_flash, 13);
    // The ring sits at depth 1, under pets (2), beam (5), body (12) and flash (13).
    m_ring = engine::Layer::create();
    addChild(m_ring, 1);
    m_ring->setPosition(m_body->getPosition());
    engine::Sprite* ringImage = ArtKit::image("xiSp");
    ringImage->setAnchorPoint({0.5f, 0.5f});
    m_ring->addChild(ringImage, 1);
    SpAnim::runRotat(ringImage, 0.5f, 180, 0, true);
    QKSprite* ringSpin = ArtKit::animated(1, "xisp", "xisp", 20);
    playLoop(ringSpin, "xisp");
    ringSpin->setAnchorPoint({0.5f, 0.5f});
    m_ring->addChild(ringSpin, 2);
    m_ring->setVisible(false);
    // Called only for magnet heroes here, so for the others init leaves the shared magnet flag as
    // it was. It must follow the hiding above, or the ring would vanish again.
    if (hasBuiltInMagnet(hero)) showMagnetFor(hero);
    setScale(0.95f);
    return true;
}

void TowerObj::registerAvatar(int hero) {
    m_body->createAnimation(1, avatarName(hero), avatarName(hero), 13, 0, 0.05f);
}

// Builds a node for each filled pet slot of the hero in battle. It overwrites the pet pointers
// without removing old nodes, so a repeat call relies on die having cleared them.
void TowerObj::createBB() {
    const int hero = battle_data::getInstance()->getChuzhanId();
    // Guards the petSlot index below, which has one row per hero from 1 to 7.
    if (hero < 1 || hero > 7) return;
    UserInfo* record = UserInfo::GetInstance();
    for (int slot = 1; slot <= 2; ++slot) {
        // Heroes and slots count from 1 but the array from 0: hero 3, slot 2 reads petSlot[2][1].
        if (record->petSlot[hero - 1][slot - 1] <= 0) continue;
        BaobaoInfo* pet = slot == 1 ? record->getBBst_1(hero) : record->getBBst_2(hero);
        if (!pet) {
            // The slot says taken but holds no pet: let the slot repair run again at next start.
            record->fx1 = 0;
            DataManager::GetInstance()->achiveUserInfo();
            return;
        }
        engine::Layer* petNode = engine::Layer::create();
        petNode->addChild(ArtKit::frame(WXLogic::getBBSpName(pet->type)), 1);
        createBBSP(pet->type, petNode);
        // Slot 1 sits left of the body and slot 2 right, both slightly below its centre.
        const float side = slot == 1 ? -82.5f : 82.5f;
        petNode->setPosition(m_body->getPositionX() + side, m_body->getPositionY() - 24.99f);
        addChild(petNode, 2);
        (slot == 1 ? m_pet1 : m_pet2) = petNode;
    }
}

// Picks the pet's effect by id range. 1000 and up get a turning halo, 301 to 399 a pair 30 to each
// side, 401 to 499 a single centred effect. The ids listed in the second branch get none, and the
// rest get a close pair: 350 takes the first pair, 250 the last.
void TowerObj::createBBSP(int petId, engine::Node* petNode) {
    if (petId >= 1000) {
        engine::Sprite* halo = ArtKit::image("bosszz");
        // Depth -1 puts the halo behind the pet picture, which createBB adds at depth 1.
        petNode->addChild(halo, -1);
        SpAnim::runRotat(halo, 2.0f, 180, 0, true);
    } else if (petId == 200 || petId == 300 || petId == 400 || petId == 500 || petId == 999) {
        return;
    } else if (petId >= 301 && petId <= 399) {
        addPair(petNode, 3, "s_fire", 18, 30);
    } else if (petId >= 401 && petId <= 499) {
        QKSprite* effect = ArtKit::animated(4, "s_el", "s_el", 18);
        playLoop(effect, "s_el");
        effect->setAnchorPoint({0.5f, 0.5f});
        petNode->addChild(effect, 3);
    } else {
        addPair(petNode, 5, "s_pl", 19, 7.5f);
    }
}

// Hides body and pets without removing them, so stopSpeed can bring the same nodes back.
void TowerObj::startSpeed(int) {
    m_body->setVisible(false);
    for (engine::Layer* pet : {m_pet1, m_pet2})
        if (pet) pet->setVisible(false);
    if (BattleCfg::MyStat_xiprop) m_ring->setVisible(false);
}

void TowerObj::stopSpeed() {
    m_body->setVisible(true);
    for (engine::Layer* pet : {m_pet1, m_pet2})
        if (pet) pet->setVisible(true);
    // The flag is read again here: a magnet that ended during the speed-up leaves the ring hidden.
    if (BattleCfg::MyStat_xiprop) m_ring->setVisible(true);
}

void TowerObj::xiStart() { m_ring->setVisible(true); }
void TowerObj::xiEnd() { m_ring->setVisible(false); }

void TowerObj::laserStart() {
    // A second start while a beam shows does nothing, so the running beam is neither restarted nor
    // leaked.
    if (m_beam) return;
    m_beam = engine::Layer::create();
    m_beam->setPosition(m_body->getPosition());
    addChild(m_beam, 5);
    const int hero = battle_data::getInstance()->getChuzhanId();
    struct Part {
        const char* frame;
        engine::Vec2 anchor;
    };
    const Part parts[] = {{"laser_a.png", {0.5f, 0}},
                          {"laser_b.png", {0.5f, 0.3f}},
                          {"laser_c.png", {0.5f, 0.5f}},
                          {"laser_d.png", {0.5f, 0.5f}}};
    // z is both the drawing depth and the selector of the effect: parts 1 and 2 pulse, 3 turns, 4
    // grows. Part 1 is hidden for heroes above 3, who get sparks instead.
    for (int z = 1; z <= 4; ++z) {
        engine::Sprite* part = ArtKit::frame(parts[z - 1].frame);
        part->setAnchorPoint(parts[z - 1].anchor);
        m_beam->addChild(part, z);
        if (z <= 2) SpAnim::spBigSmall(part, true);
        if (z == 3) SpAnim::runRotat(part, 0.2f, 180, 0, true);
        if (z == 4) SpAnim::spSoBig(part);
        if (z == 1 && hero > 3) part->setVisible(false);
    }
    if (hero <= 3) return;
    const std::string sparkFrame = "laser_" + std::to_string(hero) + ".png";
    for (int s = 0; s <= 50; ++s) {
        engine::Sprite* spark = ArtKit::frame(sparkFrame);
        m_beam->addChild(spark, 4);
        // Sparks start at x from -80 to 80 and y from about 33 to 333 (40 to 400 times 0.833),
        // relative to the beam.
        const float x = static_cast<float>(lrand48() % 161 - 80);
        const float y = static_cast<float>((lrand48() % 361 + 40) * 0.833);
        spark->setPosition(x, y);
        // Zero scale keeps the spark unseen until its turn comes.
        spark->setScale(0);
        const float scale = static_cast<float>(lrand48() % 51 + 50) / 100;
        // Each spark waits 0.08 s longer than the one before: the first shows after 0.08 s, the
        // last after 4.08 s. It then jumps to a scale of 0.5 to 1 and moves for 1.5 s to above the
        // screen, keeping its x.
        spark->runAction(
            engine::Sequence::create({engine::DelayTime::create((s + 1) * 0.08f), engine::ScaleTo::create(0, scale),
                                      engine::MoveTo::create(1.5f, {x, static_cast<float>(SCREEN_HIGH * 1.3)})}));
    }
}

// Removing the layer takes its parts and any waiting sparks with it. The pointer must be cleared,
// or laserStart would refuse the next beam.
void TowerObj::laserEnd() {
    if (!m_beam) return;
    m_beam->removeFromParentAndCleanup(true);
    m_beam = nullptr;
}

// The flash is shown for one run of its animation; the end callback hides it again.
void TowerObj::getPropSp() {
    m_flash->setVisible(true);
    m_flash->runAnimationByName("get_prop_2", false, false, false, false, -1, nullptr, nullptr, nullptr,
                                callfuncND_selector(TowerObj::setVistableBodySp), this, nullptr);
}

void TowerObj::setVistableBodySp(engine::Node*, void*) { m_flash->setVisible(false); }

void TowerObj::die() {
    // Loops over the addresses of the members so that they are set to null too; startSpeed,
    // stopSpeed and the revival depend on that.
    for (engine::Layer** pet : {&m_pet1, &m_pet2}) {
        if (*pet) (*pet)->removeFromParentAndCleanup(true);
        *pet = nullptr;
    }
    m_body->stopAllActions();
    m_body->runAnimationByName("boster_1", false, false, false, false, -1, nullptr, nullptr, nullptr,
                               callfuncND_selector(TowerObj::DieCallback), this, nullptr);
}

void TowerObj::DieCallback(engine::Node*, void*) { m_body->setVisible(false); }

void TowerObj::fuhuo() {
    // DieCallback hid the body at the end of the death animation, so it must be shown before the
    // recovery can be seen.
    m_body->setVisible(true);
    m_body->stopAllActions();
    m_body->runAnimationByName("recover", false, false, true, false, -1, nullptr, nullptr, nullptr,
                               callfuncND_selector(TowerObj::fuhuoCallback), this, nullptr);
}

// Sets ring and shared flag together. While the flag is set, dropProp throws no kind 4, so a
// magnet hero meets none. For any other hero it clears the flag, which also ends a magnet picked
// up before the revival.
void TowerObj::showMagnetFor(int hero) {
    m_ownMagnet = hasBuiltInMagnet(hero);
    if (m_ownMagnet) {
        m_ring->setVisible(true);
        BattleCfg::MyStat_xiprop = 1;
        BattleCfg::ItemStat_xiprop = 0;
    } else {
        m_ring->setVisible(false);
        BattleCfg::MyStat_xiprop = 0;
    }
}

void TowerObj::fuhuoCallback(engine::Node*, void*) {
    m_body->stopAllActions();
    // The hero is read anew because another one may have taken over; its magnet, avatar and pets
    // are all set from this id.
    const int hero = battle_data::getInstance()->getChuzhanId();
    showMagnetFor(hero);
    registerAvatar(hero);
    playLoop(m_body, avatarName(hero));
    createBB();
    BattleScene* scene = SceneManager::getBattleScene();
    if (!scene) return;
    scene->touchLayer()->setDead(false);
    scene->uiLayer()->runDT(DT_TYPE_GO_ONLY);
    // The delay lets the countdown start before the battle moves again.
    scheduleOnce(schedule_selector(TowerObj::fuhuoCallback2), 1.0f);
}

void TowerObj::fuhuoCallback2(float) {
    // Fetched again, since the battle may have been left during that second.
    BattleScene* scene = SceneManager::getBattleScene();
    if (!scene) return;
    // A battle paused from the HUD meanwhile stays paused: its pause menu resumes it, and the
    // touch layer must not come back over that menu.
    if (!scene->uiLayer()->isPaused()) scene->resumeAll();
    scene->myLayer()->restartBullet();
    scene->myLayer()->flick(1, 2);
    scene->touchLayer()->creatWudi(2);
    scene->uiLayer()->uiTouch(true);
}
