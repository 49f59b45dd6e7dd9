#pragma once
// The pet hub's fusion tab: five pets of one element into its king pet, five king pets into the boss pet.
#include "TabbedPages.h"

class PetHechengLayer : public TabPage {
public:
    static PetHechengLayer* create();
    bool init() override;
    void initCall() override;
};
