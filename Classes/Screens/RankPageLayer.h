#pragma once
// A ranking page of the honor screen (zone, global, friend: one design, told apart by its
// RankPageStyle): a title, the player's own rank, and once started (initCall) a scrolling list
// of the page's ranking from the rank cache, first place at the top, with medals for the first
// three and the player's own row highlighted. A tap on a shown row opens its detail popup, from
// which the player likes that player (once a day each, 20 likes a day) or asks to add them as a
// friend. While the cache holds no entries the page waits, polling every 0.1 s.
//
// Only a tap counts: a touch that last moved more than 1 point right or up is a drag. A tap
// opens a popup only on the page that shows, inside the list's window, on a row, when the honor
// screen's page number is the page's own and no popup is open; the popup switches the honor
// screen's touch off until it closes.
#include <string>

#include "RankInfo.h"
#include "TabbedPages.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
class LabelTTF;
class Menu;
}  // namespace engine
class DataManager;
class HttpServerManager;

struct RankPageStyle {
    const char* titleKey;
    const char* distanceCaption;  // the popup's caption of the distance
    int pageNumber;               // the honor screen's page number that lets the popup open
    int base;                     // list height under the bottom row; taps there open nothing
    bool numberIsRankId;          // rows from the fourth show the entry's rank, else their place
    bool zoneInOwnRank;           // the own-rank line starts with the player's zone
    int RankInfo::*ownRank;
    RankList RankInfo::*list;
    void (HttpServerManager::*request)();
    bool (DataManager::*save)();
};

class RankPageLayer : public TabPage, public engine::ScrollViewDelegate {
public:
    static constexpr int kRowHeight = 110;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // Closes the popup and throws the list away, then waits for the ranking and lists it.
    void initCall() override;
    // The same, leaving an open popup.
    void initCall2();
    void creatList();
    // Asks the game server for the page's ranking, once per start.
    void step1(float);
    // Builds the list once the cache holds the page's ranking.
    void creatList2(float);
    // The row number (1 the top row) of a point's height in the list, 0 above the top row.
    int getCellId(float y) const;
    void createXQLayer(int row);
    void closeXQLayer(engine::Ref*);
    // The like button, tagged with the popup player's uid.
    void zan(engine::Ref* button);
    // The add button, tagged with the popup player's uuid.
    void addF(engine::Ref* button);

    engine::ScrollView* list() const { return m_scrollView; }
    engine::Layer* popup() const { return m_popup; }
    engine::LabelTTF* popupLikeLabel() const { return m_popupLikeLabel; }
    const RankPageStyle& style() const { return m_style; }

protected:
    explicit RankPageLayer(const RankPageStyle& style) : m_style(style) {}

    // What the friend page adds: whether list taps may open a popup now, the rows under the
    // list, the popup's delete button, and the switches around an open popup.
    virtual bool listTapsAllowed() const { return true; }
    virtual void addListFooter(engine::Node*) {}
    virtual void listBuilt() {}
    virtual void listRemoved() {}
    virtual void addPopupButtons(engine::Menu*, const RankStruct&, bool) {}
    virtual void popupOpened() {}
    virtual void popupClosed() {}

    engine::Layer* content() const { return m_content; }

private:
    RankList ranking() const;
    engine::Node* buildRow(int position, const RankStruct& entry) const;
    void build(engine::Node* listContent, const engine::Size& contentSize, const engine::Size& viewSize,
               const engine::Vec2& position, const engine::Vec2& offset, engine::ScrollViewDirection direction);
    void buildPopup(const RankStruct& entry);
    void removeList();
    // The honor screen's touch, when the page is on it.
    void switchHonorTouch(bool on) const;

    RankPageStyle m_style;
    engine::ScrollView* m_scrollView = nullptr;
    engine::Layer* m_content = nullptr;
    bool m_moved = false;
    engine::Vec2 m_touchStart;
    int m_rowCount = 0;
    engine::Layer* m_popup = nullptr;
    engine::LabelTTF* m_popupLikeLabel = nullptr;
};
