#pragma once
// The pet hub's feed-and-sell tab: the owned pets in a list, fed or sold for coins.
// The hub's touch switch and the alert box's close handling set listTouchOn and the list's touch.
#include "TabbedPages.h"

namespace engine {
class ScrollView;
}

class PetWeiyangLayer : public TabPage {
public:
    static PetWeiyangLayer* create();
    bool init() override;
    void initCall() override;

    // The list; null before its first build.
    engine::ScrollView* petList = nullptr;
    // The tab takes taps.
    bool listTouchOn = true;
};
