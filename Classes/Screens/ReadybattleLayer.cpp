/*
 * Builds the pre-battle screen and runs its purchases. init lays out the fixed bar and stamina,
 * then refreshPropLayer builds the scrolling list, which is thrown away and built again after a
 * purchase so that its figures come fresh from UserInfo. A prop purchase goes from goToBuy through
 * m_dialogKind to openBuyLayer, whose callback credits the prop. Stamina goes through a
 * confirmation box to GemSpend::start, and level-ups go through LevelUp::buy. The stamina labels
 * lie outside the list, so showTili has to update them separately.
 */
#include "ReadybattleLayer.h"

#include "AlertCommand.h"
#include "ArtKit.h"
#include "CounterRefresh.h"
#include "GemSpend.h"
#include "HttpServerManager.h"
#include "QKSoundManager.h"
#include "QuantityDialog.h"
#include "ResourceManager.h"
#include "SceneManager.h"
#include "ScreenSize.h"
#include "SpAnim.h"
#include "UpgradePage.h"
#include "UserInfo.h"
#include "Utility.h"
#include "engine/label/LabelAtlas.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"
#include "engine/widgets/ParticleSystem.h"

using ArtKit::place;

namespace {

// Vertical scale of a list row: the design height of 125 becomes 125 * 0.833 = 104.125.
constexpr float kRowScale = 0.833f;
constexpr int kTiliPrice = 10;
constexpr int kDialogZ = 14;

// A count or price of the bar or a row, left-anchored.
engine::LabelAtlas* figure(int value, const char* strip, int height) {
    engine::LabelAtlas* label = ArtKit::digits(Utility::intToString(value), strip, 12, height, '0');
    // The left anchor keeps the number's start beside its icon as digits are added. When there is
    // no label the null is passed on, which is why showTili tests its labels.
    if (label) label->setAnchorPoint(engine::Vec2(0, 0.5f));
    return label;
}

engine::MenuItem* plusButton(engine::Ref* target, engine::SEL_MenuHandler handler, const engine::Vec2& at) {
    engine::MenuItem* plus = ArtKit::button("pet_btn_jia", target, handler);
    SpAnim::popType1(plus);
    plus->setPosition(at);
    return plus;
}

// One prop row: item is the prop's id and also its buy button's tag, frame is its picture and
// nameKey the art of its name.
struct Row {
    int item;
    const char* frame;
    const char* nameKey;
};
// Row 1 is the heal potion, row 2 the shockwave.
const Row kRows[] = {{ReadybattleLayer::kHealPotion, "prop_6_0000.png", "shop_cjp_xp"},
                     {ReadybattleLayer::kShockwave, "prop_5_0000.png", "shop_cjb"}};

}  // namespace

bool ReadybattleLayer::init() {
    if (!BaseLayer::init()) return false;
    m_listHolder = nullptr;
    // The prices have to be set before refreshPropLayer, because addRow draws them into the rows.
    m_shockwavePrice = 5;
    m_healPrice = 5;
    place(this, ArtKit::image("readybattle_bg"), {halfW(), halfH()}, 1);
    buildTopBar();
    refreshPropLayer();
    return true;
}

void ReadybattleLayer::buildTopBar() {
    const float w = halfW(), h = halfH(), barY = h + 334.866f;
    UserInfo* user = UserInfo::GetInstance();
    coinLabel = figure(user->getMyCoin(), "num_yellow2", 18);
    place(this, coinLabel, {w - 123.75f, barY}, 1);
    goldLabel = figure(user->gems, "num_yellow2", 18);
    place(this, goldLabel, {w + 75, barY}, 1);

    engine::MenuItem* home = ArtKit::button("goHome", this, menu_selector(BaseLayer::goHomeCallback));
    home->setPosition(engine::Vec2(37.5f, h + 341.53f));
    // Created before buildStamina, which adds its own two buttons to the same menu. The menu sits
    // at (0, 0), so the buttons' positions are the layer's own coordinates.
    topMenu = engine::Menu::createWithItems(
        {home, plusButton(this, menu_selector(BaseLayer::addCoinCallback), {w - 11.25f, barY}),
         plusButton(this, menu_selector(BaseLayer::addGoldCallback), {w + 187.5f, barY})});
    buildStamina(topMenu);
    place(this, topMenu, {0, 0}, 1);
}

