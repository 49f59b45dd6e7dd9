#pragma once
// "m_alert": builds an alert box and puts it on the current scene's alert layer. A box whose
// popOne is set (always so for a kind other than plain) is dropped while that layer holds
// anything, the busy overlay included.
#include <string>

#include "AlertType.h"
#include "BaseCommand.h"

class AlertCommand_Callback : public engine::Ref {
public:
    AlertCommand_Callback(std::string title, std::string msg, engine::Ref* target, engine::SEL_MenuHandler selector,
                          bool popOne, bool onlyOneBtn, AlertType alertType)
        : m_title(std::move(title)),
          m_msg(std::move(msg)),
          m_target(target),
          m_selector(selector),
          m_popOne(popOne),
          m_onlyOneBtn(onlyOneBtn),
          m_alertType(alertType) {}

    std::string getTitle() const { return m_title; }
    std::string getMsg() const { return m_msg; }
    engine::Ref* getTarget() const { return m_target; }
    engine::SEL_MenuHandler getSelector() const { return m_selector; }
    bool getPopOne() const { return m_popOne; }
    bool getOnlyOneBtn() const { return m_onlyOneBtn; }
    AlertType getAlertType() const { return m_alertType; }

private:
    std::string m_title;
    std::string m_msg;
    engine::Ref* m_target;
    engine::SEL_MenuHandler m_selector;
    bool m_popOne;
    bool m_onlyOneBtn;
    AlertType m_alertType;
};

class AlertCommand : public BaseCommand {
public:
    static AlertCommand* create();
    virtual bool init() { return true; }

    void addOB();
    void delOB();
    // A kind other than plain always pops one.
    void postOB(const std::string& title, const std::string& msg, engine::Ref* target, engine::SEL_MenuHandler selector,
                bool popOne, bool onlyOneBtn, AlertType alertType);

    void callback(engine::Ref* object);
};
