#pragma once
// The holder of the part of a page that its rebuilds replace (a list, a menu): a plain layer
// the page adds at z 1 when it is made. Each part shown takes the last one's place, which is
// removed with clean-up, so its schedules and actions end with it. The holder is a child of
// the page and the part a child of the holder: both live while the page does.
#include "engine/scene/Layer.h"

template <class Part>
class PageHolder {
public:
    // Makes the holder and adds it to the page at z 1.
    void attach(engine::Node* page) {
        m_layer = engine::Layer::create();
        page->addChild(m_layer, 1);
    }
    // Removes the part shown, if any.
    void clear() {
        if (m_part) m_layer->removeChild(m_part, true);
        m_part = nullptr;
    }
    // Shows the part in the holder at z, in place of the last one.
    void show(Part* part, int z) {
        clear();
        m_part = part;
        m_layer->addChild(part, z);
    }
    // The part shown; null before the first and after clear().
    Part* part() const { return m_part; }
    engine::Layer* layer() const { return m_layer; }

private:
    engine::Layer* m_layer = nullptr;
    Part* m_part = nullptr;
};
