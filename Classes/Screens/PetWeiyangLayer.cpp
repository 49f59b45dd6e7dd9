/*
 * Shows the player's pets as a scrolling list and carries out feeding and selling from its rows.
 * createCells builds the list from UserInfo, and each button's tag leads its callback back to a
 * pet key, whose data is read again before anything changes. A feed or a confirmed sale changes
 * the pets and the coins, saves once, then replaces the whole list through rebuildInPlace. A sale
 * spans two callbacks: goSale stores the key and turns input off, and goSale2 uses the key up. The
 * layer also follows touches itself, so that the level-up effect knows the height of the last tap.
 */
#include "PetWeiyangLayer.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "ArtKit.h"
#include "BaseCommand.h"
#include "BaseLayer.h"
#include "BaseScene.h"
#include "ConfigManager.h"
#include "DataManager.h"
#include "FlickerProgressBar.h"
#include "GemSpend.h"
#include "LevelUp.h"
#include "QKSoundManager.h"
#include "ScreenAlerts.h"
#include "ScreenSize.h"
#include "SpAnim.h"
#include "UserInfo.h"
#include "Utility.h"
#include "WXLogic.h"
#include "engine/base/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/label/LabelAtlas.h"
#include "engine/label/LabelTTF.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"

using ArtKit::place;
using engine::Vec2;

namespace {

// Feeding stops here: buildRow leaves out the main button from this level on, and goWeiyang
// refuses as well.
constexpr int kTopLevel = 100;
// The offset that puts the content's top at the view's top is this many rows short of the end.
constexpr float kRowsInView = 3.4f;
// A higher number comes later in the touch order; the tab's own touch delegate is registered at 1.
constexpr int kRowMenuPriority = 10;

// An anchor of (0, 0.5) makes the text run right from its position, while (0.5, 0.5) centres it
// there.
engine::LabelTTF* rowText(const std::string& text, float size, const Vec2& anchor) {
    engine::LabelTTF* label = engine::LabelTTF::create(text, "Arial", size);
    if (label) label->setAnchorPoint(anchor);
    return label;
}

// A button alone in a menu of its own, added to the row.
engine::Menu* addButtonMenu(engine::Node* row, engine::MenuItem* button, const Vec2& menuAt, int z) {
    engine::Menu* menu = engine::Menu::create();
    menu->addChild(button);
    menu->setPosition(menuAt);
    row->addChild(menu, z);
    return menu;
}

}  // namespace

PetWeiyangLayer* PetWeiyangLayer::create() { return engine::createObject<PetWeiyangLayer>(); }

bool PetWeiyangLayer::init() {
    if (!TabPage::init()) return false;
    listTouchOn = true;
    // -1 means that no sale is waiting for its confirmation.
    m_pendingSaleKey = -1;
    return true;
}

void PetWeiyangLayer::onEnter() {
    // The last argument leaves touches unswallowed, so the tab can note where a tap ended while
    // the buttons and the list still get it.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, false);
    TabPage::onEnter();
}

void PetWeiyangLayer::onExit() {
    // These are plain pointers to menus inside the list, so they are dropped together with
    // petList; setMenuP and rebuildInPlace then find nothing to work on.
    m_rowMenus.clear();
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    TabPage::onExit();
    petList = nullptr;
}

void PetWeiyangLayer::initCall() {
    if (petList) petList->removeFromParentAndCleanup(true);
    petList = nullptr;
    // The empty offset is not used, because toTop is true.
    createCells(true, true, Vec2());
}

