/*
 * Turns touches into hero movement and settles who hit whom in each frame. init empties the battle
 * lists, initM fetches the sibling layers a little later and starts the timers, and refresh then
 * runs the enemy and stone pass before the drops. The pass works on lists shared through
 * battle_data, and the dis methods take objects off them. hitMe leads from damage to a spell of
 * invincibility or to death, after which fuhuo can bring a hero back. Touches have no effect until
 * beginTouch.
 */
#include "TouchLayer.h"

#include "ArtKit.h"
#include "BattleCfg.h"
#include "BattleScene.h"
#include "BulletObj.h"
#include "CollisionHelpers.h"
#include "EnemyLayer.h"
#include "EnemyObj.h"
#include "MyLayer.h"
#include "PropLayer.h"
#include "SceneManager.h"
#include "ScreenSize.h"
#include "StoneObj.h"
#include "TimeManager.h"
#include "TowerObj.h"
#include "UiLayer.h"
#include "battle_data.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Array.h"
#include "engine/input/Touch.h"
#include "engine/sprite/Sprite.h"
#include "engine/widgets/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr float kSteering = 1.8f;
constexpr double kFlingSpeed = 200;
constexpr int kLineClearEnemy = 1001;
constexpr int kTreasureEnemy = 1003;

}  // namespace

// The layer holds itself from here; the release at the end of onExit gives that reference back, so
// the two must stay paired.
TouchLayer::TouchLayer() { retain(); }

TouchLayer::~TouchLayer() = default;

bool TouchLayer::init() {
    if (!engine::Layer::init()) return false;
    controlOn = 0;
    flingAction = nullptr;
    setTouchEnabled(true);
    banner = nullptr;
    battle_data* data = battle_data::getInstance();
    bulletList = data->bulletList;
    enemyList = data->enemyList;
    stoneList = data->stoneList;
    for (engine::Array* list :
         {data->bulletList, data->enemyList, data->propList, data->scoreList, data->stoneList, data->bossBulletList})
        list->removeAllObjects();
    BattleCfg::clearPowerUps();
    // Until initM has run the layer pointers are null, which is why the touch and refresh methods
    // test them.
    scheduleOnce(schedule_selector(TouchLayer::initM), 0.05f);
    return true;
}

void TouchLayer::onEnter() {
    dead = sprinting = invincible = laserOn = 0;
    hero3Revived = hero6Revived = 0;
    bossTime = false;
    engine::Layer::onEnter();
}

void TouchLayer::onExit() {
    engine::Layer::onExit();
    battle_data* data = battle_data::getInstance();
    for (engine::Array* list :
         {data->bulletList, data->enemyList, data->propList, data->stoneList, data->bossBulletList})
        list->removeAllObjects();
    myLayer = nullptr;
    enemyLayer = nullptr;
    uiLayer = nullptr;
    propLayer = nullptr;
    backgroundLayer = nullptr;
    bulletList = enemyList = stoneList = nullptr;
    // Kept last: this may drop the final reference and destroy the layer, so no member may be
    // touched after it.
    release();
}

void TouchLayer::registerWithTouchDispatcher() {
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(0);
    setSwallowsTouches(true);
    engine::Layer::registerWithTouchDispatcher();
}

bool TouchLayer::touchBegan(engine::Touch* touch) {
    // Claims the touch even while the controls are off, but without setting dragging, so its moves
    // do nothing.
    if (!controlOn) return true;
    touchStartTime = TimeManager::GetInstance()->getCurrentTimeInS();
    dragging = 1;
    lastPoint = startPoint = touch->getLocation();
    // A finger put down catches the hero: a throw still running would pull against the steering.
    if (flingAction && myLayer && myLayer->hero()) myLayer->hero()->stopAction(flingAction.get());
    flingAction = nullptr;
    return true;
}

void TouchLayer::touchMoved(engine::Touch* touch) {
    if (!controlOn || !dragging || !myLayer || !myLayer->hero()) return;
    TowerObj* hero = myLayer->hero();
    const engine::Vec2 p = touch->getLocation();
    float x;
    // Finger travel counts 1.8 times: 10 to the left from x 12 gives 12 - 18 = -6, held at 0.
    // lastPoint follows even at the edge, so turning back moves the hero at once.
    if (p.x >= lastPoint.x)
        x = std::fmin(hero->getPositionX() + (p.x - lastPoint.x) * kSteering, static_cast<float>(SCREEN_WIDTH));
    else
        x = std::fmax(hero->getPositionX() - (lastPoint.x - p.x) * kSteering, 0.0f);
    hero->setPositionX(x);
    lastPoint = p;
    if (uiLayer) uiLayer->newerEnd();
}