void ReadybattleLayer::buildStamina(engine::Menu* menu) {
    const float w = halfW(), h = halfH(), rowY = h + 270.725f;
    UserInfo* user = UserInfo::GetInstance();
    engine::Sprite* icon = ArtKit::image("prop_999");
    icon->setScale(0.5f);
    place(this, icon, {w - 176.25f, rowY}, 3);
    place(this, ArtKit::image("readybattle_yellow_x"), {w - 153.75f, rowY}, 3);
    m_topTili = figure(user->getTili(), "num_yellow2", 18);
    place(this, m_topTili, {w - 142.5f, rowY}, 3);
    menu->addChild(plusButton(this, menu_selector(ReadybattleLayer::addTiliCallback), {w - 90, rowY}));

    const std::string& normal = ArtKit::file("First_btn_start_1");
    const std::string& pressed = ArtKit::file("First_btn_start_2");
    engine::MenuItem* start =
        engine::MenuItemImage::create(normal, pressed, this, menu_selector(ReadybattleLayer::gogo));
    // Without the button art an empty sprite item takes its place, so the lines below still have
    // an item to position and add.
    if (!start)
        start = engine::MenuItemSprite::create(engine::Sprite::create(), nullptr, this,
                                               menu_selector(ReadybattleLayer::gogo));
    start->setPosition(engine::Vec2(w, h - 316.54f));
    menu->addChild(start);
    engine::Sprite* startIcon = ArtKit::image("prop_999");
    startIcon->setScale(0.5f);
    // Drawn at 3, above the menu at 1, so the icon and count stay visible over the start button.
    place(this, startIcon, {w - 195, h - 320.705f}, 3);
    m_bottomTili = figure(user->getTili(), "num_yellow2", 18);
    place(this, m_bottomTili, {w - 172.5f, h - 320.705f}, 3);

    // A larger stamina count that nothing shows.
    if (engine::LabelAtlas* big =
            ArtKit::digits(Utility::intToString(user->getTili()), "first_tili_num", 36, 44, '0')) {
        big->setAnchorPoint(engine::Vec2(0, 0.5f));
        big->setScale(0.7f);
        big->setVisible(false);
        place(this, big, {w - 82.5f, h - 316.54f}, 112);
    }
}

void ReadybattleLayer::refreshPropLayer() {
    if (m_listHolder) {
        // The list view is a child of the holder and goes with it, so both pointers are cleared
        // together. A holder pointer left set would also make createList return without building
        // anything.
        m_listHolder->removeFromParentAndCleanup(true);
        m_listHolder = nullptr;
        m_listView = nullptr;
    }
    createList();
}

void ReadybattleLayer::createList() {
    if (m_listHolder) return;
    m_listHolder = engine::Layer::create();
    addChild(m_listHolder, 3);
    m_rowCount = 2;
    m_rowHeight = 125;
    // Room above the two rows for the upgrade page.
    m_extraHeight = 270;
    engine::Layer* content = engine::Layer::create();
    createList_s(content);
    content->setAnchorPoint(engine::Vec2(0, 0));
    content->setPosition(engine::Vec2(0, 0));

    // Height of one scaled row, 104.125. The content is then 2 * 104.125 + 270 = 478.25 high, and
    // the opening offset is -104.125 * 0.45, about -46.86.
    const float rows = static_cast<float>(m_rowHeight) * kRowScale;
    m_listView = engine::ScrollView::create(
        engine::Size(static_cast<float>(SCREEN_WIDTH), static_cast<float>(SCREEN_HIGH) - 374.85f), content);
    m_listView->setPosition(engine::Vec2(0, 208.25f));
    m_listView->setContentSize(engine::Size(static_cast<float>(SCREEN_WIDTH),
                                            rows * static_cast<float>(m_rowCount) + static_cast<float>(m_extraHeight)));
    m_listView->setAnchorPoint(engine::Vec2(0, 0));
    m_listView->setTouchEnabled(true);
    m_listView->setDelegate(this);
    m_listView->setDirection(engine::ScrollViewDirection::Vertical);
    // Nearly all of the page shows at the top, the bottom row's lower part below the view.
    m_listView->setContentOffset(engine::Vec2(0, -rows * (static_cast<float>(m_rowCount) - 1.55f)), false);
    m_listHolder->addChild(m_listView, 3);
}

