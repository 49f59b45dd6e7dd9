/*
 * Shows a ranking from the cache as a scrolling list and turns taps on it into row numbers. The
 * fixed frame is made at init; each start then clears the old list and sets two timers, one that
 * sends the request once logged in and one that builds the rows as soon as the cache has entries.
 * The two do not wait for each other, so entries already cached are listed even before the request
 * goes out. Member pointers in the style pick the fields and calls, so one code path serves every
 * kind of page.
 */
#include "RankPageLayer.h"

#include "ArtKit.h"
#include "HttpServerManager.h"
#include "ScreenSize.h"
#include "UserInfo.h"
#include "Utility.h"
#include "WXLogic.h"
#include "engine/base/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/label/LabelAtlas.h"
#include "engine/label/LabelTTF.h"
#include "engine/sprite/Sprite.h"

namespace {

void placeLeft(engine::Node* parent, engine::Node* child, const engine::Vec2& at, int z) {
    child->setAnchorPoint(engine::Vec2(0, 0.5f));
    ArtKit::place(parent, child, at, z);
}

}  // namespace

bool RankPageLayer::init() {
    if (!TabPage::init()) return false;
    // Title, list and popup all hang on this layer, so init must have run before a start.
    m_content = engine::Layer::create();
    addChild(m_content, 1);
    ArtKit::place(m_content, ArtKit::image("rank_sbg"), engine::Vec2(halfW(), halfH() - 124.95f), 1);
    ArtKit::place(m_content, ArtKit::image(m_style.titleKey), engine::Vec2(halfW(), halfH() + 108.29f), 1);
    ArtKit::place(m_content, ArtKit::image("rank_myrank"), engine::Vec2(halfW(), halfH() + 154.105f), 1);
    const RankInfo* ranks = RankInfo::GetInstance();
    // Read once here; a later start of the list does not refresh this line. Zone 3 and rank 12
    // give "[第3区] 第12名" with the zone, "第12名" without.
    std::string own = "第" + Utility::intToString(ranks->*m_style.ownRank) + "名";
    if (m_style.zoneInOwnRank) own = "[第" + Utility::intToString(ranks->m_zone) + "区] " + own;
    placeLeft(m_content, engine::LabelTTF::create(own, "Arial", 25), engine::Vec2(halfW() - 75, halfH() + 154.105f), 2);
    return true;
}

void RankPageLayer::onEnter() {
    // Registered without swallowing, so the scroll view can still receive the touches this page
    // watches. onExit must undo it, or the dispatcher would go on calling a page that has left the
    // stage.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, false);
    TabPage::onEnter();
}

void RankPageLayer::onExit() {
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    TabPage::onExit();
}

// Returned by value: callers walk their own copy, and a change to the cache needs a write to the
// RankInfo field itself.
RankList RankPageLayer::ranking() const { return RankInfo::GetInstance()->*m_style.list; }

void RankPageLayer::initCall() {
    if (m_popup) m_content->removeChild(m_popup, true);
    m_popup = nullptr;
    m_popupLikeLabel = nullptr;
    initCall2();
}

void RankPageLayer::initCall2() {
    removeList();
    creatList();
}

void RankPageLayer::removeList() {
    if (m_scrollView) m_content->removeChild(m_scrollView, true);
    // While this is null, touchEnded ignores every tap, which covers the wait for the next list.
    m_scrollView = nullptr;
    listRemoved();
}

void RankPageLayer::creatList() {
    schedule(schedule_selector(RankPageLayer::step1), 0.1f);
    schedule(schedule_selector(RankPageLayer::creatList2), 0.1f);
}

void RankPageLayer::step1(float) {
    HttpServerManager* server = Singleton<HttpServerManager>::GetInstance();
    if (!server->isLogin()) return;
    // Stops the timer before asking, so each start sends one request.
    unschedule(schedule_selector(RankPageLayer::step1));
    (server->*m_style.request)();
}

void RankPageLayer::creatList2(float) {
    const RankList entries = ranking();
    // Leaves the timer running, so the next tick looks again.
    if (entries.empty()) return;
    m_rowCount = static_cast<int>(entries.size());
    unschedule(schedule_selector(RankPageLayer::creatList2));

    engine::Layer* listContent = engine::Layer::create();
    int made = 0;
    for (int i = 1; i <= m_rowCount; ++i) {
        const auto entry = entries.find(i - 1);
        // Cache keys count from 0 and rows from 1. A missing or null entry makes no row, and made,
        // unlike i, does not advance.
        if (entry == entries.end() || !entry->second) continue;
        engine::Node* row = buildRow(i, *entry->second);
        // Rows are placed from the top down, as y grows upward. With 5 entries and a base of 224
        // the first row is at 110 * 4 + 224 - 16.66 = 647.34 and the last at 207.34.
        row->setPosition(static_cast<float>(halfW()),
                         static_cast<float>(kRowHeight * (m_rowCount - made - 1) + m_style.base) - 16.66f);
        listContent->addChild(row, 1, i);
        ++made;
    }
    addListFooter(listContent);

    // The list opens with its first place at the top of the view.
    const float contentHeight = static_cast<float>(kRowHeight * made + m_style.base);
    // The offset is view minus content: a view of 450 over a content of 774 gives -324, so the
    // content hangs below the view and the top edges meet. A content shorter than the view gives a
    // positive offset and also sits at the top.
    const float viewHeight = static_cast<float>(SCREEN_HIGH) - 350;
    build(listContent, engine::Size(static_cast<float>(SCREEN_WIDTH), contentHeight),
          engine::Size(static_cast<float>(SCREEN_WIDTH), viewHeight), engine::Vec2(0, 8.33f),
          engine::Vec2(0, viewHeight - contentHeight), engine::ScrollViewDirection::Vertical);
    // Replaces the position passed to the build call above.
    m_scrollView->setPosition(0, 40.817f);
    listBuilt();
}

