#pragma once
// Scene 5, the hall: the hall's layer on the scene base.
#include "FirstLayer.h"
#include "ScreenScene.h"

class FirstScene : public ScreenScene<FirstLayer> {
public:
    static FirstScene* create() { return engine::createObject<FirstScene>(); }
    FirstLayer* layer() const { return m_layer; }
};
