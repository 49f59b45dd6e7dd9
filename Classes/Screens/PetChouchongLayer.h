#pragma once
// The pet hub's draw tab: a pet drawn for coins or gems, shown by an egg reveal in an overlay.
#include "TabbedPages.h"

class PetChouchongLayer : public TabPage {
public:
    static PetChouchongLayer* create();
    bool init() override;
    // The idle eggs built again.
    void initCall() override;
    // Closes the result overlay, if one is open.
    void cleanMLayer(engine::Ref* sender);
};