void TouchLayer::touchEnded(engine::Touch* touch) {
    if (!controlOn) return;
    dragging = 0;
    if (!myLayer || !myLayer->hero()) return;
    TowerObj* hero = myLayer->hero();
    const engine::Vec2 d = touch->getLocation() - startPoint;
    const double dt = TimeManager::GetInstance()->getCurrentTimeInS() - touchStartTime;
    fling(hero, d.x, dt);
    swipeUp(d.y, dt);
}

void TouchLayer::fling(TowerObj* hero, double dx, double dt) {
    // A release with no time elapsed has no speed to throw with.
    if (dt <= 0) return;
    const double v = dx / dt;
    // The bound of 1e9 keeps the cast within long long. The cast drops the fraction, so 200.9
    // doesn't throw. A stroke of 60 in 0.2 s gives 300 and aims 30 further on, held inside the
    // screen.
    if (std::fabs(v) < 1e9 && std::abs(static_cast<long long>(v)) > kFlingSpeed) {
        if (flingAction) hero->stopAction(flingAction.get());
        const float target = std::fmin(std::fmax(static_cast<float>(hero->getPositionX() + v * 0.1), 0.0f),
                                       static_cast<float>(SCREEN_WIDTH));
        flingAction = hero->runAction(
            engine::EaseIn::create(engine::MoveTo::create(0.35f, {target, hero->getPositionY()}), 0.35f));
    }
}

void TouchLayer::initM(float) {
    BattleScene* scene = SceneManager::getBattleScene();
    // Without a battle scene no timer starts, and the pass doesn't run.
    if (!scene) return;
    myLayer = scene->myLayer();
    enemyLayer = scene->enemyLayer();
    uiLayer = scene->uiLayer();
    propLayer = scene->propLayer();
    backgroundLayer = scene->backgroundLayer();
    schedule(schedule_selector(TouchLayer::refresh));
    schedule(schedule_selector(TouchLayer::refresh_ui), 0.2f);
}

void TouchLayer::refresh(float) {
    if (!enemyLayer || !myLayer) return;
    refresh_enemy_buttle();
    refresh_prop();
}

void TouchLayer::refresh_ui(float) {
    // Five ticks a second add 50.
    if (uiLayer) uiLayer->incRecorde(10);
}

void TouchLayer::refresh_enemy_buttle() {
    // The boss goes first: shots it takes are off the list before the enemies are tested, and if
    // it dies here, later kills in this pass drop as outside boss time.
    if (bossTime) refresh_boss();
    TowerObj* hero = myLayer->hero();
    const float high = static_cast<float>(SCREEN_HIGH);
    // Looked for before the shots are held: most frames none has left.
    const auto gone = [high](engine::Ref* shot) { return static_cast<BulletObj*>(shot)->getPositionY() > high; };
    if (std::any_of(bulletList->begin(), bulletList->end(), gone))
        for (const auto& bullet : snapshot<BulletObj>(bulletList))
            if (gone(bullet.get())) disBulletObj(bullet.get());

    std::optional<Edges> heroBox;
    for (const auto& enemy : snapshot<EnemyObj>(enemyList)) {
        // The snapshot may still hold an enemy that an earlier kill took along, as the line
        // clearer does with its wave.
        if (!enemyList->containsObject(enemy.get())) continue;
        if (enemy->getPositionY() < -10) {
            disEnemyObj(enemy.get(), false);
            continue;
        }
        if (laserOn && hero && std::fabs(enemy->getPositionX() - hero->getPositionX()) <= kLaserReach) {
            killEnemy(enemy.get());
            continue;
        }
        const Edges enemyBox(enemy->boundingBox());
        // shotsHit must stay first in this condition: shots go on hitting while the hero is dead
        // or invincible, and just the contact test is skipped.
        if (shotsHit(enemy.get(), enemyBox) || dead || invincible || !hero) continue;
        // Taken once a pass: nothing before a hit changes the hero, and a hit ends its tests.
        if (!heroBox) heroBox.emplace(hero->boundingBox());
        if (enemyBox.overlaps(*heroBox)) {
            if (sprinting) {
                killEnemy(enemy.get());
            } else {
                // hitMe makes the hero invincible at once, so a second enemy touching in the same
                // pass does no harm. The enemy goes without counting as a kill.
                hitMe(enemy->atk);
                disEnemyObj(enemy.get(), false);
            }
        }
    }
    // The rectangles hold for this pass alone, as shots move between passes; clearing also lets go
    // of the shots held.
    m_shots.clear();
    m_shotsGone = 0;

    for (const auto& stone : snapshot<StoneObj>(stoneList)) {
        if (stone->getPositionY() < -10) {
            disStoneObj(stone.get());
        } else if (!dead && !sprinting && !invincible && hero && touches(stone.get(), hero)) {
            hitMe(stone->damage);
            disStoneObj(stone.get());
        }
    }
}

