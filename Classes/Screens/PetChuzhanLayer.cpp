#include "PetChuzhanLayer.h"

PetChuzhanLayer* PetChuzhanLayer::create() { return engine::createObject<PetChuzhanLayer>(); }

bool PetChuzhanLayer::init() { return TabPage::init(); }

void PetChuzhanLayer::initCall() {}