void PetWeiyangLayer::createCells(bool popIn, bool toTop, const Vec2& offset) {
    // Cancelling first restarts the one-second wait, so a timer from an earlier build does not
    // fire early on the new rows.
    unschedule(schedule_selector(PetWeiyangLayer::setMenuP));
    scheduleOnce(schedule_selector(PetWeiyangLayer::setMenuP), 1.0f);
    // The old entries belong to the list being replaced and must not reach setMenuP.
    m_rowMenus.clear();
    m_rowCount = static_cast<int>(UserInfo::GetInstance()->pets.size());
    engine::Layer* container = engine::Layer::create();
    createCellCont(popIn, container);
    container->setAnchorPoint(Vec2(0, 0));
    container->setPosition(0, 0);

    const float width = static_cast<float>(SCREEN_WIDTH);
    petList = engine::ScrollView::create(engine::Size(width, static_cast<float>(SCREEN_HIGH - 255)), container);
    petList->setContentSize(engine::Size(width, kRowHeight * static_cast<float>(m_rowCount)));
    petList->setPosition(0, 33.32f);
    petList->setAnchorPoint(Vec2(0, 0));
    // With 10 pets this is -158.27 * 6.6, about -1044.6, which brings the newest rows into view.
    // With 3 pets it is about +63.3, which lifts a short list towards the view's top instead of
    // leaving it at the bottom.
    const float top = -kRowHeight * (static_cast<float>(m_rowCount) - kRowsInView);
    // A sale shortens the content, so the old offset can lie past the new top: going from 10 rows
    // to 9 moves the top to about -886.3, and an old offset of -1000 is replaced by it.
    petList->setContentOffset(toTop || offset.y < top ? Vec2(0, top) : offset, false);
    petList->setTouchEnabled(true);
    petList->setDelegate(this);
    petList->setDirection(engine::ScrollViewDirection::Vertical);
    addChild(petList, 3);
}

void PetWeiyangLayer::createCellCont(bool popIn, engine::Node* container) {
    for (int row = 1; row <= m_rowCount; ++row) {
        engine::Node* cell = buildRow(row, row - 1, popIn);
        // A skipped pet leaves an empty gap, since positions follow the row number and not the
        // count of rows built.
        if (!cell) continue;
        cell->setPosition(getCellCcp(row));
        container->addChild(cell, 1, row);
    }
}

// Row 1 is centred at 79.135 and row 2 at 237.405, half a row above each row's lower edge.
Vec2 PetWeiyangLayer::getCellCcp(int row) { return Vec2(halfW(), kRowHeight * (static_cast<float>(row) - 0.5f)); }

