#include "PetWeiyangLayer.h"

PetWeiyangLayer* PetWeiyangLayer::create() { return engine::createObject<PetWeiyangLayer>(); }

bool PetWeiyangLayer::init() { return TabPage::init(); }

void PetWeiyangLayer::initCall() {}
