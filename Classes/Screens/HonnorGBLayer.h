#pragma once
// The coin-honor page: the honors of the lifetime-coins list, one row each in the honor page's
// design (the coin target, the award pet, the state), with the claimed and total counts above
// the list. Built as a class only: no screen creates it. A claim always grants the entry's
// award as a pet, books it with its flag in one save and rebuilds the list, which opens at its
// top.
#include "PageHolder.h"
#include "engine/scene/Layer.h"

namespace engine {
class LabelAtlas;
}  // namespace engine
class scrollViewLayer;

class HonnorGBLayer : public engine::Layer {
public:
    static HonnorGBLayer* create();
    bool init() override;

    void initCall();
    void creatList();
    // The claim button, tagged with its entry.
    void getAward(engine::Ref* button);

    scrollViewLayer* list() const { return m_holder.part(); }
    engine::LabelAtlas* claimedLabel() const { return m_claimedLabel; }
    engine::LabelAtlas* totalLabel() const { return m_totalLabel; }

private:
    PageHolder<scrollViewLayer> m_holder;
    engine::LabelAtlas* m_claimedLabel = nullptr;
    engine::LabelAtlas* m_totalLabel = nullptr;
};