// A pet without its pictures, or at level 0, gets no row.
engine::Node* PetWeiyangLayer::buildRow(int row, int key, bool popIn) {
    UserInfo* user = UserInfo::GetInstance();
    const BaobaoInfo* pet = user->findPet(key);
    if (!pet || pet->type == 0) return nullptr;
    const std::string picture = WXLogic::getBBSpName_1(pet->type);
    const std::string name = "petName_" + std::to_string(pet->type) + ".png";
    const BaobaoCfg cfg = ConfigManager::getBaobaoCfg(pet->type, pet->exp);
    if (!ArtKit::hasFrame(picture) || !ArtKit::hasFrame(name) || cfg.level == 0) return nullptr;
    // Building a row also reports the pet's level to the player data, and for a pet with a king
    // family that family too. Pets turned away above are not reported.
    user->setUpLevelS_1(cfg.level);
    if (const int family = WXLogic::kingFamily(pet->type)) user->setUpLevelS_2(family);

    engine::Layer* cell = engine::Layer::create();
    place(cell, ArtKit::image("pet_cell_bg_2"), {0, 0}, 1);
    place(cell, ArtKit::image("pet_cell_t_1"), {-150, 21.658f}, 2);
    engine::Sprite* look = ArtKit::frame(picture);
    look->setScale(0.5f);
    place(cell, look, {-150, 21.658f}, 3);
    place(cell, ArtKit::image(WXLogic::getPuXiJiWangSheng(pet->type)), {-112.5f, 54.978f}, 4);
    engine::Sprite* title = ArtKit::frame(name);
    title->setAnchorPoint(Vec2(0, 0.5f));
    title->setScale(0.85f);
    place(cell, title, {-90, 38.318f}, 2);
    place(cell, ArtKit::image("pet_lv"), {15, 38.318f}, 3);
    engine::LabelAtlas* level = ArtKit::digits(Utility::intToString(cfg.level), "pet_lv_num", 17, 21, '/');
    if (level) level->setAnchorPoint(Vec2(0, 0.5f));
    place(cell, level, {37.5f, 38.318f}, 3);

    place(cell, ArtKit::image("pet_cell_exp_bg"), {-7.5f, -3.332f}, 2);
    if (FlickerProgressBar* bar = FlickerProgressBar::create(ArtKit::image("pet_cell_exp_progress"))) {
        // The bar fills from its left edge and only in width: the midpoint fixes the left side,
        // and the change rate leaves the height alone.
        bar->setType(engine::ProgressTimer::Type::Bar);
        bar->setMidpoint(Vec2(0, 0));
        bar->setBarChangeRate(Vec2(1, 0));
        bar->setPercentage(static_cast<float>(cfg.percent));
        place(cell, bar, {-7.5f, -3.332f}, 3);
    }
    place(cell, rowText(Utility::intToString(cfg.percent) + "%", 24, {0, 0.5f}), {-7.5f, -3.332f}, 4);
    place(cell, ArtKit::image("pet_cell_gb_bg"), {138.75f, -7.497f}, 3);
    place(cell, ArtKit::image("pet_cell_gb"), {101.25f, -7.497f}, 4);
    place(cell, rowText(Utility::intToString(cfg.feedCost), 21, {0.5f, 0.5f}), {135, -7.497f}, 4);

    // A pet that fights is fed, any other sold; at the top level the button is gone.
    const bool fights = cfg.fighting == 1;
    if (cfg.level < kTopLevel) {
        engine::MenuItemSprite* main =
            fights ? ArtKit::button("pet_cell_weiyang", this, menu_selector(PetWeiyangLayer::goWeiyang))
                   : ArtKit::button("pell_cell_btn_sale", this, menu_selector(PetWeiyangLayer::goSale));
        // The callbacks subtract 1 from this tag to get the pet key.
        main->setTag(row);
        main->setPosition(142.5f, 35.819f);
        if (popIn) SpAnim::popType1(main);
        // Only the main button's menu is remembered, so setMenuP changes its priority and not that
        // of the second sale button below.
        m_rowMenus.push_back(addButtonMenu(cell, main, {0, 0}, 10));
    }
    place(cell, ArtKit::image("pet_cell_xx_bg"), {0, -49.98f}, 2);
    char detail[64];
    std::snprintf(detail, sizeof detail, "攻击力: %i    成长: %i", cfg.atk, cfg.growth);
    place(cell, rowText(detail, 25, {0.5f, 0.5f}), {0, -49.98f}, 2);
    // The level is not tested here, so a sellable fighting pet keeps this button at level 100,
    // when its feed button is gone.
    if (cfg.sellable == 1 && fights) {
        engine::MenuItemSprite* sale = ArtKit::button("pet_btn_sale", this, menu_selector(PetWeiyangLayer::goSale));
        sale->setTag(row);
        sale->setAnchorPoint(Vec2(0.5f, 0.5f));
        sale->setPosition(0, 0);
        addButtonMenu(cell, sale, {-150, -49.98f}, 22);
    }
    return cell;
}

void PetWeiyangLayer::setMenuP(float) {
    for (engine::Menu* menu : m_rowMenus) menu->setTouchPriority(kRowMenuPriority);
}

void PetWeiyangLayer::rebuildInPlace() {
    if (!petList) return;
    // The offset must be read before the list is removed.
    const Vec2 offset = petList->getContentOffset();
    petList->removeFromParentAndCleanup(true);
    petList = nullptr;
    createCells(false, false, offset);
}

void PetWeiyangLayer::setInput(bool on) {
    // The screen's switch covers the top bar and tab row, and reaches the list only while the feed
    // tab is current. The two lines after it set this tab's own state even when no screen is
    // found.
    if (BaseScene* scene = currentBaseScene("feed list"))
        if (auto* screen = dynamic_cast<BaseLayer*>(scene->getBaseLayer())) screen->ssssetTouch(on);
    listTouchOn = on;
    if (petList) petList->setTouchEnabled(on);
}

