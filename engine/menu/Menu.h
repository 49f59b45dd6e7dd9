#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

class Array;
class MenuItem;

// Handler priority of menus: ahead of layers at 0 and 1.
constexpr int kMenuHandlerPriority = -128;

// A layer of menu items that takes single touches at kMenuHandlerPriority and swallows those
// it claims. It claims a touch only while touch is on, the menu is enabled, it and every
// ancestor are visible, and the touch lands on an enabled, visible item; it then tracks the
// item under the finger and activates the one it is lifted on. Items scrolled out of a scroll
// view's window cannot be pressed.
class Menu : public Layer {
public:
    static Menu* create();
    // Items end at the first null.
    static Menu* create(MenuItem* item, ...);
    static Menu* createWithItems(std::initializer_list<MenuItem*> items);
    static Menu* createWithArray(Array* items);

    void registerWithTouchDispatcher() override;
    void setHandlerPriority(int priority) { setTouchPriority(priority); }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void onExit() override;

    MenuItem* itemForTouch(Touch* touch) const;

    // Lays the items out in a column or row with the given padding, centred on the menu.
    void alignItemsVertically(float padding = 5);
    void alignItemsHorizontally(float padding = 5);

protected:
    Menu() = default;
    bool initWithItems(const std::vector<MenuItem*>& items);

private:
    bool enabled_ = true;
    bool tracking_ = false;
    uint64_t trackedSerial_ = 0;
    RefPtr<MenuItem> selectedItem_;
};

}  // namespace engine
