/*
 * Shows the heroes as scrolling rows built from the player's record and turns row taps into
 * line-up changes or purchases. A tap runs from touchEnded() through getCellId() to tapRow(),
 * which changes the line-up or calls offerHero(). An offer is kept in m_offer until the
 * confirmation's OK hands it to the gem spend, which ends in chooseCharCallbackkk() or
 * coveTouch(). Rows are not updated in place: recreateCharLayer() builds the strip and the list
 * again.
 */
#include "CharLayer.h"

#include "AlertLayer.h"
#include "ArtKit.h"
#include "BaseScene.h"
#include "CounterRefresh.h"
#include "DataManager.h"
#include "GemSpend.h"
#include "HeroOrder.h"
#include "HttpServerManager.h"
#include "PbLayer.h"
#include "QKSoundManager.h"
#include "SceneManager.h"
#include "ScreenAlerts.h"
#include "ScreenSize.h"
#include "UserInfo.h"
#include "Utility.h"
#include "engine/base/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/label/LabelAtlas.h"
#include "engine/sprite/Sprite.h"

namespace {

constexpr float kScaleY = 0.833f;
constexpr int kRowDesignHeight = 188;
// Taps on the rows count on the right half of the screen, below this height.
constexpr int kRowTapMinX = 240;
constexpr int kRowTapMaxY = 458;
// Each hero's row counted from the bottom of seven.
constexpr int kRowFromBottom[] = {7, 2, 1, 6, 5, 4, 3};

bool listed(int hero, int rows) { return rows == 7 || (hero != 2 && hero != 3); }

// A row tap buys nothing from a hero whose owned value is exactly 1, the only value written.
bool tapOwned(const UserInfo& user, int hero) { return hero == 1 || user.heroOwned[hero - 1] == 1; }

}  // namespace

CharLayer* CharLayer::create() { return engine::createObject<CharLayer>(); }

CharLayer::CharLayer()
    : m_strip(this, this, kSceneChar,
              {callfuncO_selector(CharLayer::getBackT), menu_selector(CharLayer::addChuzhanKeng),
               schedule_selector(CharLayer::addChuzhanKeng2)}) {}

int CharLayer::price(int hero) {
    static const int kPrices[] = {0, 32, 64, 100, 100, 100, 200};
    return hero >= 1 && hero <= 7 ? kPrices[hero - 1] : 0;
}

const char* CharLayer::name(int hero) {
    static const char* const kNames[] = {"超人", "蜘蛛侠", "金钢狼", "蝙蝠侠", "美国队长", "绿巨人", "雷神"};
    return hero >= 1 && hero <= 7 ? kNames[hero - 1] : "";
}

bool CharLayer::init() {
    if (!BaseLayer::init()) return false;
    setKeypadEnabled(true);
    // 188 × 0.833 is about 156.6. createCharLayer() places the rows with it, so it is set first.
    m_rowHeight = static_cast<float>(kRowDesignHeight) * kScaleY;
    PbLayer::setBaseLayer(this);
    PbLayer::createBg(kSceneChar);
    ArtKit::place(this, ArtKit::image("char_bg"), engine::Vec2(halfW(), halfH() - 62.475f), 1);
    createCharLayer(engine::Vec2(0, -10000));
    return true;
}

void CharLayer::onEnter() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, false);
    BaseLayer::onEnter();
}

void CharLayer::onExit() {
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    BaseLayer::onExit();
}

void CharLayer::createCharLayer(const engine::Vec2& offset) {
    if (!m_holder) {
        m_holder = engine::Layer::create();
        addChild(m_holder, 1);
    }
    m_strip.build(m_holder);
    // Set before the rows are placed: listed() and getCellCcp() depend on it.
    m_rowCount = HeroOrder::listed();

    engine::Layer* content = engine::Layer::create();
    int counter = 0;
    for (int hero = 7; hero >= 1; --hero) {
        if (!listed(hero, m_rowCount)) continue;
        engine::Node* row = buildRow(hero);
        row->setPosition(getCellCcp(hero));
        content->addChild(row, 1, counter++);
    }

    m_list = engine::ScrollView::create(
        engine::Size(static_cast<float>(SCREEN_WIDTH), static_cast<float>(SCREEN_HIGH) - 299.88f), content);
    m_list->setContentSize(engine::Size(480, m_rowHeight * static_cast<float>(m_rowCount)));
    m_list->setDirection(engine::ScrollViewDirection::Vertical);
    m_list->setPosition(0, 33.32f);
    m_list->setAnchorPoint(engine::Vec2(0, 0));
    m_list->setTouchEnabled(true);
    m_list->setDelegate(this);
    m_holder->addChild(m_list, 3);

    // Offset 0 shows the bottom row, and more negative values show higher ones. Five rows give
    // -156.6 × 1.8, about -281.9, so init()'s -10000 becomes that, while a -100 kept by a rebuild
    // stays.
    const float top = -m_rowHeight * (static_cast<float>(m_rowCount) - 3.2f);
    m_list->setContentOffset(offset.y < top ? engine::Vec2(0, top) : offset, false);
}

