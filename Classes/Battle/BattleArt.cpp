/*
 * Builds the battle's sprites, buttons, digit labels and health bars, mostly from image keys that
 * ResourceManager turns into file names. An empty sprite stands in where a picture can't be
 * loaded, so callers can set positions and anchors without a null check; digits is the exception.
 * Only place and replaceImage attach a node to a parent, so whatever the other functions return
 * still has to be added by the caller.
 */
#include "BattleArt.h"

#include "QKSprite.h"
#include "ResourceManager.h"
#include "SpAnim.h"
#include "engine/label/LabelAtlas.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"
#include "engine/widgets/ProgressTimer.h"

namespace BattleArt {

engine::Sprite* image(const std::string& key) {
    const std::string& file = ResourceManager::GetInstance()->getLocalImageString(key);
    engine::Sprite* sprite = file.empty() ? nullptr : engine::Sprite::create(file);
    return sprite ? sprite : engine::Sprite::create();
}

engine::Sprite* frame(const std::string& name) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
    return sprite ? sprite : engine::Sprite::create();
}

engine::MenuItem* button(const std::string& key, engine::Ref* target, engine::SEL_MenuHandler handler) {
    const std::string& file = ResourceManager::GetInstance()->getLocalImageString(key);
    engine::MenuItem* item = engine::MenuItemImage::create(file, file, target, handler);
    // Without the image the item still exists with its target and handler, so callers can position
    // it and add it to a menu.
    if (!item) item = engine::MenuItemSprite::create(engine::Sprite::create(), nullptr, target, handler);
    SpAnim::setScaleParam(item);
    return item;
}

// first is the character in the strip's first cell; the following cells hold the next character
// codes in order.
engine::LabelAtlas* digits(const std::string& text, const std::string& key, int width, int height, char first) {
    const std::string& file = ResourceManager::GetInstance()->getLocalImageString(key);
    return engine::LabelAtlas::create(text, file, static_cast<unsigned>(width), static_cast<unsigned>(height),
                                      static_cast<unsigned char>(first));
}

void place(engine::Node* parent, engine::Node* child, const engine::Vec2& at, int z) {
    if (!child) return;
    child->setPosition(at);
    parent->addChild(child, z);
}

QKSprite* animated(int id, const std::string& name, const std::string& prefix, int count, float delay) {
    auto* sprite = new QKSprite();
    // Balances the new: the sprite lives on only if something retains it, as a parent node does.
    sprite->autorelease();
    sprite->createAnimation(id, name, prefix, count, 0, delay);
    return sprite;
}

void replaceImage(engine::Sprite*& sprite, const std::string& key) {
    engine::Sprite* fresh = image(key);
    // Anchor, position and z are read before the old sprite leaves its parent, because the removal
    // may destroy it. Scale and rotation are not carried over.
    fresh->setAnchorPoint(sprite->getAnchorPoint());
    fresh->setPosition(sprite->getPosition());
    engine::Node* parent = sprite->getParent();
    const int z = sprite->getZOrder();
    if (parent) {
        parent->removeChild(sprite);
        parent->addChild(fresh, z);
    }
    // The caller's pointer is switched through the reference, even when there was no parent.
    // Another copy of the old pointer would still refer to the replaced sprite.
    sprite = fresh;
}

void healthBar(const std::string& backKey, const std::string& barKey, float y, engine::Sprite*& back,
               engine::ProgressTimer*& bar) {
    back = image(backKey);
    back->setPositionY(y);
    back->setVisible(false);
    back->setAnchorPoint({0.5f, 0.5f});
    bar = engine::ProgressTimer::create(image(barKey));
    bar->setPercentage(0);
    bar->setType(engine::ProgressTimer::Type::Bar);
    bar->setPositionY(y);
    bar->setMidpoint({0, 0});
    // The bar changes along x only, starting from the midpoint's x of 0: at 25 percent the left
    // quarter shows.
    bar->setBarChangeRate({1, 0});
    bar->setAnchorPoint({0.5f, 0.5f});
}

}  // namespace BattleArt
