#include "PetHechengLayer.h"

PetHechengLayer* PetHechengLayer::create() { return engine::createObject<PetHechengLayer>(); }

bool PetHechengLayer::init() { return TabPage::init(); }

void PetHechengLayer::initCall() {}
