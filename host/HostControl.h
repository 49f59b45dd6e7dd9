#pragma once
#include <string>

#include "engine/base/Geometry.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/support/NodeQuery.h"

namespace host {

// What scripted input can do to the running program, as the platform would.
class HostControl {
public:
    virtual ~HostControl() = default;
    // A touch in design points.
    virtual void touch(engine::TouchDispatcher::Phase phase, const engine::Vec2& point) = 0;
    // A tap at the centre of the nth shown node the query finds on the running scene; false,
    // with `why`, when there is none.
    virtual bool tapNode(const engine::NodeQuery& query, int nth, std::string& why) = 0;
    virtual void back() = 0;
    virtual void background() = 0;
    virtual void foreground() = 0;
    // The GL context is lost and made again.
    virtual void glReset() = 0;
    // The player's answer to the purchase the game's Java side is waiting on.
    virtual void answerPayment(bool paid) {}
    // The item id of the purchase the Java side waits on; empty when none is open.
    virtual std::string pendingPayment() { return ""; }
    // The payment service's paid answer for an item, whether a purchase of it is open or not
    // (a repeated or unasked-for answer); the share service's answer that a share was sent.
    virtual void reportPaid(const std::string& itemId) {}
    virtual void answerShare() {}
    // Keyboard input for whatever holds the keyboard: typed text ("\n" for Return), Backspace.
    virtual void typeText(const std::string& utf8) {}
    virtual void deleteBackward() {}
};

}  // namespace host
