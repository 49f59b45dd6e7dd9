// The collision layer's drops: what a kill throws, and the pickup pass of every frame.
#include "TouchLayer.h"

#include "BattleCfg.h"
#include "CollisionHelpers.h"
#include "EnemyLayer.h"
#include "EnemyObj.h"
#include "MyLayer.h"
#include "PropLayer.h"
#include "PropObj.h"
#include "QKSoundManager.h"
#include "ScoreObj.h"
#include "ScreenSize.h"
#include "TowerObj.h"
#include "UiLayer.h"
#include "UserInfo.h"
#include "battle_data.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Array.h"

#include <cstdlib>
#include <vector>

namespace {

// The "a drop of that kind is on screen" flag of a power-up kind (2 to 5).
uint8_t* onScreenFlag(int kind) {
    // Null for coin and bundle kinds, so a caller holding an arbitrary drop must test the pointer
    // before writing through it.
    switch (kind) {
        case 2: return &BattleCfg::ItemStat_speedup;
        case 3: return &BattleCfg::ItemStat_doubleatk;
        case 4: return &BattleCfg::ItemStat_xiprop;
        case 5: return &BattleCfg::ItemStat_cjb;
        default: return nullptr;
    }
}

// Returns a copy of the flag. Anything outside 2 to 4 reads the flag of kind 5, so pass power-up
// kinds only.
uint8_t runningFlag(int kind) {
    switch (kind) {
        case 2: return BattleCfg::MyStat_speedup;
        case 3: return BattleCfg::MyStat_doubleatk;
        case 4: return BattleCfg::MyStat_xiprop;
        default: return BattleCfg::MyStat_cjb;
    }
}

// Draws e from 1 to 100 and compares cumulative bounds: 59 in 100 give kind 11, ten each give 12,
// 13 and 14, five give 15 (90 to 94) and six give 16 (95 to 100).
int bundleKind() {
    const long e = lrand48() % 100 + 1;
    if (e <= 59) return 11;
    if (e <= 69) return 12;
    if (e <= 79) return 13;
    if (e <= 89) return 14;
    if (e <= 94) return 15;
    return 16;
}

// Maps 1 to 4 widen the choice step by step: map 1 gives only 2, map 2 gives 2 or 3, map 3 gives 2
// to 4, map 4 gives 2 to 5. Other map numbers keep the first draw, which already spans 2 to 5.
int powerUpKind(int map) {
    int k = static_cast<int>(lrand48() % 4 + 2);
    if (map >= 1 && map <= 4) k = map == 1 ? 2 : static_cast<int>(lrand48() % map + 2);
    return k;
}

}  // namespace

// Rolls r from 1 to 100 against two strict bounds. Usually that means 59 in 100 for a coin (1 to
// 59), 33 for a bundle (60 to 92) and 8 for a power-up. In the first 999 m of map 1 it is 4, 5 and
// 91, and there the power-up is kind 2.
void TouchLayer::dropProp(int x, int y) {
    const UserInfo* user = UserInfo::GetInstance();
    const long r = lrand48() % 100 + 1;
    const bool opening = user->recodeLevel == 1 && user->mapDistance <= 999;
    const long coinBelow = opening ? 5 : 60, bundleBelow = opening ? 10 : 93;
    if (r < coinBelow) {
        propLayer->Create(1, x, y);
    } else if (r < bundleBelow) {
        propLayer->Create(bundleKind(), x, y);
    } else {
        const int k = powerUpKind(user->recodeLevel);
        uint8_t* onScreen = onScreenFlag(k);
        // A power-up whose effect is running, or that already has a drop on screen, is skipped
        // without a second roll, so this kill throws nothing. The flag raised below is lowered
        // again in refresh_prop.
        if (runningFlag(k) || *onScreen) return;
        *onScreen = 1;
        propLayer->Create(k, x, y);
    }
}

// Ten fixed drops at one point with no roll. None is a power-up kind, so the on-screen flags need
// no handling here.
void TouchLayer::dropPropSp(int x, int y) {
    for (int kind : {1, 1, 1, 1, 1, 11, 11, 11, 12, 13}) propLayer->Create(kind, x, y);
}

// Ends every listed enemy whose wave number is at most the given one. The loop walks a snapshot
// because ending enemies may change the list. The boom appears at the height of the last enemy
// killed, or at the given y when none matched.
void TouchLayer::disLineEnemy(int wave, int y, int x) {
    int lastY = y;
    for (const auto& enemy : snapshot<EnemyObj>(enemyList))
        if (enemy->waveNumber <= wave) lastY = killWithDrop(enemy.get());
    enemyLayer->createBoomSp_1(lastY, x);
}

void TouchLayer::clearCreen(int y) {
    int lastY = y;
    for (const auto& enemy : snapshot<EnemyObj>(enemyList)) {
        // Enemies already more than 10 below the bottom edge go without a drop, since nobody could
        // pick it up. Their height still counts for the closing boom.
        if (enemy->getPositionY() < -10) {
            lastY = static_cast<int>(enemy->getPositionY());
            disEnemyObj(enemy.get(), false);
        } else {
            lastY = killWithDrop(enemy.get());
        }
    }
    enemyLayer->createBoomSp_1(lastY, SCREEN_WIDTH / 2);
}

