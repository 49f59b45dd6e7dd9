/*
 * Builds a menu button from up to three state images and centres a separate text picture over
 * them. The factory hands over to initFromNormalImage(), which sets up the base item first and
 * then places the text through setTextSprite().
 */
#include "ImageTextButton.h"

#include "engine/sprite/Sprite.h"

using namespace engine;

ImageTextButton* ImageTextButton::itemFromNormalImage(const std::string& normal, const std::string& selected,
                                                      const std::string& disabled, const std::string& text, Ref* target,
                                                      SEL_MenuHandler selector) {
    auto* button = new ImageTextButton();
    if (!button->initFromNormalImage(normal, selected, disabled, text, target, selector)) {
        button->release();
        return nullptr;
    }
    button->autorelease();
    return button;
}

bool ImageTextButton::initFromNormalImage(const std::string& normal, const std::string& selected,
                                          const std::string& disabled, const std::string& text, Ref* target,
                                          SEL_MenuHandler selector) {
    Sprite* normalImage = Sprite::create(normal);
    // The normal image is required; an empty selected or disabled name just passes null for that
    // state.
    if (!normalImage) return false;
    if (!initWithNormalSprite(normalImage, selected.empty() ? nullptr : Sprite::create(selected),
                              disabled.empty() ? nullptr : Sprite::create(disabled), target, selector))
        return false;
    setTextSprite(Sprite::create(text));
    return true;
}

void ImageTextButton::setTextSprite(Sprite* sprite) {
    // The old picture goes first, so a replacement never overlaps it; a null sprite simply leaves
    // the button without text.
    if (m_textSprite) removeChild(m_textSprite);
    m_textSprite = sprite;
    if (!sprite) return;
    // A normal image of 100 by 40 puts the text at (50, 20).
    const Size size = getNormalImage() ? getNormalImage()->getContentSize() : getContentSize();
    sprite->setPosition(Vec2(size.width / 2, size.height / 2));
    addChild(sprite, 1);
}
