#pragma once
// The modal message box of every screen and of the battle: a title, a message and its
// buttons, centred on the window and opened with a short bounce. The typed kinds add a
// purchase offer (coins, gems, a shockwave, a heal potion) that the box carries out itself, or
// the friend-ID field. Built once by CreateMsgBox; every closing button removes it from the
// current scene's alert layer at once, and the close buttons give touch back to the screen.
#include <string>

#include "AlertType.h"
#include "engine/base/Selectors.h"
#include "engine/scene/Node.h"
#include "engine/widgets/TextFieldTTF.h"

namespace engine {
class Menu;
class MenuItem;
class Sprite;
}  // namespace engine

class AlertLayer : public engine::Node, public engine::TextFieldDelegate {
public:
    static AlertLayer* create();
    bool init() override;

    // A second call on a built box does nothing.
    void CreateMsgBox(std::string title, std::string message, engine::Ref* target, engine::SEL_MenuHandler selector,
                      bool onlyOneBtn, AlertType type);
    void showAni();
    void hideAni() {}

    // OK: closes the box, then calls the target's selector with the pressed button.
    void MsgBox_OK(engine::Ref* sender);
    // Close: the box goes and the screen under it gets its touch back; the target is not called.
    void MsgBox_Cancel(engine::Ref* sender);
    // Close of the battle's item boxes.
    void MsgBox_Cancel1(engine::Ref* sender);
    // Adds the player whose uuid is the pressed button's tag; closes as the close button does,
    // without calling the target.
    void addFriend(engine::Ref* sender);
    // Hands the keyboard to the ID field and starts its text afresh.
    void inputID(engine::Ref* sender);
    void goToBuyGB(engine::Ref* sender);
    void goToBuyMB(engine::Ref* sender);
    void goToBuyCHONGFENG(engine::Ref* sender);
    void goToBuyBUxue(engine::Ref* sender);

    void setMenuP(float);

    bool onTextFieldAttachWithIME(engine::TextFieldTTF*) override { return false; }
    bool onTextFieldDetachWithIME(engine::TextFieldTTF*) override { return false; }
    bool onTextFieldInsertText(engine::TextFieldTTF* sender, const char* text, std::size_t length) override;

    bool isOpen() const { return m_open; }
    // What the box was built with, for reports.
    AlertType getType() const { return m_type; }
    const std::string& getTitle() const { return m_title; }
    const std::string& getMessage() const { return m_message; }
    engine::Menu* getButtonMenu() const { return m_buttonMenu; }
    engine::TextFieldTTF* getTextField() const { return m_textField; }

private:
    void buildCoinOffer();
    void buildItemOffer(AlertType type);
    void buildFriendInput(engine::Sprite* background);
    void addPlayerRow(int row, int uuid, int avatar, const std::string& name);
    void buildButtons(bool plain, bool callback, bool onlyOneBtn, AlertType type);
    engine::MenuItem* button(engine::Menu* menu, const char* imageKey, engine::SEL_MenuHandler handler,
                             const engine::Vec2& position);
    // Clears the open flag and the content.
    void clear();
    // Takes the box off the current scene's alert layer.
    void leaveAlertLayer();
    void close();
    // The screens under a box whose touch was turned off when it was posted.
    void giveTouchBack();
    void buyItem(int32_t& count);

    engine::Menu* m_buttonMenu = nullptr;
    engine::Menu* m_inputMenu = nullptr;
    engine::Ref* m_target = nullptr;
    engine::SEL_MenuHandler m_selector = nullptr;
    bool m_open = false;
    AlertType m_type = kAlertPlain;
    std::string m_title;
    std::string m_message;
    engine::TextFieldTTF* m_textField = nullptr;
    std::string m_typed;
};
