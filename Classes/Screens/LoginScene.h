#pragma once
// Scene 12, the account login screen: its layer on the scene base. Nothing enters it.
#include "LoginLayer.h"
#include "ScreenScene.h"

class LoginScene : public ScreenScene<LoginLayer> {
public:
    static LoginScene* create() { return engine::createObject<LoginScene>(); }
    LoginLayer* layer() const { return m_layer; }
};