void ReadybattleLayer::createList_s(engine::Node* content) {
    for (int row = 1; row <= 2; ++row) addRow(content, row);

    engine::Node* pageHolder = engine::Node::create();
    // Uses the unscaled row height, so the holder is at y 250. The backdrop, anchored at its
    // bottom edge and lowered by 41.65, starts at 208.35, just where the two scaled rows end
    // (208.25).
    place(content, pageHolder, {halfW(), static_cast<float>(m_rowHeight * 2)}, 2);
    engine::Sprite* backdrop = ArtKit::image("readybattle_levelup_bg");
    backdrop->setAnchorPoint(engine::Vec2(0.5f, 0));
    place(pageHolder, backdrop, {0, -41.65f}, 1);
    engine::Node* page =
        UpgradePage::build(UserInfo::GetInstance()->currentHero, UpgradePage::kPreBattle, this,
                           menu_selector(ReadybattleLayer::atkLvUp), menu_selector(ReadybattleLayer::hpLvUp));
    place(pageHolder, page, {-217.5f, -316.54f}, 2);
}

// Builds one prop row from kRows. Rows count from 1, so only 1 and 2 are valid here.
void ReadybattleLayer::addRow(engine::Node* content, int row) {
    const Row& kind = kRows[row - 1];
    const UserInfo* user = UserInfo::GetInstance();
    engine::Layer* cell = engine::Layer::create();
    cell->setTag(row);
    place(content, cell, getCellCcp(row), 1);
    place(cell, ArtKit::image("readybattle_list_bg"), {0, 0}, 1);
    place(cell, ArtKit::image("pet_cell_t_1"), {-135, 0}, 2);
    engine::Sprite* picture = ArtKit::frame(kind.frame);
    picture->setScale(0.8f);
    place(cell, picture, {-135, 0}, 3);
    place(cell, ArtKit::image(kind.nameKey), {-37.5f, 24.99f}, 3);
    place(cell, ArtKit::image("readybattle_green_x"), {11.25f, 24.99f}, 4);
    // item6 counts heal potions and item5 shockwaves, matching the ids 6 and 5.
    const int owned = kind.item == kHealPotion ? user->item6 : user->item5;
    place(cell, figure(owned, "num_green2", 19), {22.5f, 24.99f}, 4);
    place(cell, ArtKit::image("shop_mb"), {-52.5f, -24.99f}, 4);
    const int price = kind.item == kHealPotion ? m_healPrice : m_shockwavePrice;
    place(cell, figure(price, "num_yellow2", 19), {-30, -24.99f}, 4);
    engine::MenuItem* buy = ArtKit::button("shop_btn_buy", this, menu_selector(ReadybattleLayer::goToBuy));
    // The tag is the prop id, not the row number that tags the cell: goToBuy stores it as
    // m_dialogKind.
    buy->setTag(kind.item);
    engine::Menu* menu = engine::Menu::createWithItems({buy});
    place(cell, menu, {120, 0}, 4);
}

// Centre of a row in the content, measured up from the bottom. The half height is an integer
// division, 125 / 2 = 62, scaled to 51.646. Row 1 is then at 2 * 104.125 - 51.646 = 156.604 and
// row 2 at 104.125 - 51.646 = 52.479, so row 1 is the upper one.
engine::Vec2 ReadybattleLayer::getCellCcp(int row) const {
    const float k = row == 1 ? 2 : 1;
    const float height = static_cast<float>(m_rowHeight) * kRowScale;
    return {halfW(), -static_cast<float>(m_rowHeight / 2) * kRowScale + k * height};
}

void ReadybattleLayer::gogo(engine::Ref*) { SceneManager::GetInstance()->goToScene(kSceneBattle); }

