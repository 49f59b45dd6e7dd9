#pragma once
// The modal message box: a title, a message and its buttons, centred on the window and
// opened with a short bounce. Built once by CreateMsgBox; every closing button removes it
// from the current scene's alert layer at once.
#include <string>

#include "AlertType.h"
#include "engine/base/Selectors.h"
#include "engine/scene/Node.h"

namespace engine {
class Menu;
class MenuItem;
}

class AlertLayer : public engine::Node {
public:
    static AlertLayer* create();
    bool init() override;

    // A second call on a built box does nothing.
    void CreateMsgBox(std::string title, std::string message, engine::Ref* target,
                      engine::SEL_MenuHandler selector, bool onlyOneBtn, AlertType type);
    void showAni();
    void hideAni() {}

    // OK: closes the box, then calls the target's selector with the pressed button.
    void MsgBox_OK(engine::Ref* sender);
    // Close: the box goes, the target is not called.
    void MsgBox_Cancel(engine::Ref* sender);
    void setMenuP(float);

private:
    void close();
    engine::MenuItem* button(const char* imageKey, engine::SEL_MenuHandler handler, const engine::Vec2& position);

    engine::Menu* m_buttonMenu = nullptr;
    engine::Ref* m_target = nullptr;
    engine::SEL_MenuHandler m_selector = nullptr;
    bool m_open = false;
};
