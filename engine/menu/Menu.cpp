/*
 * Follows one touch at a time over a set of items, highlights the one under it and activates the
 * one it ends on. touchBegan records the item and the touch's serial; the later handlers do
 * nothing unless tracking_ is set. Ending, cancelling and leaving the scene all clear that state.
 * The align methods place children around the menu's origin, which initWithItems puts at the
 * window's centre.
 */
#include "engine/menu/Menu.h"

#include <cstdarg>

#include "engine/base/Array.h"
#include "engine/base/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/menu/MenuItem.h"
#include "engine/widgets/ScrollView.h"

namespace engine {

Menu* Menu::create() { return createWithItems({}); }

Menu* Menu::create(MenuItem* item, ...) {
    std::vector<MenuItem*> items;
    va_list args;
    va_start(args, item);
    for (MenuItem* next = item; next; next = va_arg(args, MenuItem*)) items.push_back(next);
    va_end(args);
    auto* menu = new Menu();
    menu->initWithItems(items);
    menu->autorelease();
    return menu;
}

Menu* Menu::createWithItems(std::initializer_list<MenuItem*> items) {
    auto* menu = new Menu();
    menu->initWithItems(std::vector<MenuItem*>(items));
    menu->autorelease();
    return menu;
}

Menu* Menu::createWithArray(Array* items) {
    std::vector<MenuItem*> list;
    // A null array gives an empty menu, and objects that are not menu items are skipped.
    if (items)
        for (Ref* object : *items)
            if (auto* item = dynamic_cast<MenuItem*>(object)) list.push_back(item);
    auto* menu = new Menu();
    menu->initWithItems(list);
    menu->autorelease();
    return menu;
}

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
    Layer::init();
    setTouchMode(TouchMode::OneByOne);
    // registerWithTouchDispatcher reads this priority, so it is set before touch is enabled.
    setTouchPriority(kMenuHandlerPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    const Size win = Director::getInstance()->getWinSize();
    setPosition(Vec2(win.width / 2, win.height / 2));
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]) addChild(items[i], static_cast<int>(i));
    return true;
}

void Menu::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
    const auto& children = getChildren();
    // The item drawn on top wins.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(touch->getLocation()))
            return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
    // A press whose lift never reached this menu would leave it deaf for good.
    if (tracking_ && !Director::getInstance()->getTouchDispatcher()->holds(this, trackedSerial_))
        touchCancelled(nullptr);
    // A second finger is refused while one is tracked, and returning false leaves it to other
    // handlers.
    if (tracking_ || !enabled_ || !isVisibleWithAncestors()) return false;
    if (!ScrollView::isVisibleThroughScrollViews(this, touch->getLocation())) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    selectedItem_ = item;
    tracking_ = true;
    trackedSerial_ = touch->getSerial();
    item->selected();
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (!tracking_) return;
    MenuItem* item = itemForTouch(touch);
    if (item == selectedItem_.get()) return;
    if (selectedItem_) selectedItem_->unselected();
    // Off the items this becomes null while tracking_ stays true, so sliding back onto an item
    // selects it again and lifting outside activates nothing.
    selectedItem_ = item;
    if (item) item->selected();
}

void Menu::touchEnded(Touch* touch) {
    if (!tracking_) return;
    tracking_ = false;
    // The local reference keeps the item alive through activate, and the state is cleared first so
    // that a callback which takes the menu off the scene finds nothing to cancel.
    RefPtr<MenuItem> item = selectedItem_;
    selectedItem_ = RefPtr<MenuItem>();
    if (item) {
        item->unselected();
        item->activate();
    }
}

// The touch is not read, so callers without one pass null.
void Menu::touchCancelled(Touch* touch) {
    if (!tracking_) return;
    tracking_ = false;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = RefPtr<MenuItem>();
}

void Menu::onExit() {
    touchCancelled(nullptr);
    Layer::onExit();
}

void Menu::alignItemsVertically(float padding) {
    // Starting at minus the padding leaves gaps only between items. Heights 40 and 20 with padding
    // 5 total 65: the centres land at 12.5 and -22.5.
    float height = -padding;
    for (const auto& child : getChildren()) height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2;
    for (const auto& child : getChildren()) {
        const float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(Vec2(0, y - h / 2));
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    float width = -padding;
    for (const auto& child : getChildren()) width += child->getContentSize().width * child->getScaleX() + padding;
    // Widths 100 and 50 with padding 10 total 160, so x starts at -80 and the centres land at -30
    // and 55.
    float x = -width / 2;
    for (const auto& child : getChildren()) {
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(Vec2(x + w / 2, 0));
        x += w + padding;
    }
}

}  // namespace engine
