/*
 * Shows the two pet slots of one hero and the pets that may fill them, and writes each change into
 * the user record. m_heroId picks the row of petSlot that the panel and the changes use. A tap on
 * the list runs through getTouchp to addBaobao and a minus button through undeploy; both change
 * the record, save it, and then rebuild the list and the panel from it, so the record and not the
 * nodes holds the state. m_listedKeys ties a cell's index to its pet key and is filled in the loop
 * that lays out the cells.
 */
#include "PetChuzhanLayer.h"

#include <string>

#include "ArtKit.h"
#include "BaseScene.h"
#include "ConfigManager.h"
#include "DataManager.h"
#include "GemSpend.h"
#include "LevelUp.h"
#include "PbLayer.h"
#include "PetLayer.h"
#include "QKSoundManager.h"
#include "SceneManager.h"
#include "ScreenSize.h"
#include "SpAnim.h"
#include "UserInfo.h"
#include "Utility.h"
#include "WXLogic.h"
#include "engine/base/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/label/LabelAtlas.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"
#include "engine/widgets/ParticleSystem.h"
#include "scrollViewLayer2.h"

using ArtKit::place;
using engine::Vec2;

namespace {

constexpr float kListHeight = 166.6f;
constexpr float kDeployEffectSeconds = 0.5f;

// In the content layer's coordinates, with x counted from the middle of the screen. Any slot but 1
// gets the second place.
Vec2 slotPoint(int slot) { return slot == 1 ? Vec2(-90, 333.2f) : Vec2(97.5f, 333.2f); }

// The whole touch dispatch, off while the deploy burst plays.
void setTouchDispatch(bool on) { engine::Director::getInstance()->getTouchDispatcher()->setDispatchEvents(on); }

// The menu sits at the parent's origin, so the item's own position reads in the parent's
// coordinates.
void addMenuOf(engine::Node* parent, engine::MenuItem* item, int z) {
    engine::Menu* menu = engine::Menu::create();
    menu->addChild(item);
    menu->setPosition(0, 0);
    parent->addChild(menu, z);
}

}  // namespace

// The strip is given selectors on this layer; getBackT, addChuzhanKeng and addChuzhanKeng2 only
// hand the call back to it.
PetChuzhanLayer::PetChuzhanLayer()
    : m_strip(this, this, kScenePet,
              {callfuncO_selector(PetChuzhanLayer::getBackT), menu_selector(PetChuzhanLayer::addChuzhanKeng),
               schedule_selector(PetChuzhanLayer::addChuzhanKeng2)}) {}

bool PetChuzhanLayer::init() {
    if (!TabPage::init()) return false;
    // Before any hero was chosen the slots shown are hero 1's, the hero every player owns.
    const int current = UserInfo::GetInstance()->currentHero;
    // Kept within 1 to kHeroCount because m_heroId - 1 indexes petSlot; a stored 0 would otherwise
    // read before the first row.
    m_heroId = current >= 1 && current <= kHeroCount ? current : 1;
    m_linePosition = 1;
    m_strip.rebuild(3, m_linePosition);
    m_contentLayer = engine::Layer::create();
    m_contentLayer->setPosition(halfW(), 0);
    addChild(m_contentLayer, 1);
    place(m_contentLayer, ArtKit::image("pet_chuzhan_bg"), {0, halfH() - 74.97f}, 1);
    place(m_contentLayer, ArtKit::image("pet_chuzhan_bg2"), {0, halfH() - 299.88f}, 1);
    return true;
}

void PetChuzhanLayer::initCall() {
    dropPanel();
    initChuzhanInfo();
    // createList assigns m_listView anew at once, so the removed list's pointer is not used again.
    if (m_listView) m_listView->removeFromParentAndCleanup(true);
    createList();
}

void PetChuzhanLayer::refreshLeft() {
    if (!m_slotPanel) return;
    dropPanel();
    initChuzhanInfo();
}

