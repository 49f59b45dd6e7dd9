#include "PetChouchongLayer.h"

PetChouchongLayer* PetChouchongLayer::create() { return engine::createObject<PetChouchongLayer>(); }

bool PetChouchongLayer::init() { return TabPage::init(); }

void PetChouchongLayer::initCall() {}

void PetChouchongLayer::cleanMLayer(engine::Ref*) {}
