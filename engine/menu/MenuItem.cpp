/*
 * Holds a callback and fires it when the item is activated, either at once or after a short scale
 * bounce. With the bounce on, activate only records the starting scale and schedules updates;
 * update moves the scale to its peak and back and calls the target at the end. The sprite variant
 * shows one of up to three child images, chosen again after a change of press, enabled state or
 * image. The image variant only builds those sprites from file names.
 */
#include "engine/menu/MenuItem.h"

#include "engine/sprite/Sprite.h"

namespace engine {

namespace {

// Pressed and released scales of the bounce; absolute, whatever scale the item was drawn at.
constexpr float kPressedScale = 0.8f;
constexpr float kReleasedScale = 1.0f;

}  // namespace

MenuItem* MenuItem::create(Ref* target, SEL_MenuHandler selector) {
    auto* item = new MenuItem();
    return finishCreate(item, item->initWithTarget(target, selector));
}

bool MenuItem::initWithTarget(Ref* target, SEL_MenuHandler selector) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setTarget(target, selector);
    pressScale().animating = false;
    pressScale().base = getScale();
    return true;
}

void MenuItem::setTarget(Ref* target, SEL_MenuHandler selector) {
    target_ = target;
    selector_ = selector;
}

void MenuItem::selected() {
    if (pressScale().enabled) setScale(kPressedScale);
    selected_ = true;
}

void MenuItem::unselected() {
    if (pressScale().enabled) setScale(kReleasedScale);
    selected_ = false;
}

void MenuItem::callTarget() {
    if (target_ && selector_) (target_->*selector_)(this);
}

void MenuItem::activate() {
    PressScale& bounce = pressScale();
    // A second tap during the bounce is dropped, so one bounce makes one call.
    if (!enabled_ || bounce.animating) return;
    if (bounce.enabled) {
        bounce.animating = true;
        // Menu::touchEnded calls unselected before activate, so after a tap the scale is already
        // back at 1 and the bounce starts and ends there.
        bounce.base = getScale();
        bounce.elapsed = 0;
        scheduleUpdate();
        return;
    }
    RefPtr<MenuItem> self(this);  // the target may remove the item
    callTarget();
    if (scriptTap_) scriptTap_(this);
}

void MenuItem::update(float dt) {
    PressScale& bounce = pressScale();
    if (!bounce.animating) return;
    bounce.elapsed += dt;
    // With duration 0.2 and riseFraction 0.5 the rise lasts 0.1; at 0.15 the scale is halfway back
    // from peak to base. A rise or a fall of zero length never reaches its division, because its
    // branch is skipped.
    const float rise = bounce.duration * bounce.riseFraction;
    float scale;
    if (bounce.elapsed < rise) {
        scale = LinearInterpolation(bounce.elapsed / rise, bounce.base, bounce.peak);
    } else if (bounce.elapsed < bounce.duration) {
        scale = LinearInterpolation((bounce.elapsed - rise) / (bounce.duration - rise), bounce.peak, bounce.base);
    } else {
        RefPtr<MenuItem> self(this);  // the target may remove the item or switch the scene
        // animating is still true here, so an activate made by the target is ignored.
        callTarget();
        scale = bounce.base;
        bounce.animating = false;
        unscheduleUpdate();
    }
    setScale(scale);
}

bool MenuItem::containsWorldPoint(const Vec2& point) const {
    return Rect(Vec2(), getContentSize()).containsPoint(convertToNodeSpace(point));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled) {
    return create(normal, selected, disabled, nullptr, nullptr);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Ref* target, SEL_MenuHandler selector) {
    return create(normal, selected, nullptr, target, selector);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                       SEL_MenuHandler selector) {
    auto* item = new MenuItemSprite();
    return finishCreate(item, item->initWithNormalSprite(normal, selected, disabled, target, selector));
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target,
                                          SEL_MenuHandler selector) {
    // The normal image is required: it gives the item its content size.
    if (!normal) return false;
    initWithTarget(target, selector);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    // Setting the same image again must not remove the child that is in use.
    if (slot == image) return;
    if (image) {
        addChild(image);
        image->setAnchorPoint(Vec2(0, 0));
    }
    if (slot) removeChild(slot, true);
    // The slot is a plain pointer, so it takes the new image before the visibility pass reads it.
    slot = image;
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    if (normal_) setContentSize(normal_->getContentSize());
}
void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(selected_, image); }
void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(disabled_, image); }

void MenuItemSprite::updateImagesVisibility() {
    // Here selected_ is the image, not the base class's flag, hence isSelected(). A press without
    // a selected image keeps the normal one showing, and on a disabled item the disabled image
    // wins over the pressed one.
    const bool pressed = isSelected() && selected_;
    const bool off = !isEnabled() && disabled_;
    if (normal_) normal_->setVisible(!pressed && !off);
    if (selected_) selected_->setVisible(pressed && !off);
    if (disabled_) disabled_->setVisible(off);
}

void MenuItemSprite::selected() {
    // The base call comes first because the visibility pass reads the flag it sets.
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::colorChanged() {
    // Empty slots and images without colour support are skipped.
    for (Node* image : {normal_, selected_, disabled_})
        if (RGBAProtocol* rgba = image ? image->rgba() : nullptr) {
            rgba->setColor(getColor());
            rgba->setOpacity(getOpacity());
        }
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected) {
    return create(normal, selected, "", nullptr, nullptr);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Ref* target,
                                     SEL_MenuHandler selector) {
    return create(normal, selected, "", target, selector);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Ref* target, SEL_MenuHandler selector) {
    auto* item = new MenuItemImage();
    // A null normal sprite makes initWithNormalSprite return false; the other two may be null.
    return finishCreate(
        item, item->initWithNormalSprite(Sprite::create(normal), selected.empty() ? nullptr : Sprite::create(selected),
                                         disabled.empty() ? nullptr : Sprite::create(disabled), target, selector));
}

}  // namespace engine
