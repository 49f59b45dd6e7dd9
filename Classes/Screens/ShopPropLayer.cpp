/*
 * Builds a scrolling list of offers and turns a tap on a cell or on its button into a purchase.
 * Cells are numbered from the bottom up and offer tags from the top down, so the two are converted
 * with 8 - index. Buttons and taps both end in buy(), which charges for a coin pack directly and
 * sends a prop through the quantity dialog; bought() then reports the sale and notifies the shop.
 * initCall() drops the old list and builds another, waiting for the resources if they are not
 * loaded. m_listTouchOn gates the taps, and setListInput() switches it together with the list and
 * the buy menus.
 */
#include "ShopPropLayer.h"

#include "ArtKit.h"
#include "BaseScene.h"
#include "DataManager.h"
#include "GemSpend.h"
#include "LoadingCommand.h"
#include "QKSoundManager.h"
#include "QuantityDialog.h"
#include "SceneManager.h"
#include "ScreenSize.h"
#include "ShopLayer.h"
#include "SpAnim.h"
#include "TarvuAndroid.h"
#include "UserInfo.h"
#include "Utility.h"
#include "engine/base/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/label/LabelAtlas.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"

using ArtKit::place;

namespace {

constexpr float kCellHeight = 108.29f;  // 130 design points at 0.833
constexpr int kDialogZ = 4;
constexpr int kPropPrice = 5;
// kCoins, kPrices and the two report tables are indexed by tag - 3, so they must stay in step: tag
// 5 is index 2, which gives 96000 coins for 80 gems, reported as value 60 and item 13.
constexpr int kCoins[] = {1000, 11000, 96000, 260000, 700000};
constexpr int kPrices[] = {1, 10, 80, 200, 500};
// What the publisher's report names for each coin pack: a value (not always the gems charged)
// and an item id.
constexpr int kReportValues[] = {2, 10, 60, 200, 1000};
constexpr int kReportItems[] = {11, 12, 13, 14, 15};

// Null unless the shop is the current scene and its base layer is a ShopLayer, so callers test the
// result before using it.
ShopLayer* runningShop() {
    if (SceneManager::getCurrentSceneId() != kSceneShop) return nullptr;
    auto* scene = dynamic_cast<BaseScene*>(SceneManager::getCurrentScene());
    return scene ? dynamic_cast<ShopLayer*>(scene->getBaseLayer()) : nullptr;
}

bool isProp(int tag) { return tag == ShopPropLayer::kShockwave || tag == ShopPropLayer::kHealPotion; }

}  // namespace

ShopPropLayer* ShopPropLayer::create() { return engine::createObject<ShopPropLayer>(); }

bool ShopPropLayer::init() {
    if (!TabPage::init()) return false;
    m_listHolder.attach(this);
    return true;
}

void ShopPropLayer::onEnter() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, false);
    TabPage::onEnter();
}

void ShopPropLayer::onExit() {
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    TabPage::onExit();
}

int ShopPropLayer::coinsOf(int tag) { return tag >= kFirstCoinPack && tag <= kLastCoinPack ? kCoins[tag - 3] : 0; }

// A tag that names no offer costs 0, which buy() takes as a refusal.
int ShopPropLayer::priceOf(int tag) {
    if (isProp(tag)) return kPropPrice;
    return tag >= kFirstCoinPack && tag <= kLastCoinPack ? kPrices[tag - 3] : 0;
}

// 54.145 is half a cell: cell 1 is centred at 54.145 and cell 7 at 703.885.
engine::Vec2 ShopPropLayer::getCellCcp(int index) {
    return engine::Vec2(halfW(), kCellHeight * static_cast<float>(index) - 54.145f);
}

// A height on a border belongs to the lower cell: 108.29 gives 1, 250 gives 3 (between 216.58 and
// 324.87), and more than 758.03 gives 0. A height below 0 also gives 1.
int ShopPropLayer::getCellId(float y) {
    float top = 0;
    for (int index = 1; index <= kCells; ++index) {
        top += kCellHeight;
        if (top >= y) return index;
    }
    return 0;
}

void ShopPropLayer::initCall() {
    m_listHolder.clear();
    // These menus belong to the old list's cells, so their pointers go with it; buildCell()
    // collects the new ones.
    m_buyMenus.clear();
    creatList();
}

