// The first-use tutorials of the power-ups: the first pickup of a kind in the player's life
// stops the battle under a box that explains it; the effect starts when the box is closed.
#include "MyLayer.h"

#include "ArtKit.h"
#include "BattleScene.h"
#include "PropObj.h"
#include "QKSoundManager.h"
#include "SceneManager.h"
#include "ScreenSize.h"
#include "TouchLayer.h"
#include "TowerObj.h"
#include "UserInfo.h"
#include "engine/base/Array.h"
#include "engine/label/LabelTTF.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"

namespace {

// The kinds run without a gap, so kind - kSprint indexes the four slots of firstSeconds and
// firstDrop: the sprint uses slot 0, the shockwave slot 3.
constexpr int kSprint = 2, kDoubleAttack = 3, kMagnet = 4, kShockwave = 5;
constexpr int kTutorialZ = 19;

// The record's "tutorial shown" flag of a kind; null outside 2 to 5.
int32_t* shownFlag(int kind) {
    UserInfo* user = UserInfo::GetInstance();
    switch (kind) {
        case kSprint: return &user->isFirstP2;
        case kDoubleAttack: return &user->isFirstP3;
        case kMagnet: return &user->isFirstP4;
        case kShockwave: return &user->isFirstP5;
        default: return nullptr;
    }
}

// The texts keep the durations they were written with, not the effects' own.
const char* tutorialText(int kind) {
    switch (kind) {
        case kSprint:
            return "瞬间大幅提高飞行速度（其实就是偷偷坐飞机上了），并且处于无敌状态（谁撞得过飞机啊），持续3秒。小伙伴们绝对惊呆了！";
        case kDoubleAttack:
            return "一发子弹不够，那就两发齐射，两条弹道，密集发射，怪物死光光，持续10秒。小伙伴们绝对爽死了！";
        case kMagnet:
            return "我是明星，向我聚拢，无聊是道具，金币，还是宝石，通通被我吸引过来，持续15秒。小伙伴们绝对赚翻了！";
        // Stands for the shockwave: startFirstUse turns away kinds outside 2 to 5 before a box is
        // opened.
        default:
            return "发射强大的冲击波，击溃所有阻挡在我面前的敌人，这才是次世代的武器啊，持续5秒。小伙伴们绝对亮瞎了！";
    }
}

}  // namespace

// Each effect function calls this before doing anything else. False means the effect should run
// now: the kind has no flag, its tutorial was shown before, or another box is open. In that last
// case the flag stays 0, so the kind still gets its tutorial at a later pickup.
bool MyLayer::startFirstUse(int kind, int seconds, PropObj* drop) {
    int32_t* shown = shownFlag(kind);
    if (!shown || *shown != 0 || firstOpen) return false;
    firstOpen = 1;
    firstSeconds[kind - kSprint] = seconds;
    *shown = 1;  // written with the next full save
    // The slot holds a reference, so the drop outlives the wait for OK. It is filled before the
    // switch below because openFirstAt reads the spotlight's position from it.
    firstDrop[kind - kSprint] = drop;
    switch (kind) {
        case kSprint: speed_up_first(0); break;
        case kDoubleAttack: double_s_first(0); break;
        case kMagnet: xi_prop_first(0); break;
        default: jgb_prop_first(0); break;
    }
    // The drop is paused on its own, besides the scene's pause; closeFirstLayer resumes it the
    // same way.
    if (drop) drop->pauseSchedulerAndActions();
    if (BattleScene* scene = SceneManager::getBattleScene()) scene->getPropPauseAll();
    return true;
}

void MyLayer::speed_up_first(float) { openFirstAt(kSprint, true); }
void MyLayer::double_s_first(float) { openFirstAt(kDoubleAttack, true); }
void MyLayer::xi_prop_first(float) { openFirstAt(kMagnet, true); }
void MyLayer::jgb_prop_first(float) { openFirstAt(kShockwave, false); }

// Only the shockwave passes needsDrop as false: it can be fired from the stock, and then the
// spotlight falls on the hero.
void MyLayer::openFirstAt(int kind, bool needsDrop) {
    const PropObj* drop = firstDrop[kind - kSprint].get();
    if (drop) {
        openFirstLayer(drop->getPosition(), kind);
    } else if (!needsDrop && m_hero) {
        openFirstLayer(m_hero->getPosition(), kind);
    }
}