// Returns the enemy's height so the callers can place their boom. The height is taken before
// endEnemy, while x is read after it, so the enemy object must outlive that call.
int TouchLayer::killWithDrop(EnemyObj* enemy) {
    const int y = static_cast<int>(enemy->getPositionY());
    endEnemy(enemy);
    dropProp(static_cast<int>(enemy->getPositionX()), y);
    return y;
}

void TouchLayer::refresh_prop() {
    engine::Array* drops = battle_data::getInstance()->propList;
    TowerObj* hero = myLayer->hero();
    const float w = static_cast<float>(SCREEN_WIDTH), h = static_cast<float>(SCREEN_HIGH);
    for (const auto& drop : snapshot<PropObj>(drops)) {
        // The snapshot is fixed at the start of the pass, so a drop that has left the live list
        // since then must not be collected or removed again.
        if (!drops->containsObject(drop.get())) continue;
        if (drop->getPositionY() < -10 || drop->getPositionX() < -10) {
            // A missed power-up frees its kind, otherwise dropProp would never throw that kind
            // again.
            if (uint8_t* onScreen = onScreenFlag(drop->kind)) *onScreen = 0;
            disPropObj(drop.get(), false);
            continue;
        }
        // With the hero dead or absent, drops still expire at the edges above but none is
        // collected.
        if (dead || !hero) continue;
        // The magnet replaces the hero's own box with the lower half of the screen: any drop whose
        // box touches that half is taken, wherever the hero is.
        const engine::Rect reach = BattleCfg::MyStat_xiprop ? engine::Rect(0, 0, w, h / 2) : hero->boundingBox();
        if (!reach.intersectsRect(drop->boundingBox())) continue;
        propLayer->ShowScore(drop->kind, static_cast<int>(hero->getPositionX()),
                             static_cast<int>(hero->getPositionY()));
        QKSoundManager* sound = QKSoundManager::sharedManager();
        // A non-zero coin value marks coins and bundles. The coins are credited here, so a later
        // flight to the hero is only for show.
        if (const int coins = PropObj::coinsOf(drop->kind)) {
            uiLayer->incCoin(coins);
            sound->playGetCoin();
            disPropObj(drop.get(), false);
        } else if (drop->kind == 2 && !laserOn) {
            if (myLayer->speed_up(drop->value, drop.get())) {
                sound->playGetItem();
                sound->playGetInvincible();
                disPropObj(drop.get(), false);
            }
            propLayer->ShowProp(2);
            BattleCfg::MyStat_speedup = 1;
            BattleCfg::ItemStat_speedup = 0;
        } else if (drop->kind == 3 && !laserOn) {
            if (myLayer->doubleatk(drop->value, drop.get())) {
                sound->playGetItem();
                disPropObj(drop.get(), false);
            }
            propLayer->ShowProp(3);
            BattleCfg::MyStat_doubleatk = 1;
            BattleCfg::ItemStat_doubleatk = 0;
        } else if (drop->kind == 4) {
            if (myLayer->xiprop(drop->value, drop.get())) {
                sound->playGetItem();
                // True skips the flight to the hero that disPropObj would otherwise start while
                // the magnet flag is set.
                disPropObj(drop.get(), true);
            }
            propLayer->ShowProp(4);
            BattleCfg::MyStat_xiprop = 1;
            BattleCfg::ItemStat_xiprop = 0;
        } else if (drop->kind == 5) {
            // Raised before the laser: a refused laser lowers it again.
            BattleCfg::MyStat_cjb = 1;
            BattleCfg::ItemStat_cjb = 0;
            if (myLayer->laser(3, drop.get())) disPropObj(drop.get(), true);
        }
        myLayer->showGetProp();
    }
    // Score pop-ups end once they have risen past the top edge.
    for (const auto& popup : snapshot<ScoreObj>(battle_data::getInstance()->scoreList))
        if (popup->getPositionY() > h) disScoreObj(popup.get());
}

void TouchLayer::disScoreObj(ScoreObj* popup) {
    // The list may hold the last reference, so this one keeps the pop-up alive until removeScore
    // has used it.
    engine::RefPtr<ScoreObj> keep(popup);
    battle_data::getInstance()->scoreList->removeObject(popup);
    propLayer->removeScore(popup);
}

// Takes the drop off the list at once, so it cannot be collected twice, then either hands it
// straight to the prop layer or, with the magnet on, lets it fly to the hero first.
void TouchLayer::disPropObj(PropObj* drop, bool noFly) {
    engine::Array* drops = battle_data::getInstance()->propList;
    // A drop that already left the list is in the pool, or on its way there.
    if (!drops->containsObject(drop)) return;
    engine::RefPtr<PropObj> keep(drop);
    drops->removeObject(drop);
    TowerObj* hero = myLayer ? myLayer->hero() : nullptr;
    if (BattleCfg::MyStat_xiprop && !noFly && hero) {
        // Any movement still running would compete with the flight below.
        drop->stopAllActions();
        // The target is the hero's position at this moment; the flight does not follow a moving
        // hero. After 0.2 s disPropObj2 finishes the removal.
        drop->runAction(
            engine::Sequence::create({engine::MoveTo::create(0.2f, hero->getPosition()),
                                      engine::CallFuncN::create(this, callfuncN_selector(TouchLayer::disPropObj2))}));
        return;
    }
    propLayer->removeProp(drop);
}

// End of the flight. The drop left the list before it started, so only the prop layer's removal
// remains.
void TouchLayer::disPropObj2(engine::Node* drop) {
    if (propLayer) propLayer->removeProp(static_cast<PropObj*>(drop));
}