void ShopPropLayer::creatList() {
    if (SceneManager::GetInstance()->resourcesLoaded) {
        createCells();
        return;
    }
    LoadingCommand::create()->postOB_ON("正在载入资源");
    // Polls every half second; refreshUi() unschedules itself once the resources are in, so the
    // cells are built once per wait.
    schedule(schedule_selector(ShopPropLayer::refreshUi), 0.5f);
}

void ShopPropLayer::refreshUi(float) {
    if (!SceneManager::GetInstance()->resourcesLoaded) return;
    LoadingCommand::create()->postOB_OFF();
    unschedule(schedule_selector(ShopPropLayer::refreshUi));
    createCells();
}

void ShopPropLayer::createCells() {
    engine::Layer* content = engine::Layer::create();
    content->setAnchorPoint(engine::Vec2(0, 0));
    content->setPosition(0, 0);
    for (int index = 1; index <= kCells; ++index) {
        engine::Node* cell = buildCell(index);
        cell->setPosition(getCellCcp(index));
        content->addChild(cell, 1, index);
    }
    const float width = static_cast<float>(SCREEN_WIDTH);
    engine::ScrollView* list =
        engine::ScrollView::create(engine::Size(width, static_cast<float>(SCREEN_HIGH) - 262.395f), content);
    list->setContentSize(engine::Size(width, kCells * kCellHeight));
    list->setPosition(0, 41.65f);
    list->setAnchorPoint(engine::Vec2(0, 0));
    list->setTouchEnabled(true);
    list->setDelegate(this);
    list->setDirection(engine::ScrollViewDirection::Vertical);
    m_listHolder.show(list, 3);
    // The props are the highest cells of the content, so it starts shifted down by about 227
    // points (2.1 cells) to bring them into the window.
    list->setContentOffset(engine::Vec2(0, -kCellHeight * 2.1f), false);
}

engine::Node* ShopPropLayer::buildCell(int index) {
    // Cell 7, the highest, gets tag 1 (the shockwave) and cell 1 gets tag 7 (the largest coin
    // pack). touchEnded() uses the same conversion, so change both together.
    const int tag = 8 - index;
    engine::Layer* cell = engine::Layer::create();
    place(cell, ArtKit::image("pet_cell_bg_1"), {0, 0}, 1);
    place(cell, ArtKit::image("pet_cell_t_1"), {-150, 0}, 2);
    // For a prop coinsOf() gives 0; that label is hidden below and the prop's name image is shown
    // instead.
    engine::LabelAtlas* coins = ArtKit::digits(Utility::intToString(coinsOf(tag)), "shop_num_1", 19, 28, '0');
    if (coins) coins->setAnchorPoint(engine::Vec2(0, 0.5f));
    place(cell, coins, {-105, 0}, 2);
    if (isProp(tag)) {
        if (coins) coins->setVisible(false);
        engine::Sprite* icon = ArtKit::frame(tag == kHealPotion ? "prop_6_0000.png" : "prop_5_0000.png");
        icon->setScale(0.8f);
        place(cell, icon, {-150, 0}, 3);
        place(cell, ArtKit::image(tag == kHealPotion ? "shop_cjp_xp" : "shop_cjb"), {-60, 0}, 4);
    } else {
        place(cell, ArtKit::image("shop_biggb"), {-150, 0}, 3);
    }
    place(cell, ArtKit::image("shop_mb"), {30, 0}, 3);
    // This strip starts at '/', the character just before '0', so each digit sits one glyph
    // further along than in a strip starting at '0'.
    engine::LabelAtlas* price = ArtKit::digits(Utility::intToString(priceOf(tag)), "pet_lv_num", 17, 21, '/');
    if (price) price->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    place(cell, price, {67.5f, 0}, 3);

    engine::MenuItemSprite* button = ArtKit::button("shop_btn_buy", this, menu_selector(ShopPropLayer::goToBuy));
    button->setTag(tag);
    button->setPosition(150, 0);
    SpAnim::popType1(button);
    engine::Menu* menu = engine::Menu::create();
    menu->addChild(button);
    menu->setPosition(0, 0);
    cell->addChild(menu, 10);
    m_buyMenus.push_back(menu);
    return cell;
}

void ShopPropLayer::goToBuy(engine::Ref* sender) {
    if (auto* button = dynamic_cast<engine::Node*>(sender)) buy(button->getTag());
}

