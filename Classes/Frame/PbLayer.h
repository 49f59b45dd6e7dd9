#pragma once
#include "SceneID.h"
#include "engine/base/Geometry.h"
#include "engine/base/Selectors.h"

class BaseLayer;
class scrollViewLayer;
namespace engine {
class Dictionary;
class Node;
}  // namespace engine

// Page builders the screens call from their set-up: the chrome of the meta-game pages, the
// line-up strip and its highlight, and two shiny-button effects.
class PbLayer {
public:
    // The screen layer the next createBg decorates.
    static void setBaseLayer(BaseLayer* layer) { m_BaseLayer = layer; }
    // Background, sliding title of the scene, home button, coin and gem counters with plus buttons.
    static void createBg(SceneID id);
    static void createBtnS(engine::Node* parent, const engine::Vec2& point);
    static void createBtnSS(engine::Node* parent, const engine::Vec2& point);
    // The strip of the line-up's heroes under the top bar, higher when raised; taps reach the
    // target as point dictionaries. Returns the strip's scroll view (owned by the parent).
    static scrollViewLayer* createChuzhanList(engine::Node* parent, bool raised, engine::Ref* target,
                                              engine::SEL_CallFuncO selector);
    // The same strip, always seven cells, in the battle's revive box at `point`.
    static void createChuzhanList_fuhuo(engine::Node* parent, const engine::Vec2& point, engine::Ref* target,
                                        engine::SEL_CallFuncO selector);
    // Shows the highlight of that line-up position of the latest strip and hides the others.
    static void chuzhanListSelected(int position);

    static BaseLayer* m_BaseLayer;                     // not retained
    static engine::Dictionary* m_chuzhanListSelected;  // position text -> highlight sprite; retained

private:
    struct StripLayout;
    static scrollViewLayer* buildStrip(engine::Node* parent, const StripLayout& layout, engine::Ref* target,
                                       engine::SEL_CallFuncO selector);
};
