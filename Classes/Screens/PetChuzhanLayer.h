#pragma once
// The pet hub's pet-slot tab: a hero's two pet slots under the line-up strip.
#include "TabbedPages.h"

class PetChuzhanLayer : public TabPage {
public:
    static PetChuzhanLayer* create();
    bool init() override;
    void initCall() override;
};
