#pragma once
// The account login screen (scene 12, which nothing enters): account and password boxes, login,
// register and quick-login buttons, and a registration popup with its own three boxes. What the
// player typed goes to the game-server facade; missing or mismatched input gets a box instead.
// The back key does nothing here.
#include <string>

#include "BaseLayer.h"
#include "engine/widgets/EditBox.h"

class LoginLayer : public BaseLayer, public engine::EditBoxDelegate {
public:
    static LoginLayer* create();
    bool init() override;

    void loginCallback(engine::Ref* sender);
    // Opens the popup and turns the two login boxes' touch off.
    void regCallback(engine::Ref* sender);
    void openRegLayer();
    void closeRegLayer(engine::Ref* sender = nullptr);
    void gotoRgeCallback(engine::Ref* sender);
    void fastLoginCallback(engine::Ref* sender);

    // Keeps the text of the box by its tag: 1 account, 2 password, 11 to 13 the popup's.
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;

    engine::Layer* regLayer() const { return m_regLayer; }
    engine::EditBox* accountBox() const { return m_accountBox; }
    engine::EditBox* passwordBox() const { return m_passwordBox; }

private:
    // A box of the form at the point on the parent; null when its background is missing.
    engine::EditBox* addBox(engine::Node* parent, const engine::Size& size, const engine::Vec2& at, int tag,
                            bool password);
    void setLoginBoxesTouch(bool on);
    static void tell(const char* message);
    static void showBusy();

    engine::Layer* m_regLayer = nullptr;
    std::string m_account;
    std::string m_password;
    std::string m_newAccount;
    std::string m_newPassword;
    std::string m_passwordAgain;
    engine::EditBox* m_accountBox = nullptr;
    engine::EditBox* m_passwordBox = nullptr;
};