void ShopPropLayer::buy(int tag) {
    QKSoundManager::sharedManager()->playUiButton();
    if (isProp(tag)) {
        // The dialog opens only when one prop is affordable.
        if (GemSpend::afford(kPropPrice)) openBuyLayer(tag);
        return;
    }
    const int price = priceOf(tag);
    // A zero price stops an unknown tag here, before bought() could use it to index the report
    // tables.
    if (price == 0 || !GemSpend::afford(price)) return;
    // The coins are added only in the completion callback, not when the purchase starts. Tag 4,
    // for example, charges 10 gems and then adds 11000 coins.
    GemSpend::start(this, price, GemSpend::Timeout::BuyFail, [this, tag] {
        DataManager::GetInstance()->local_coinAdd(coinsOf(tag), false);  // saved with the gems, by the purchase
        bought(tag, 1);
    });
}

void ShopPropLayer::openBuyLayer(int tag) {
    ShopLayer* shop = runningShop();
    // The dialog opens only while the prop tab is the one showing in the running shop.
    if (!shop || shop->getCurrentTab() != ShopLayer::kPropTab) return;
    QuantityDialog::Owner owner;
    owner.host = this;
    owner.timeout = GemSpend::Timeout::BuyFail;
    owner.bought = [this, tag](int count) {
        UserInfo* user = UserInfo::GetInstance();
        (tag == kHealPotion ? user->item6 : user->item5) += count;
        bought(tag, count);
    };
    // The shop is looked up again at each call instead of being captured, so the switch does
    // nothing once the shop is no longer the running scene.
    owner.screenInput = [](bool on) {
        if (ShopLayer* running = runningShop()) running->ssssetTouch(on);
    };
    QuantityDialog::open(this, {halfW(), halfH()}, kDialogZ, QuantityDialog::propGoods(tag == kHealPotion, kPropPrice),
                         std::move(owner));
}

// The prop test must come first, since tag - 3 is negative for a prop. Three heal potions report
// value 15, item 6 and count 3; a coin pack comes with count 1.
void ShopPropLayer::bought(int tag, int count) {
    TarvuAndroid* report = Singleton<TarvuAndroid>::GetInstance();
    if (isProp(tag))
        report->buyItem(kPropPrice * count, tag == kHealPotion ? 6 : 5, count);
    else
        report->buyItem(kReportValues[tag - 3] * count, kReportItems[tag - 3], count);
    if (ShopLayer* shop = runningShop()) shop->paySuccess(UserInfo::GetInstance()->gems);
}

void ShopPropLayer::setListInput(bool on) {
    if (on && QuantityDialog::openOn(this)) return;
    // The flag is kept even when no list exists yet, because the touch handlers read it for
    // themselves.
    m_listTouchOn = on;
    if (list()) list()->setTouchEnabled(on);
    for (engine::Menu* menu : m_buyMenus) menu->setTouchEnabled(on);
}

// The list's own taps: only on the tab showing, inside the list's window.
bool ShopPropLayer::touchBegan(engine::Touch* touch) {
    ShopLayer* shop = runningShop();
    if (!m_listTouchOn || !list() || !shop || shop->getCurrentTab() != ShopLayer::kPropTab) return false;
    if (!isVisibleWithAncestors() || !list()->windowContainsWorldPoint(touch->getLocation())) return false;
    m_touchMoved = false;
    m_touchStart = touch->getLocation();
    return true;
}

void ShopPropLayer::touchMoved(engine::Touch* touch) {
    // Compared afresh at each move with no tolerance: the slightest shift makes a drag, but a
    // finger back on the exact starting point counts as a tap again.
    if (m_listTouchOn) m_touchMoved = !(touch->getLocation() == m_touchStart);
}

void ShopPropLayer::touchEnded(engine::Touch* touch) {
    // The input may have been switched off after the touch began, so the flag is tested again.
    if (!m_listTouchOn || m_touchMoved || !list()) return;
    // Converting into the container's space takes the scroll offset into account: a content height
    // of 700 is cell 7 and buys tag 1 wherever the list is scrolled.
    const engine::Vec2 inContent = list()->getContainer()->convertToNodeSpace(touch->getLocation());
    const int index = getCellId(inContent.y);
    if (index != 0) buy(8 - index);
}