// Medals go by the place in the list, even on a page whose numbers show the entry's own rank.
engine::Node* RankPageLayer::buildRow(int position, const RankStruct& entry) const {
    engine::Layer* row = engine::Layer::create();
    const engine::Vec2 numberAt(-165, 66.64f);
    engine::LabelAtlas* number = ArtKit::digits(Utility::intToString(m_style.numberIsRankId ? entry.rankId : position),
                                                "fuhuo_numtp", 34, 43, '0');
    if (number) number->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    ArtKit::place(row, number, numberAt, 2);
    if (position <= 3) {
        if (number) number->setVisible(false);
        ArtKit::place(row, ArtKit::image("rank_st_" + std::to_string(position)), numberAt, 2);
    }
    ArtKit::place(row, ArtKit::image("rank_line"), engine::Vec2(0, 14.994f), 2);

    const UserInfo* user = UserInfo::GetInstance();
    const bool own = entry.uid == user->userId;
    // The player's own row takes its hero and name from UserInfo, not from the cached entry. For
    // others, avatar 0 falls back to picture 1.
    const int avatar = own ? user->currentHero : (entry.rankAv == 0 ? 1 : entry.rankAv);
    ArtKit::place(row, ArtKit::image("honnor_av_" + std::to_string(avatar)), engine::Vec2(-82.5f, 66.64f), 2);
    ArtKit::place(row, ArtKit::image("rank_av_s"), engine::Vec2(-82.5f, 33.32f), 3);
    ArtKit::place(row, ArtKit::image("rank_xq_xing"), engine::Vec2(-105, 33.32f), 4);
    placeLeft(row, engine::LabelTTF::create(WXLogic::getGQW(entry.zan), "Arial", 22), engine::Vec2(-90, 33.32f), 4);
    placeLeft(row, engine::LabelTTF::create(own ? user->playerName : entry.rankName, "Arial", 25),
              engine::Vec2(-30, 91.63f), 2);
    engine::LabelAtlas* distance = ArtKit::digits(Utility::intToString(entry.rankCont), "rank_num", 22, 29, '0');
    // Anchored at the right edge, so the digits end at the same point before the unit picture
    // whatever their number.
    if (distance) distance->setAnchorPoint(engine::Vec2(1, 0.5f));
    ArtKit::place(row, distance, engine::Vec2(172.5f, 41.65f), 2);
    ArtKit::place(row, ArtKit::image("rank_m"), engine::Vec2(187.5f, 33.32f), 2);
    engine::Sprite* highlight = ArtKit::image("rank_bg_1");
    highlight->setVisible(own);
    ArtKit::place(row, highlight, engine::Vec2(0, 66.64f), 1);
    return row;
}

void RankPageLayer::build(engine::Node* listContent, const engine::Size& contentSize, const engine::Size& viewSize,
                          const engine::Vec2& position, const engine::Vec2& offset,
                          engine::ScrollViewDirection direction) {
    m_scrollView = engine::ScrollView::create(viewSize);
    // Container and size are in place before the offset, which moves the container without
    // animation.
    m_scrollView->setContainer(listContent);
    m_scrollView->setContentSize(contentSize);
    m_scrollView->setPosition(position);
    m_scrollView->setAnchorPoint(engine::Vec2(0, 0));
    m_scrollView->setContentOffset(offset, false);
    m_scrollView->setTouchEnabled(true);
    m_scrollView->setDelegate(this);
    m_scrollView->setDirection(direction);
    m_content->addChild(m_scrollView, 13);
}

// Climbs from the bottom row until a row's top edge reaches y. With a base of 224, 5 rows and y
// 500, the tops are 334, 444 and 554, so the third step gives 5 - 3 + 1 = row 3. Any y under the
// base also gives the bottom row, so the caller has to sort out the footer first.
int RankPageLayer::getCellId(float y) const {
    int top = m_style.base;
    for (int i = 1; i <= m_rowCount; ++i) {
        top += kRowHeight;
        if (static_cast<float>(top) >= y) return m_rowCount - i + 1;
    }
    return 0;
}

bool RankPageLayer::touchBegan(engine::Touch* touch) {
    m_moved = false;
    m_touchStart = touch->getLocation();
    // Claims every touch wherever it lands, since the later calls are needed to tell a tap from a
    // drag; the place is checked on release.
    return true;
}

// Only the last move counts, and only one right or up makes a drag.
void RankPageLayer::touchMoved(engine::Touch* touch) {
    // A last offset of (-40, -30) still ends as a tap, while (0, 2) does not.
    const engine::Vec2 d = touch->getLocation() - m_touchStart;
    m_moved = !(d.x <= 1 && d.y <= 1);
}

void RankPageLayer::touchEnded(engine::Touch* touch) {
    if (m_moved || !m_scrollView) return;
    // Rows of a hidden page, or scrolled out of the list's window, are not shown, so not tapped.
    const engine::Vec2 at = touch->getLocation();
    if (!isVisibleWithAncestors() || !m_scrollView->windowContainsWorldPoint(at)) return;
    // Converting into the content's own space takes the scroll offset into account.
    const float y = m_scrollView->getContainer()->convertToNodeSpace(at).y;
    if (m_style.base > 0 && y <= static_cast<float>(m_style.base)) return;
    // Above the top row the number is 0, which createXQLayer looks up as key -1 and so opens
    // nothing.
    createXQLayer(getCellId(y));
}