void PetChuzhanLayer::refreshRight() {
    if (!m_listView) return;
    m_listView->removeFromParentAndCleanup(true);
    createList();
}

// A panel kept off the content (after a repair) is cleaned up as one on it is.
void PetChuzhanLayer::dropPanel() {
    if (!m_slotPanel) return;
    m_slotPanel->cleanup();
    m_slotPanel->removeFromParentAndCleanup(true);
    m_slotPanel = nullptr;
}

void PetChuzhanLayer::initChuzhanInfo() {
    m_slotPanel = engine::Layer::create();
    // Hero 2 reads row 1. In a row a negative value is a locked slot, 0 an empty one that draws
    // nothing, and a positive value a slot marked as taken.
    const int32_t* slots = UserInfo::GetInstance()->petSlot[m_heroId - 1];
    // A repaired slot ends the build: the panel stays off the content until the next one.
    if (slots[0] > 0 && !drawSlot(1)) return;
    // Only the second slot has a lock to draw; slot 1 is either drawn with its pet or left bare.
    if (slots[1] < 0) {
        drawLock();
    } else if (slots[1] > 0 && !drawSlot(2)) {
        return;
    }
    m_contentLayer->addChild(m_slotPanel.get(), 1);
}

bool PetChuzhanLayer::drawSlot(int slot) {
    UserInfo* user = UserInfo::GetInstance();
    const BaobaoInfo* pet = slot == 1 ? user->getBBst_1(m_heroId) : user->getBBst_2(m_heroId);
    if (!pet) {
        user->petSlot[m_heroId - 1][slot - 1] = 0;  // the next save of the record keeps it
        return false;
    }
    engine::Layer* panel = m_slotPanel.get();
    const Vec2 at = slotPoint(slot);
    place(panel, ArtKit::frame(WXLogic::getBBSpName_2(pet->type)), at, 2);
    engine::Sprite* shine = ArtKit::image("levelup_shine");
    shine->setScale(0.5f);
    place(panel, shine, at, 1);
    SpAnim::runRotat(shine, 2, 180, 0, true);
    place(panel, ArtKit::image("pet_chuzhan_go"), at + Vec2(-60, 66.64f), 3);
    engine::MenuItemSprite* minus = ArtKit::button(
        "pet_chuzhan_-", this,
        slot == 1 ? menu_selector(PetChuzhanLayer::subBaobao_1) : menu_selector(PetChuzhanLayer::subBaobao_2));
    // The tab carries the key of the pet in this slot, and undeploy reads it back. It is fixed
    // when the panel is built, so a change of slots needs a new panel.
    minus->setTab(user->BB_getChuzhanPostionIdToId(slot, m_heroId));
    minus->setAnchorPoint(Vec2(0.5f, 0.5f));
    minus->setPosition(at + Vec2(60, 66.64f));
    addMenuOf(panel, minus, 3);
    return true;
}

void PetChuzhanLayer::drawLock() {
    engine::Layer* panel = m_slotPanel.get();
    engine::MenuItemSprite* lock =
        ArtKit::button("pet_chuzhan_locked", this, menu_selector(PetChuzhanLayer::goToUnlock));
    lock->setPosition(slotPoint(2));
    addMenuOf(panel, lock, 2);
    place(panel, ArtKit::image("pet_chuzhan_mb_bg"), {135, 258.23f}, 2);
    engine::LabelAtlas* price = ArtKit::digits(Utility::intToString(kUnlockPrice), "shop_num_1", 19, 28, '0');
    if (price) price->setAnchorPoint(Vec2(0, 0.5f));
    place(panel, price, {135, 258.23f}, 2);
}