// Parts are placed around (0, 0), the row's centre. The team badge and the price with its button
// are both created, and the one that does not fit the hero's state is hidden.
engine::Node* CharLayer::buildRow(int hero) {
    engine::Layer* row = engine::Layer::create();
    ArtKit::place(row, ArtKit::image("char_" + std::to_string(hero)), engine::Vec2(0, 0), 2);
    engine::Sprite* badge = ArtKit::image("char_inteam");
    ArtKit::place(row, badge, engine::Vec2(90, -33.32f), 4);
    engine::Sprite* buy = ArtKit::image("shop_btn_buy");
    ArtKit::place(row, buy, engine::Vec2(135, -33.32f), 4);
    engine::Sprite* priceBack = ArtKit::image("char_gbbg");
    ArtKit::place(row, priceBack, engine::Vec2(60, -29.155f), 2);
    engine::Sprite* gem = ArtKit::image("shop_mb");
    ArtKit::place(row, gem, engine::Vec2(15, -29.155f), 3);
    engine::LabelAtlas* priceLabel = ArtKit::digits("", "num_yellow2", 12, 19, '0');
    if (priceLabel) priceLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
    ArtKit::place(row, priceLabel, engine::Vec2(37.5f, -29.155f), 3);

    if (HeroOrder::owned(hero)) {
        if (UserInfo::GetInstance()->isThisIdChuzhan(hero)) ArtKit::replaceImage(badge, "char_leaveteam");
        for (engine::Node* part : std::initializer_list<engine::Node*>{buy, priceBack, gem, priceLabel})
            if (part) part->setVisible(false);
    } else {
        badge->setVisible(false);
        if (priceLabel) priceLabel->setString(Utility::intToString(price(hero)));
    }
    return row;
}

void CharLayer::recreateCharLayer() {
    // Read first: the list is a child of the holder and goes with it.
    const engine::Vec2 offset = m_list ? m_list->getContentOffset() : engine::Vec2(0, -10000);
    if (m_holder) removeChild(m_holder, true);
    // Cleared so that createCharLayer() makes a new holder instead of using the removed one.
    m_holder = nullptr;
    m_list = nullptr;
    createCharLayer(offset);
}

// Hero 7 is third from the bottom of seven: -78.3 + 3 × 156.6 is about 391.5. In a list of five
// the two rows below it are missing, so two heights come off and leave 78.3, the middle of the
// bottom row.
engine::Vec2 CharLayer::getCellCcp(int hero) const {
    const int k = hero >= 1 && hero <= 7 ? kRowFromBottom[hero - 1] : 0;
    float y = -78.302f + m_rowHeight * static_cast<float>(k);
    if (m_rowCount == 5) y -= 2 * m_rowHeight;
    return engine::Vec2(240, y);
}

// Walks up from the bottom until a row's upper edge reaches y. With five rows, y = 700 passes
// 626.4 and stops at i = 5 (783.0), which asks for position 5 - 5 + 1 = 1. A height above the last
// edge gives 0.
int CharLayer::getCellId(float y) const {
    for (int i = 1; i <= m_rowCount; ++i)
        if (m_rowHeight * static_cast<float>(i) >= y) return HeroOrder::heroAt(m_rowCount - i + 1);
    return 0;
}

void CharLayer::ssssetTouch(bool on) {
    BaseLayer::ssssetTouch(on);
    if (m_list) m_list->setTouchEnabled(on);
}

bool CharLayer::touchBegan(engine::Touch* touch) {
    m_moved = false;
    m_touchStart = touch->getLocation();
    return true;
}

// Only a drag up or to the right is a drag; one left or down ends as a tap.
void CharLayer::touchMoved(engine::Touch* touch) {
    const engine::Vec2 d = touch->getLocation() - m_touchStart;
    m_moved = d.x > 5 || d.y > 5;
}