bool TouchLayer::shotsHit(EnemyObj* enemy, const Edges& enemyBox) {
    // Nothing in the pass moves a shot, so a rectangle taken once holds for it; the list is
    // taken again only when other hands changed it (a kill's side effects).
    if (m_shots.size() - m_shotsGone != bulletList->count()) {
        // Retaken when the entries still holding a shot differ in number from the list: 5 taken
        // and 2 spent match a count of 3, but a count of 4 comes here.
        m_shots.clear();
        m_shotsGone = 0;
        m_shotsReach = Edges();
        for (engine::Ref* object : bulletList->data()) {
            auto* shot = static_cast<BulletObj*>(object);
            m_shots.push_back({Edges(shot->boundingBox()), engine::RefPtr<BulletObj>(shot)});
            m_shotsReach.takeIn(m_shots.back().box);
        }
    }
    // Most enemies are in other lanes or above every shot.
    if (!m_shotsReach.overlaps(enemyBox)) return false;
    for (ShotBox& entry : m_shots) {
        if (!entry.box.overlaps(enemyBox) || !entry.shot) continue;
        // Moving the shot out leaves the entry null, so the next enemies skip it, and keeps the
        // bullet alive past its removal. m_shotsGone rises with it to stay in step with the list.
        const engine::RefPtr<BulletObj> shot = std::move(entry.shot);
        ++m_shotsGone;
        enemy->hp -= shot->atk;
        disBulletObj(shot.get());
        if (enemy->hp < 1) {
            killEnemy(enemy);
            return true;
        }
        showHurt(enemy);
    }
    return false;
}

void TouchLayer::killEnemy(EnemyObj* enemy) {
    const int x = static_cast<int>(enemy->getPositionX()), y = static_cast<int>(enemy->getPositionY());
    // The line clearer ends its own wave and every older one, itself included.
    if (enemy->type == kLineClearEnemy) {
        disLineEnemy(enemy->waveNumber, 0, x);
        return;
    }
    // The caller must hold the enemy: its type is read below, after it has left the list.
    endEnemy(enemy);
    if (enemy->type == kTreasureEnemy)
        dropPropSp(x, y);
    else if (bossTime)
        propLayer->Create(1, x, y);
    else
        dropProp(x, y);
}

void TouchLayer::endEnemy(EnemyObj* enemy) {
    ++kills;
    // A hurt enemy's bar would otherwise hang over its explosion.
    if (enemy->hpBar) enemy->hpBar->setVisible(false);
    enemy->hpBack->setVisible(false);
    // Passing true leaves the enemy in its layer, where Die still has to play.
    disEnemyObj(enemy, true);
    enemy->Die();
}

void TouchLayer::disBulletObj(BulletObj* bullet) {
    // The list may own the last reference, and the layer still needs the object afterwards.
    // disStoneObj and disEnemyObj hold theirs for the same reason.
    engine::RefPtr<BulletObj> keep(bullet);
    bulletList->removeObject(bullet);
    myLayer->removeBullet(bullet);
}

void TouchLayer::disStoneObj(StoneObj* stone) {
    engine::RefPtr<StoneObj> keep(stone);
    stoneList->removeObject(stone);
    enemyLayer->removeStone(stone);
}