// The pets not in a slot that fight, each with its picture; one without a picture gets no cell.
void PetChuzhanLayer::createList() {
    // Emptied together with the old cells: a key left over would shift each later tap to the wrong
    // pet.
    m_listedKeys.clear();
    engine::Layer* content = engine::Layer::create();
    for (const auto& [key, pet] : UserInfo::GetInstance()->pets) {
        // The level shown further down comes from the configuration for the pet's experience; it
        // is not read from the pet.
        const BaobaoCfg cfg = ConfigManager::getBaobaoCfg(pet.type, pet.exp);
        const std::string picture = WXLogic::getBBSpName_1(pet.type);
        if (pet.isGo >= 1 || cfg.fighting != 1 || !ArtKit::hasFrame(picture)) continue;
        engine::Layer* cell = engine::Layer::create();
        place(cell, ArtKit::image("pet_cell_t_1"), {45, 70.805f}, 2);
        engine::Sprite* look = ArtKit::frame(picture);
        look->setScale(0.5f);
        place(cell, look, {45, 70.805f}, 2);
        place(cell, ArtKit::image("pet_lv"), {22.5f, 12.495f}, 3);
        engine::LabelAtlas* level = ArtKit::digits(Utility::intToString(cfg.level), "pet_lv_num", 17, 21, '/');
        if (level) level->setAnchorPoint(Vec2(0, 0.5f));
        place(cell, level, {37.5f, 12.495f}, 3);
        // The number of keys listed so far is this cell's index, as its own key is added only
        // below. The third cell gets 2 * 97.5 = 195. Skipped pets leave no gap.
        cell->setPosition(kCellWidth * static_cast<float>(m_listedKeys.size()), 0);
        // The tag is the key plus one, so key 0 gets tag 1.
        content->addChild(cell, 1, key + 1);
        m_listedKeys.push_back(key);
    }
    m_listView = scrollViewLayer2::create();
    m_listView->setXPJ(false);
    // Four pets make a content 390 wide. With none the width is 0 and the bounds test in getTouchp
    // turns each tap away.
    const float width = kCellWidth * static_cast<float>(m_listedKeys.size());
    m_listView->build(content, engine::Size(width, kListHeight),
                      engine::Size(static_cast<float>(SCREEN_WIDTH) - 142.5f, kListHeight), Vec2(0, 8.33f), Vec2(0, 0),
                      engine::ScrollViewDirection::Horizontal);
    m_listView->setPosition(-150, 41.65f);
    m_listView->setPageMax(1);
    m_listView->setCallback_point(this, callfuncO_selector(PetChuzhanLayer::getTouchp));
    m_listView->setTouchLimit(10);
    m_contentLayer->addChild(m_listView, 10);
}

// Only a tap on a cell the list shows counts: inside its window, on the tab that shows.
void PetChuzhanLayer::getTouchp(engine::Ref* point) {
    int x, y;
    engine::Vec2 inContent;
    // readPoint stands last because it fills x and y, which are read only once it has succeeded.
    if (!isVisibleWithAncestors() || !m_listView || !scrollViewLayer::readPoint(point, x, y)) return;
    // contentPointAt turns the screen point into one in the list's content. A negative x is
    // refused before the division, since it could not be cast to an unsigned index.
    if (static_cast<float>(y) > kHighestTapY || !m_listView->contentPointAt(x, y, inContent) || inContent.x < 0) return;
    // A tap at x = 200 gives 200 / 97.5 = 2.05, cell 2, which is the third pet.
    const auto cell = static_cast<size_t>(inContent.x / kCellWidth);
    if (cell < m_listedKeys.size()) addBaobao(m_listedKeys[cell]);
}

void PetChuzhanLayer::addBaobao(int key) {
    QKSoundManager::sharedManager()->playUiButton();
    const int slot = UserInfo::GetInstance()->BB_addChuzhanAndReturnPostionId(key, m_heroId);
    // 0 means the pet went into no slot, so there is nothing to save, redraw or play.
    if (slot == 0) return;
    DataManager::GetInstance()->achiveUserInfoAndPets();
    refreshRight();
    refreshLeft();
    // Without this a second tap during the burst could deploy another pet and replace
    // m_deployEffect while the first is still playing. addBaobaoEnd turns the dispatch on again.
    setTouchDispatch(false);
    // Added to the tab itself and not to the content layer, so these x values count from the tab's
    // own origin and differ from slotPoint's.
    m_deployEffect = LevelUp::addEffect(this, slot == 1 ? Vec2(150, 416.5f) : Vec2(150, 166.6f));
    scheduleOnce(schedule_selector(PetChuzhanLayer::addBaobaoEnd), kDeployEffectSeconds);
}

