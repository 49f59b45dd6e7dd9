/*
 * Declares a menu button that carries a replaceable text picture as a child above its state
 * images.
 */
#pragma once
#include <string>

#include "engine/menu/MenuItem.h"

namespace engine {
class Sprite;
}

// An image button with a text picture centred on it.
class ImageTextButton : public engine::MenuItemImage {
public:
    // Null when the normal image cannot be loaded or the base item fails; otherwise the button is
    // autoreleased.
    static ImageTextButton* itemFromNormalImage(const std::string& normal, const std::string& selected,
                                                const std::string& disabled, const std::string& text,
                                                engine::Ref* target, engine::SEL_MenuHandler selector);
    // A text picture that cannot be loaded does not make this fail: the button then has no text.
    bool initFromNormalImage(const std::string& normal, const std::string& selected, const std::string& disabled,
                             const std::string& text, engine::Ref* target, engine::SEL_MenuHandler selector);

    // Replaces the picture shown; null takes it away.
    void setTextSprite(engine::Sprite* sprite);
    engine::Sprite* getTextSprite() const { return m_textSprite; }

private:
    ImageTextButton() = default;

    engine::Sprite* m_textSprite = nullptr;  // a child of the button
};
