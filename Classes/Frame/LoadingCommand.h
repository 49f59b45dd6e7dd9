#pragma once
// The busy overlay: "m_loading_on" shows a box with a spinner and a message over the current
// scene; "m_loading_off" clears the scene's whole alert layer (open alert boxes too), while
// removeOverlays takes away only the busy overlays and leaves the boxes.
#include <optional>
#include <string>

#include "BaseCommand.h"

class LoadingCommand_Callback : public engine::Ref {
public:
    explicit LoadingCommand_Callback(std::string msg) : m_msg(std::move(msg)) {}
    std::string getMsg() const { return m_msg; }

private:
    std::string m_msg;
};

class LoadingCommand : public BaseCommand {
public:
    static LoadingCommand* create();
    virtual bool init() { return true; }

    void addOB();
    void delOB();
    void postOB_ON(const std::string& msg);
    void postOB_OFF();
    static void removeOverlays();
    // The message of the busy overlay put up last on the current scene; none when none is up.
    static std::optional<std::string> shownMessage();

    void callback_on(engine::Ref* object);
    void callback_off(engine::Ref* object);
};