void PetWeiyangLayer::goWeiyang(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button || !listTouchOn) return;
    QKSoundManager::sharedManager()->playUiButton();
    const int key = button->getTag() - 1;
    UserInfo* user = UserInfo::GetInstance();
    const BaobaoInfo* pet = user->findPet(key);
    if (!pet) return;
    // Level and cost are worked out from the pet's present experience and not taken from what the
    // row displays.
    const BaobaoCfg cfg = ConfigManager::getBaobaoCfg(pet->type, pet->exp);
    if (cfg.fighting != 1 || cfg.level >= kTopLevel) return;
    // Coins equal to the cost are enough and leave zero. With fewer, the coin offer opens and
    // neither the pet nor the coins change.
    if (user->getMyCoin() < cfg.feedCost) {
        GemSpend::offerCoins();
        return;
    }
    user->BB_addExpBaobao(key, cfg.feedExp);
    // This must come before rebuildInPlace, which removes the list that holds the pressed button.
    adLvupSp(sender);
    DataManager* data = DataManager::GetInstance();
    data->local_coinAdd(-cfg.feedCost, false);  // the counter follows
    // One save after both changes keeps the added experience and the coins paid for it together.
    data->achiveUserInfoAndPets();
    rebuildInPlace();
}

void PetWeiyangLayer::adLvupSp(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // The feed button sits at x 142.5, which gives 180. Its own y is relative to its row, so the
    // height is taken from the last tap instead.
    const float x = (button ? button->getPositionX() : 0) + 37.5f;
    LevelUp::addEffect(this, {x, m_lastTap.y - 22.5f});
}

void PetWeiyangLayer::goSale(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button || !listTouchOn) return;
    QKSoundManager::sharedManager()->playUiButton();
    // A confirmation that is not shown (another box is open) leaves everything as it was.
    if (!ScreenAlerts::post("是否确定出售", this, menu_selector(PetWeiyangLayer::goSale2), true)) return;
    // The confirmation's callback does not read its sender, so the key has to be kept here. It is
    // stored only once the box is really shown.
    m_pendingSaleKey = button->getTag() - 1;
    setInput(false);
}

// The pet the confirmation was asked for, as it is now.
void PetWeiyangLayer::goSale2(engine::Ref*) {
    const int key = m_pendingSaleKey;
    // Clearing the key at once lets each confirmation be used for one sale only.
    m_pendingSaleKey = -1;
    UserInfo* user = UserInfo::GetInstance();
    const BaobaoInfo* pet = user->findPet(key);
    // The settings are a copy, so the sale price is still at hand after the pet has been removed.
    const BaobaoCfg cfg = pet ? ConfigManager::getBaobaoCfg(pet->type, pet->exp) : BaobaoCfg{};
    if (!pet || cfg.sellable != 1) {
        // No further box is posted on this path, so the input that goSale turned off is given back
        // here.
        setInput(true);
        return;
    }
    // The pet leaves its slot in the save that takes it away.
    user->BB_SafeCleanChuzhan(key, pet->isGoSt);
    // The removal comes after the slot call above, which still reads the pet through its pointer.
    user->BB_subBaobao(key);
    // The list asks for keys 0 to n - 1, so the keys must have no gaps by the time it is rebuilt;
    // a gap would cost a row and leave the last pet unseen.
    user->BB_sort();
    DataManager* data = DataManager::GetInstance();
    data->local_coinAdd(cfg.salePrice, false);
    data->achiveUserInfoAndPets();
    // Its close gives the touch back; a box that is not shown must not keep it away.
    if (!ScreenAlerts::post("出售成功，获得金币: " + Utility::intToString(cfg.salePrice), nullptr, nullptr, true))
        setInput(true);
    rebuildInPlace();
}

bool PetWeiyangLayer::touchBegan(engine::Touch* touch) {
    // A hidden tab page can still be offered touches, so visibility is checked through the
    // ancestors as well. Returning false gives up the rest of this touch.
    if (!listTouchOn || !isVisibleWithAncestors()) return false;
    m_touchMoved = false;
    m_touchStart = touch->getLocation();
    return true;
}

// Any movement at all makes the touch a drag.
void PetWeiyangLayer::touchMoved(engine::Touch* touch) {
    // The flag follows the latest position, so a finger that comes back to exactly its starting
    // point counts as a tap again.
    if (listTouchOn) m_touchMoved = !(touch->getLocation() == m_touchStart);
}

void PetWeiyangLayer::touchEnded(engine::Touch* touch) {
    if (!listTouchOn || m_touchMoved || !petList) return;
    const Vec2 at = touch->getLocation();
    // The list's sideways offset is cut to a whole number and taken out of x; y stays as touched,
    // and it is the part adLvupSp uses.
    m_lastTap = Vec2(at.x - std::trunc(petList->getContentOffset().x), at.y);
}