void MyLayer::openFirstLayer(const engine::Vec2& at, int kind) {
    BattleScene* scene = SceneManager::getBattleScene();
    if (!scene || !firstPictures || firstPictures->count() < 2) return;
    // Must come before the pictures are placed: it takes them off an earlier box, and a node can
    // have only one parent.
    removeFirstLayer();
    engine::Layer* layer = engine::Layer::create();
    // The box hangs on the touch layer and not on this one, so m_firstLayer is the handle through
    // which removeFirstLayer finds it again.
    scene->touchLayer()->addChild(layer, kTutorialZ);
    m_firstLayer = layer;

    const float w = static_cast<float>(SCREEN_WIDTH / 2), h = static_cast<float>(SCREEN_HIGH / 2);
    auto* spotlight = static_cast<engine::Sprite*>(firstPictures->objectAtIndex(0));
    spotlight->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    ArtKit::place(layer, spotlight, at, 1);
    ArtKit::place(layer, static_cast<engine::Sprite*>(firstPictures->objectAtIndex(1)), {w, h + 166.6f}, 1);
    engine::Sprite* picture = ArtKit::frame("prop_" + std::to_string(kind) + "_0000.png");
    picture->setScale(0.85f);
    ArtKit::place(layer, picture, {w - 120, h + 266.56f}, 2);
    engine::Sprite* title = ArtKit::image("itt_" + std::to_string(kind));
    title->setScale(0.7f);
    title->setAnchorPoint(engine::Vec2(0, 0.5f));
    ArtKit::place(layer, title, {w - 60, h + 279.055f}, 2);
    engine::LabelTTF* text = engine::LabelTTF::create(tutorialText(kind), "Arial", 18, engine::Size(217.5f, 374.85f),
                                                      engine::TextHAlignment::Left);
    text->setAnchorPoint(engine::Vec2(0, 0.5f));
    ArtKit::place(layer, text, {w - 67.5f, h + 62.475f}, 2);
    engine::MenuItem* ok = ArtKit::button("alert_qd_a", this, menu_selector(MyLayer::closeFirstLayer));
    // The tag is how closeFirstLayer learns which kind's effect to start.
    ok->setTag(kind);
    engine::Menu* menu = engine::Menu::create();
    menu->addChild(ok);
    ArtKit::place(layer, menu, {w, h + 49.98f}, 2);
}

// Runs the pickup that startFirstUse put off. The battle is resumed first, then the waiting drop
// is used up, then the effect starts with the stored seconds, and the box goes last.
void MyLayer::closeFirstLayer(engine::Ref* button) {
    firstOpen = 0;
    const int kind = static_cast<engine::Node*>(button)->getTag();
    if (kind < kSprint || kind > kShockwave) return;
    BattleScene* scene = SceneManager::getBattleScene();
    if (scene) scene->getPropResumeAll();
    QKSoundManager* sound = QKSoundManager::sharedManager();
    // This local reference keeps the drop alive to the end of the function, although its slot is
    // emptied on the next line.
    const engine::RefPtr<PropObj> drop = firstDrop[kind - kSprint];
    firstDrop[kind - kSprint] = nullptr;
    if (drop) drop->resumeSchedulerAndActions();
    sound->playGetItem();
    if (kind == kSprint) sound->playGetInvincible();
    if (drop && scene) scene->touchLayer()->disPropObj(drop.get(), false);
    const int seconds = firstSeconds[kind - kSprint];
    // The effect functions ask startFirstUse again, but the kind's flag is already 1, so they go
    // straight to the effect. The drop was dealt with above, hence the null.
    switch (kind) {
        case kSprint: speed_up(seconds, nullptr); break;
        case kDoubleAttack: doubleatk(seconds, nullptr); break;
        case kMagnet: xiprop(seconds, nullptr); break;
        case kShockwave: laser(seconds, nullptr); break;
        default: break;
    }
    removeFirstLayer();
}

// Does nothing when no box is open, so openFirstLayer can call it every time. The pointer is
// cleared at the end because it owns nothing and would otherwise outlast the layer.
void MyLayer::removeFirstLayer() {
    if (!m_firstLayer) return;
    // The two pictures live on for the next tutorial.
    for (engine::Ref* picture : *firstPictures) static_cast<engine::Node*>(picture)->removeFromParentAndCleanup(true);
    m_firstLayer->removeFromParentAndCleanup(true);
    m_firstLayer = nullptr;
}
