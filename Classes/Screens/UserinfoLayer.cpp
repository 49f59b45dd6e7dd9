/*
 * Runs the upgrade screen around one replaceable page, m_page. Taps, purchases and completions of
 * the line-up strip arrive through the three selectors given to m_strip and are passed straight
 * back to it; the strip's results come in through the lineup overrides. Choosing a filled position
 * or raising a level rebuilds the page through createAtkAndHp(), while the records from
 * addRecords() stay as they were at entry.
 */
#include "UserinfoLayer.h"

#include "ArtKit.h"
#include "ConfigManager.h"
#include "PbLayer.h"
#include "QKSoundManager.h"
#include "SceneManager.h"
#include "ScreenSize.h"
#include "UpgradePage.h"
#include "UserInfo.h"
#include "Utility.h"
#include "engine/label/LabelAtlas.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"

using ArtKit::place;

namespace {

// A record that ends at its x.
void addRecord(engine::Node* parent, int value, const char* strip, const engine::Vec2& at, int z) {
    engine::LabelAtlas* label = ArtKit::digits(Utility::intToString(value), strip, 19, 24, '0');
    if (!label) return;
    // Anchored at the right edge, so longer numbers grow to the left and stay clear of what
    // follows them.
    label->setAnchorPoint(engine::Vec2(1, 0.5f));
    place(parent, label, at, z);
}

}  // namespace

UserinfoLayer::UserinfoLayer()
    : m_strip(this, this, kSceneUserinfo,
              {callfuncO_selector(UserinfoLayer::getBackT), menu_selector(UserinfoLayer::addChuzhanKeng),
               schedule_selector(UserinfoLayer::addChuzhanKeng2)}) {}

bool UserinfoLayer::init() {
    if (!BaseLayer::init()) return false;
    m_selectedPosition = 1;
    setKeypadEnabled(true);
    PbLayer::setBaseLayer(this);
    PbLayer::createBg(kSceneUserinfo);
    m_strip.rebuild(3, m_selectedPosition);
    place(this, ArtKit::image("char_bg"), {halfW(), halfH() - 62.475f}, 1);
    place(this, ArtKit::image("userinfo_bg_2"), {halfW(), halfH() - 249.9f}, 2);
    createAtkAndHp(UserInfo::GetInstance()->currentHero);
    addRecords();
    return true;
}

void UserinfoLayer::getBackT(engine::Ref* point) { m_strip.tap(point); }

void UserinfoLayer::addChuzhanKeng(engine::Ref*) { m_strip.buy(); }

void UserinfoLayer::addChuzhanKeng2(float) { m_strip.complete(); }

void UserinfoLayer::lineupEmptySlotTapped(int) { SceneManager::GetInstance()->goToScene(kSceneChar); }

void UserinfoLayer::lineupFilledSlotTapped(int slot, int hero) {
    PbLayer::chuzhanListSelected(slot);
    // Remembered so that the strip is rebuilt with the same position selected after a new one is
    // bought.
    m_selectedPosition = slot;
    createAtkAndHp(hero);
    QKSoundManager::sharedManager()->playNews();
}

void UserinfoLayer::lineupPositionBought() { m_strip.rebuild(3, m_selectedPosition); }

void UserinfoLayer::addRecords() {
    const UserInfo* user = UserInfo::GetInstance();
    const int mapStart = ConfigManager::GetInstance()->getMapValue(user->recodeLevel);
    const float w = halfW(), h = halfH();
    addRecord(this, user->recodeOnceHigh, "num_m", {w + 161.25f, h - 187.425f}, 3);
    addRecord(this, mapStart, "num_m", {w + 161.25f, h - 220.745f}, 3);
    // This node sits at x 0, so its children keep screen x positions while the number and its unit
    // share one height.
    engine::Node* furthest = engine::Node::create();
    place(this, furthest, {0, h - 341.53f}, 4);
    // The stored value counts from the start of the map: with a start of 2000 and a value of 350
    // this shows 2350.
    addRecord(furthest, mapStart + user->recodeHighValue, "num_yellow", {w + 153.75f, 0}, 1);
    engine::Sprite* unit = ArtKit::image("userinfo_mi");
    unit->setScale(0.8f);
    place(furthest, unit, {w + 172.5f, 0}, 1);
}

void UserinfoLayer::createAtkAndHp(int hero) {
    // m_page is null on the first call, from init(). Later the old page goes first, and the
    // pointer is replaced at once because the removed page may no longer exist.
    if (m_page) m_page->removeFromParentAndCleanup(true);
    m_page = UpgradePage::build(hero, UpgradePage::kUpgradeScreen, this, menu_selector(UserinfoLayer::atkLvUp),
                                menu_selector(UserinfoLayer::hpLvUp));
    addChild(m_page, 4);
}

void UserinfoLayer::atkLvUp(engine::Ref* sender) { levelUp(sender, LevelStat::Attack); }

void UserinfoLayer::hpLvUp(engine::Ref* sender) { levelUp(sender, LevelStat::Health); }

void UserinfoLayer::levelUp(engine::Ref* sender, LevelStat stat) {
    // The hero is read before anything else because createAtkAndHp() removes the page that holds
    // the sender. The cast is unchecked, so these handlers must be called with a node.
    const int hero = static_cast<engine::Node*>(sender)->getTag();
    // Any other outcome leaves the page and its numbers as they are.
    if (LevelUp::buy(hero, stat, LevelUpScreen::Upgrade) != LevelUp::Outcome::Raised) return;
    createAtkAndHp(hero);
    adLvupSp(stat == LevelStat::Attack ? 1 : 2);
}

void UserinfoLayer::adLvupSp(int k) {
    // Attack's burst is at the screen centre's height and health's 149.94 lower, both in the x
    // column of the icons.
    const float y = k == 1 ? halfH() : halfH() - 149.94f;
    LevelUp::addEffect(this, {halfW() - 153.75f, y});
}
