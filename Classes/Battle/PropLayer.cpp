/*
 * Puts drops and pop-ups on the screen and recycles them. A node comes from its pool or is
 * created, is set up for its kind, becomes a child of this layer and joins a list shared through
 * battle_data. Drops from Create move by themselves, while the coins of a field are lowered by
 * propFly. Removal returns a node to its pool but leaves the shared list alone, so taking it off
 * that list is up to the caller.
 */
#include "PropLayer.h"

#include "BattleCfg.h"
#include "PropObj.h"
#include "ScoreObj.h"
#include "ScreenSize.h"
#include "SpAnim.h"
#include "battle_data.h"
#include "engine/base/Array.h"

#include <cstdlib>

namespace {

constexpr int kDropPool = 3;
constexpr int kScorePool = 4;
constexpr int kFieldSide = 9;

}  // namespace

bool PropLayer::init() {
    if (!engine::Layer::init()) return false;
    schedule(schedule_selector(PropLayer::propFly));
    return true;
}

// All kinds share one pool id, so a reused drop may last have been another kind; kind, size and
// position are therefore set every time.
PropObj* PropLayer::place(int kind, float x, float y) {
    PropObj* drop = m_pool.dequeueResuableObjectWithIdentifier(kDropPool);
    if (!drop) drop = PropObj::create();
    drop->CreateProp(kind);
    drop->setContentSize(engine::Size(60, 66.64f));
    drop->setPosition(engine::Vec2(x, y));
    addChild(drop);
    return drop;
}

PropObj* PropLayer::Create(int kind, int x, int y) {
    PropObj* drop = place(kind, static_cast<float>(x), static_cast<float>(y));
    drop->Fly();
    battle_data::getInstance()->propList->addObject(drop);
    return drop;
}

void PropLayer::CreateCoinList() {
    for (int row = 0; row < kFieldSide; ++row) {
        for (int column = 1; column <= kFieldSide; ++column) {
            // Row 0 starts at the top edge and row 8 is 799.68 points above it.
            PropObj* coin = place(1, getX(column), static_cast<float>(SCREEN_HIGH) + static_cast<float>(row) * 99.96f);
            coin->setPropSelector(true);
            battle_data::getInstance()->propList->addObject(coin);
        }
    }
}

// Column 5 is the middle of the screen; columns 1 and 9 lie 180 points to either side.
float PropLayer::getX(int column) const { return static_cast<float>(SCREEN_WIDTH / 2 + 45 * (column - 5)); }

void PropLayer::propFly(float) {
    // Five times the normal step during a sprint.
    const float step = BattleCfg::MyStat_speedup ? 20.825f : 4.165f;
    for (engine::Ref* object : *battle_data::getInstance()->propList) {
        auto* drop = static_cast<PropObj*>(object);
        if (drop->selector) drop->setPositionY(drop->getPositionY() - step);
    }
}

// The extra reference holds the drop until it has left its parent. Its actions stop first, so an
// old jump cannot go on when it is reused.
void PropLayer::removeProp(PropObj* drop) {
    engine::RefPtr<PropObj> keep(drop);
    drop->stopAllActions();
    m_pool.addObject(drop, kDropPool);
    drop->removeFromParentAndCleanup(true);
}

ScoreObj* PropLayer::takeScore(int kind) {
    ScoreObj* popup = m_scorePool.dequeueResuableObjectWithIdentifier(kScorePool);
    if (!popup) popup = ScoreObj::create();
    popup->CreateScore(kind);
    return popup;
}

void PropLayer::showPopup(ScoreObj* popup) {
    addChild(popup, 11);
    battle_data::getInstance()->scoreList->addObject(popup);
}

void PropLayer::ShowScore(int kind, int x, int y) {
    if (PropObj::coinsOf(kind) == 0) return;
    ScoreObj* popup = takeScore(kind);
    if (kind == 1) {
        popup->setPosition(engine::Vec2(60, static_cast<float>(SCREEN_HIGH) - 83.3f));
    } else {
        // Scatters the pop-up by up to 100 points sideways and 80 up or down.
        const float px = static_cast<float>(x + lrand48() % 201 - 100);
        const float py = static_cast<float>(y + lrand48() % 161 - 80);
        popup->setPosition(engine::Vec2(px, py));
    }
    popup->fadeOut(0);
    SpAnim::popType6(popup, 0);
    showPopup(popup);
}

void PropLayer::ShowProp(int kind) {
    ScoreObj* popup = takeScore(kind);
    // From 83.3 to 166.6 points above the middle.
    const float y = static_cast<float>(SCREEN_HIGH / 2) + static_cast<float>(lrand48() % 101 + 100) * 0.833f;
    popup->setPosition(engine::Vec2(static_cast<float>(SCREEN_WIDTH + 150), y));
    popup->fadeOut(1);
    SpAnim::popType7(popup, 0);
    showPopup(popup);
}

void PropLayer::removeScore(ScoreObj* popup) {
    engine::RefPtr<ScoreObj> keep(popup);
    popup->stopAllActions();
    m_scorePool.addObject(popup, kScorePool);
    popup->removeFromParentAndCleanup(true);
}