void CharLayer::touchEnded(engine::Touch* touch) {
    if (m_moved || !m_list) return;
    const engine::Vec2 at = touch->getLocation();
    if (static_cast<int>(at.x) < kRowTapMinX || static_cast<int>(at.y) > kRowTapMaxY) return;
    // Rows scrolled out of the list's window are not shown, so not tapped.
    if (!m_list->windowContainsWorldPoint(at)) return;
    const int hero = getCellId(m_list->getContainer()->convertToNodeSpace(at).y);
    if (hero > 0) tapRow(hero);
}

void CharLayer::tapRow(int hero) {
    QKSoundManager::sharedManager()->playUiButton();
    UserInfo* user = UserInfo::GetInstance();
    if (!tapOwned(*user, hero)) {
        offerHero(hero);
        return;
    }
    if (user->isThisIdChuzhan(hero)) {
        user->delThisIdFromChuzhan(hero);
    } else {
        user->addChuzhanList(hero);
        user->currentHero = hero;
        // Saved as a removal is: the line-up on disk is the one shown.
        DataManager::GetInstance()->achiveUserInfo();
    }
    ssssetTouch(true);
    recreateCharLayer();
}

void CharLayer::offerHero(int hero) {
    // The first obstacle decides the box: no network, then too few gems. A hero at 32 is offered
    // with exactly 32 gems.
    const int cost = price(hero);
    AlertLayer* box;
    if (!Singleton<HttpServerManager>::GetInstance()->getNetWorkIsOk()) {
        box = ScreenAlerts::postText("not_net");
    } else if (UserInfo::GetInstance()->gems < cost) {
        box = ScreenAlerts::shownBy(GemSpend::offerGems);
    } else {
        box = ScreenAlerts::post("您确定花费" + Utility::intToString(cost) + "钻石购买" + name(hero), this,
                                 menu_selector(CharLayer::chooseCharCB1), true);
        // Stored just when this box shows; otherwise the offer belonging to a box already open
        // would be overwritten.
        if (box) m_offer = {hero, cost};
    }
    // Touch goes off under a box that shows; a dropped one leaves it as the open box set it.
    if (box) ssssetTouch(false);
}

void CharLayer::chooseCharCB1(engine::Ref*) {
    // Taken and cleared at once, so a second OK finds hero 0 and stops at the range check.
    const HeroOffer offer = m_offer;
    m_offer = {};
    if (offer.hero < 2 || offer.hero > 7 || tapOwned(*UserInfo::GetInstance(), offer.hero)) return;
    // Checked again, since the gems may have changed while the box was open.
    if (!GemSpend::afford(offer.price)) return;
    // Put back for chooseCharCallbackkk(), which reads the hero from it.
    m_offer = offer;
    // The layer lives until the purchase ends: a hero paid for is granted even when the screen
    // was left during the wait.
    engine::RefPtr<CharLayer> self(this);
    // A spend that does not start gets the same ending as a wait that ran out, so touch comes back
    // either way.
    if (!GemSpend::start(
            nullptr, offer.price, GemSpend::Timeout::Silent, [self] { self->chooseCharCallbackkk(0); },
            [self] { self->coveTouch(0); }))
        coveTouch(0);
}

// The spend is done: the hero is owned, saved with the gems (by the purchase), and shown.
void CharLayer::chooseCharCallbackkk(float) {
    if (m_offer.hero >= 2 && m_offer.hero <= 7) UserInfo::GetInstance()->heroOwned[m_offer.hero - 1] = 1;
    m_offer = {};
    // Uses the running scene's layer, which may be another CharLayer than this one if the player
    // left and came back.
    if (SceneManager::getCurrentSceneId() == kSceneChar)
        if (BaseScene* running = currentBaseScene("hero purchase")) refreshCounters(running->getBaseLayer());
    // Off the stage the hero is still granted, but the rows are not rebuilt.
    if (!isRunning()) return;
    ssssetTouch(true);
    recreateCharLayer();
}

// The purchase never completed: its wait ended without a message, and the screen's touch,
// off since the confirmation, comes back.
void CharLayer::coveTouch(float) {
    m_offer = {};
    ssssetTouch(true);
}

// The strip is given these selectors of the layer when constructed; each one passes straight on to
// it.
void CharLayer::getBackT(engine::Ref* point) { m_strip.tap(point); }

void CharLayer::addChuzhanKeng(engine::Ref*) { m_strip.buy(); }

void CharLayer::addChuzhanKeng2(float) { m_strip.complete(); }

void CharLayer::lineupPositionBought() {
    // Rebuilt before touch goes on, so the switch reaches the new list.
    recreateCharLayer();
    ssssetTouch(true);
}