void ReadybattleLayer::goToBuy(engine::Ref* sender) {
    QKSoundManager::sharedManager()->playUiButton();
    // Stored before the dialog opens, because openBuyLayer reads the prop from here.
    m_dialogKind = static_cast<engine::Node*>(sender)->getTag();
    const int price = m_dialogKind == kHealPotion ? m_healPrice : m_shockwavePrice;
    // Tests the price of a single prop; the quantity is chosen later in the dialog.
    if (GemSpend::afford(price)) openBuyLayer();
}

void ReadybattleLayer::openBuyLayer() {
    const bool heal = m_dialogKind == kHealPotion;
    const QuantityDialog::Goods goods = QuantityDialog::propGoods(heal, heal ? m_healPrice : m_shockwavePrice);
    QuantityDialog::Owner owner;
    owner.host = this;
    owner.timeout = GemSpend::Timeout::BuyFail;
    // heal is captured by value, so the callback credits the prop this dialog was opened for,
    // whatever m_dialogKind holds by then. It adds only the props; the gem counter is posted from
    // user->gems as it stands at that moment.
    owner.bought = [this, heal](int count) {
        UserInfo* user = UserInfo::GetInstance();
        (heal ? user->item6 : user->item5) += count;
        postCounter<GoldReplace>(this, user->gems);
        refreshPropLayer();
    };
    QuantityDialog::open(this, {halfW(), halfH() + 83.3f}, kDialogZ, goods, std::move(owner));
}

void ReadybattleLayer::addTiliCallback(engine::Ref*) {
    // The text says that 10 gems buy 1 point of stamina. Both numbers are written out, so they
    // have to change together with kTiliPrice and the buyTili(1) call.
    AlertCommand::create()->postOB("", "花费10点钻石，增加1点体力", this,
                                   menu_selector(ReadybattleLayer::addTiliCallback2), false, false, kAlertPlain);
}

void ReadybattleLayer::addTiliCallback2(engine::Ref*) {
    QKSoundManager::sharedManager()->playUiButton();
    // The network is tested before the gems, so an offline player gets the network box and no
    // spend is started.
    if (!Singleton<HttpServerManager>::GetInstance()->getNetWorkIsOk()) {
        AlertCommand::create()->postOB("", ResourceManager::GetInstance()->getLocalizedString("not_net"), nullptr,
                                       nullptr, true, false, kAlertPlain);
        return;
    }
    if (!GemSpend::afford(kTiliPrice)) return;
    // The point is credited inside the callback, not before the spend. The labels, the gem counter
    // and the list are then brought up to date from the same record.
    GemSpend::start(this, kTiliPrice, GemSpend::Timeout::None, [this] {
        UserInfo* user = UserInfo::GetInstance();
        user->buyTili(1);
        showTili();
        postCounter<GoldReplace>(this, user->gems);
        refreshPropLayer();
    });
}

void ReadybattleLayer::showTili() {
    const std::string stamina = Utility::intToString(UserInfo::GetInstance()->getTili());
    // Either label can be null if figure had no label to give.
    if (m_topTili) m_topTili->setString(stamina);
    if (m_bottomTili) m_bottomTili->setString(stamina);
}

void ReadybattleLayer::atkLvUp(engine::Ref* sender) { levelUp(sender, LevelStat::Attack); }

void ReadybattleLayer::hpLvUp(engine::Ref* sender) { levelUp(sender, LevelStat::Health); }

void ReadybattleLayer::levelUp(engine::Ref* sender, LevelStat stat) {
    const int hero = UserInfo::GetInstance()->currentHero;
    // Any outcome but Raised ends here, with no new list and no effect.
    if (LevelUp::buy(hero, stat, LevelUpScreen::PreBattle) != LevelUp::Outcome::Raised) return;
    refreshPropLayer();
    adLvupSp(sender);
}

void ReadybattleLayer::adLvupSp(engine::Ref* item) {
    const engine::Vec2 at = static_cast<engine::Node*>(item)->getPosition();
    // The button's position is relative to its own parent while the effect is added to this layer,
    // hence the fixed shift: a button at (300, 100) gives (75, 183.3).
    LevelUp::addEffect(this, {at.x - 225, at.y + 83.3f});
}