void PetChuzhanLayer::addBaobaoEnd(float) {
    // The touch dispatch comes back below whether or not there is an effect to remove.
    if (m_deployEffect) m_deployEffect->removeFromParentAndCleanup(true);
    m_deployEffect = nullptr;
    setTouchDispatch(true);
}

void PetChuzhanLayer::subBaobao_1(engine::Ref* sender) { undeploy(sender, 1); }

void PetChuzhanLayer::subBaobao_2(engine::Ref* sender) { undeploy(sender, 2); }

void PetChuzhanLayer::undeploy(engine::Ref* sender, int slot) {
    QKSoundManager::sharedManager()->playUiButton();
    auto* item = dynamic_cast<engine::MenuItemSprite*>(sender);
    if (!item) return;
    UserInfo::GetInstance()->BB_subChuzhan(item->getTab(), slot, m_heroId);
    DataManager::GetInstance()->achiveUserInfoAndPets();
    refreshRight();
    refreshLeft();
}

void PetChuzhanLayer::goToUnlock(engine::Ref*) {
    QKSoundManager::sharedManager()->playUiButton();
    if (!GemSpend::afford(kUnlockPrice)) return;
    // The layer lives until the purchase ends: the slot paid for opens even when the screen
    // was left during the wait.
    engine::RefPtr<PetChuzhanLayer> self(this);
    // Copied now because a tap on the strip can change m_heroId during the wait; the slot must
    // open for the hero it was bought for.
    const int hero = m_heroId;
    GemSpend::start(nullptr, kUnlockPrice, GemSpend::Timeout::BuyFail, [self, hero] { self->unlocked(hero); });
}

// Saved with the gems, by the purchase.
void PetChuzhanLayer::unlocked(int hero) {
    int32_t& slot = UserInfo::GetInstance()->petSlot[hero - 1][1];
    // Only a locked slot is changed, so one that already holds a pet is not emptied.
    if (slot < 0) slot = 0;
    // The record is changed by now; what follows is display, which a layer that has left the stage
    // does not need.
    if (!isRunning()) return;
    if (auto* scene = dynamic_cast<BaseScene*>(SceneManager::getCurrentScene()))
        if (auto* hub = dynamic_cast<PetLayer*>(scene->getBaseLayer())) hub->paySuccess(UserInfo::GetInstance()->gems);
    // Draws the hero shown now, which may be another than the one the slot was bought for.
    refreshLeft();
}

void PetChuzhanLayer::getBackT(engine::Ref* point) { m_strip.tap(point); }

void PetChuzhanLayer::addChuzhanKeng(engine::Ref*) { m_strip.buy(); }

void PetChuzhanLayer::addChuzhanKeng2(float) { m_strip.complete(); }

void PetChuzhanLayer::lineupEmptySlotTapped(int) { SceneManager::GetInstance()->goToScene(kSceneChar); }

void PetChuzhanLayer::lineupFilledSlotTapped(int slot, int hero) {
    // Checked before anything is stored, since the hero becomes an index into petSlot.
    if (hero < 1 || hero > kHeroCount) return;
    // Kept so that lineupPositionBought can rebuild the strip with the same position chosen.
    m_linePosition = slot;
    PbLayer::chuzhanListSelected(slot);
    m_heroId = hero;
    initCall();
    QKSoundManager::sharedManager()->playNews();
}

// The panel and the list depend on the hero and the pets, not on the open positions, so only the
// strip is built again.
void PetChuzhanLayer::lineupPositionBought() { m_strip.rebuild(3, m_linePosition); }
