#pragma once
#include <functional>
#include <string>

#include "engine/base/Selectors.h"
#include "engine/render/ColoredRGBA.h"
#include "engine/scene/Node.h"

namespace engine {

// A button of a menu. The menu calls selected() when a finger lands on the item,
// unselected() when it leaves or lifts, and activate() when it lifts over the item.
//
// In scale mode (Node::enableScaleMode) the press is a bounce: 0.8 while held, 1.0 on release,
// then up to the peak and back to the scale it had at activation over the set duration; the
// target is called when the bounce ends, and taps during the bounce are ignored. Without scale
// mode activate() calls the target at once.
class MenuItem : public Node {
public:
    static MenuItem* create(Ref* target, SEL_MenuHandler selector);
    bool initWithTarget(Ref* target, SEL_MenuHandler selector);

    virtual void selected();
    virtual void unselected();
    virtual void activate();
    // Runs the bounce; scheduled only while one runs.
    void update(float dt) override;

    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    void setTarget(Ref* target, SEL_MenuHandler selector);

    // Called after the target on an activation outside scale mode (the script tap event).
    void registerScriptTapHandler(std::function<void(MenuItem*)> handler) { scriptTap_ = std::move(handler); }
    void unregisterScriptTapHandler() { scriptTap_ = nullptr; }

    // Whether a point in world space falls on the item as it is drawn now (scale included:
    // an item shown at 1.5 takes touches over all of it).
    bool containsWorldPoint(const Vec2& point) const;

protected:
    MenuItem() = default;
    void callTarget();

private:
    Ref* target_ = nullptr;
    SEL_MenuHandler selector_ = nullptr;
    bool enabled_ = true;
    bool selected_ = false;
    std::function<void(MenuItem*)> scriptTap_;
};

// (1 - t) × a + t × b.
inline float LinearInterpolation(float t, float a, float b) { return (1 - t) * a + t * b; }

// An item shown by up to three images: normal, selected (while pressed) and disabled.
// Images are child nodes; missing ones fall back to the normal image.
class MenuItemSprite : public MenuItem, public ColoredRGBA {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Ref* target, SEL_MenuHandler selector);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Ref* target, SEL_MenuHandler selector);
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target, SEL_MenuHandler selector);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    // A free number a screen keeps on the button; 0 until set.
    int getTab() const { return tab_; }
    void setTab(int tab) { tab_ = tab; }

protected:
    MenuItemSprite() = default;

private:
    void replaceImage(Node*& slot, Node* image);
    void updateImagesVisibility();
    // Colour and opacity go to every image that takes them.
    void colorChanged() override;

    Node* normal_ = nullptr;
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
    int tab_ = 0;
};

// An item made from image files.
class MenuItemImage : public MenuItemSprite {
public:
    // Null when the normal image cannot be loaded.
    static MenuItemImage* create(const std::string& normal, const std::string& selected);
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Ref* target,
                                 SEL_MenuHandler selector);
    static MenuItemImage* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                                 Ref* target, SEL_MenuHandler selector);

protected:
    MenuItemImage() = default;
};

}  // namespace engine