void TouchLayer::disEnemyObj(EnemyObj* enemy, bool killed) {
    engine::RefPtr<EnemyObj> keep(enemy);
    enemyList->removeObject(enemy);
    if (!killed) enemyLayer->removeEnemy(enemy);
}

// Tests neither dead nor invincible itself; the collision passes do so before calling. Both
// outcomes ask for two seconds of invincibility.
void TouchLayer::hitMe(int damage) {
    battle_data* data = battle_data::getInstance();
    int h = data->get_BattleHp() - damage;
    if (h > 0) {
        myLayer->beHitAni();
        myLayer->flick(1.0f, 2);
        creatWudi(2.0f);
    } else {
        creatWudi(2.0f);
        uiLayer->uiTouch(false);
        myLayer->die();
        BattleCfg::MyStat_doubleatk = 0;
        dead = 1;
        BattleScene* scene = SceneManager::getBattleScene();
        scene->fuhuoPauseAll();
        scene->uiLayer()->resumeSchedulerAndActions();
        myLayer->resumeSchedulerAndActions();
        uiLayer->setRec(false);
        const int hero = data->getChuzhanId();
        // Heroes 3 and 6 come back once each by themselves; onEnter clears the marks. A second
        // death of hero 3 falls through to upChuzhanStep, and when that returns false the revival
        // layer opens.
        if (hero == 3 && !hero3Revived) {
            hero3Revived = 1;
            // 2.5 s is the length of fuhuoDH's banner: 0.5 in, 1.5 standing, 0.5 out.
            scheduleOnce(schedule_selector(TouchLayer::fuhuo), 2.5f);
            fuhuoDH(3, 2);
        } else if (hero == 6 && !hero6Revived) {
            hero6Revived = 1;
            scheduleOnce(schedule_selector(TouchLayer::fuhuo), 2.5f);
            fuhuoDH(6, 2);
        } else if (data->upChuzhanStep()) {
            scheduleOnce(schedule_selector(TouchLayer::fuhuo), 2.5f);
            // Asked anew after upChuzhanStep; the local hero was read before it.
            fuhuoDH(data->getChuzhanId(), 1);
        } else {
            uiLayer->createFuhuoLayer();
        }
        // A loss beyond zero is cut: 5 less 99999 is stored and shown as 0.
        h = 0;
    }
    data->set_BattleHp(h);
    uiLayer->updatesHp(h);
}

// A call for 2 s with 0.5 s still pending ends after that 0.5 s.
void TouchLayer::creatWudi(float seconds) {
    invincible = 1;
    // An end already pending keeps its time.
    if (!isScheduled(schedule_selector(TouchLayer::endWudi)))
        scheduleOnce(schedule_selector(TouchLayer::endWudi), seconds);
}

void TouchLayer::endWudi(float) { invincible = 0; }

void TouchLayer::fuhuo(float) {
    uiLayer->setRec(true);
    battle_data::getInstance()->recove_BattleHp();
    uiLayer->recoveHp();
    myLayer->fuhuo();
    if (bossTime) uiLayer->setRec(false);
}

void TouchLayer::fuhuoDH(int hero, int kind) {
    // The sequence just moves the banner off to the left; the node stays a child until the next
    // call takes it away here.
    if (banner) banner->removeFromParentAndCleanup(true);
    banner = engine::Node::create();
    addChild(banner, 10);
    const float w = static_cast<float>(SCREEN_WIDTH / 2), h = static_cast<float>(SCREEN_HIGH / 2);
    auto place = [this](engine::Sprite* sprite, float x, float y, int z) {
        sprite->setPosition(x, y);
        banner->addChild(sprite, z);
    };
    place(ArtKit::frame("av_" + std::to_string(hero) + "_1.png"), w, h + 41.65f, 1);
    place(ArtKit::image("cg_bg"), w, h - 208.25f, 1);
    place(ArtKit::image("cg_char_" + std::to_string(hero)), w - 75, h - 208.25f, 2);
    place(ArtKit::image("cg_go_" + std::to_string(kind)), w + 75, h - 208.25f, 2);
    const float width = static_cast<float>(SCREEN_WIDTH);
    banner->setPositionX(2 * width);
    banner->runAction(engine::Sequence::create({engine::MoveTo::create(0.5f, {0, 0}), engine::DelayTime::create(1.5f),
                                                engine::MoveTo::create(0.5f, {-2 * width, 0})}));
}
