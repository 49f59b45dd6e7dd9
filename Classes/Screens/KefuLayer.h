#pragma once
// The customer-service page: backgrounds and seven text lines, filled from the customer-service
// texts of the game server's login reply, with built-in contact lines in place of the first
// three when the server sent none. The first three lines, the bottom plate and the feedback
// caption are hidden, so the page shows its backgrounds and lines 4 to 7. Built as a class
// only: no screen creates it. initCall() adds the rating button, hidden.
#include <string>

#include "PageHolder.h"
#include "engine/scene/Layer.h"

namespace engine {
class LabelTTF;
class Menu;
}  // namespace engine

class KefuLayer : public engine::Layer {
public:
    static constexpr int kLines = 7;

    static KefuLayer* create();
    bool init() override;

    void initCall();
    void btnCallBack(engine::Ref*) {}

    // Line k, 1 to 7.
    engine::LabelTTF* line(int k) const { return k >= 1 && k <= kLines ? m_lines[k - 1] : nullptr; }
    engine::Menu* rateMenu() const { return m_holder.part(); }

private:
    PageHolder<engine::Menu> m_holder;  // holds the rating menu
    engine::LabelTTF* m_lines[kLines] = {};
};
