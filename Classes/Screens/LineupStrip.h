#pragma once
// The line-up strip of a screen (the hero list, the upgrade screen, the pet-slot tab) and the
// purchase of the next line-up position from it. One piece for every screen: what differs
// between them is given as rules and as the owner's answers. The owner layer keeps the
// members the strip calls back through (its tap handler, the prompt's OK, the purchase's
// completion) and forwards them here.
//
// A tap counts only inside the strip's shown window and at or above the screen's threshold;
// it is mapped to a cell from its place in the strip's content. A cell above the open
// positions offers the next position; an empty open cell and a filled cell are the owner's.
// The prompt buys what it showed: the position and price it named. While it or a purchase is
// open, no second prompt opens, and no position beyond the strip's cells or beyond 7 is sold.
// The gems are spent through the frame's one gem purchase (GemSpend), without a time-out.
#include <string>

#include "SceneID.h"
#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"

class AlertLayer;
class scrollViewLayer;
namespace engine {
class Layer;
class Node;
}  // namespace engine

// The differences between the screens that show the strip.
struct LineupStripRules {
    SceneID scene;        // the screen's scene: its gem counter follows a purchase
    bool raised;          // the strip's higher place, right under the top bar
    int lowestTapY;       // taps below this height are not the strip's
    std::string wording;  // the prompt's text after "花费" and the price
    bool promptPopOne;    // the prompt is not shown while another box or overlay is open
    bool testsNetwork;    // the purchase first asks the facade whether the network is there

    // The rules of the hero list (9), the upgrade screen (8) and the pet hub's slot tab (6).
    static LineupStripRules of(SceneID screen);
};

// The owner layer's members the strip calls through: its point callback, the prompt's OK and
// the purchase's completion. Each forwards to the strip (tap, buy, complete).
struct LineupStripHandlers {
    engine::SEL_CallFuncO tap;
    engine::SEL_MenuHandler buy;
    engine::SEL_SCHEDULE complete;
};

// The screen's own part.
class LineupStripOwner {
public:
    virtual ~LineupStripOwner() = default;
    // Whether the strip takes taps now (the pet hub: only while its slot tab shows).
    virtual bool lineupTakesTaps() const { return true; }
    // The prompt has been shown (the hero list turns its touch off under it).
    virtual void lineupPromptShown() {}
    // A tap on an open position that holds no hero.
    virtual void lineupEmptySlotTapped(int) {}
    // A tap on position `slot`, holding `hero`.
    virtual void lineupFilledSlotTapped(int /*slot*/, int /*hero*/) {}
    // The position is bought and saved: the screen rebuilds what shows it.
    virtual void lineupPositionBought() = 0;
};

class LineupStrip {
public:
    // The layer is the screen (or the screen's page) the strip is on and the target of the
    // handlers.
    LineupStrip(engine::Layer* layer, LineupStripOwner* owner, SceneID screen, LineupStripHandlers handlers);
    ~LineupStrip();
    LineupStrip(const LineupStrip&) = delete;
    LineupStrip& operator=(const LineupStrip&) = delete;

    // Builds the strip in the holder (a new one on every call; the last is the one tapped).
    void build(engine::Node* holder);
    // Builds it afresh in a holder of its own on the layer at z, replacing the last one, with
    // position `selected` highlighted.
    void rebuild(int z, int selected);
    // The tap handler's body: the strip's point dictionary.
    void tap(engine::Ref* point);
    // The prompt's OK: checks and starts the purchase of the offered position.
    void buy();
    // The purchase's completion, once the gems are spent: the position is added and saved with
    // them, the screen's gem counter follows, and the owner rebuilds while it is on stage. A
    // purchase completes even when its screen was left during the wait.
    void complete();

    // The price of the next position, by the positions open now.
    static int price(int openPositions);
    // The cell (1 to the strip's cells) under a point of the strip's callback, or 0.
    int cellAt(int x, int y) const;
    bool promptOpen() const;
    bool purchaseRunning() const { return m_buying; }
    const LineupStripRules& rules() const { return m_rules; }
    // The latest strip's scroll view (null before the first build).
    scrollViewLayer* view() const { return m_view.get(); }

private:
    struct Offer {
        int position = 0;
        int price = 0;
    };
    void offerPosition();

    engine::Layer* m_layer;
    LineupStripOwner* m_owner;
    LineupStripRules m_rules;
    LineupStripHandlers m_handlers;
    engine::Layer* m_holder = nullptr;  // the last rebuild()'s, a child of the layer
    engine::RefPtr<scrollViewLayer> m_view;
    int m_cells = 0;
    engine::RefPtr<AlertLayer> m_prompt;
    Offer m_offer;
    bool m_buying = false;
};
