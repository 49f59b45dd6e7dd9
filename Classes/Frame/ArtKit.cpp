/*
 * Builds sprites, buttons, digit labels and bars from resource keys, so that screens need not deal
 * with paths or missing art. Keys are turned into paths by file; a name that is not found is
 * logged once and an empty sprite stands in, which lets callers position and attach the result
 * without a check. The nodes come back without a parent, and place or the caller attaches them.
 */
#include "ArtKit.h"

#include "QKSprite.h"
#include "ResourceManager.h"
#include "SpAnim.h"
#include "engine/base/Log.h"
#include "engine/label/LabelAtlas.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/widgets/ProgressTimer.h"

#include <set>

namespace ArtKit {

namespace {

// One line per missing name for the whole run: a screen rebuilt every tap must not flood the log.
void reportMissing(const char* what, const std::string& name) {
    static std::set<std::string> reported;
    if (reported.insert(std::string(what) + ':' + name).second)
        engine::logDebug("ArtKit", "no %s \"%s\"", what, name.c_str());
}

}  // namespace

const std::string& file(const std::string& key) {
    const std::string& path = ResourceManager::GetInstance()->getLocalImageString(key);
    if (path.empty()) reportMissing("image key", key);
    return path;
}

engine::Sprite* image(const std::string& key) {
    const std::string& path = file(key);
    engine::Sprite* sprite = path.empty() ? nullptr : engine::Sprite::create(path);
    // An empty path was already reported by file as a missing key, so only a known path that fails
    // to load is reported here.
    if (!sprite && !path.empty()) reportMissing("image file", path);
    return sprite ? sprite : engine::Sprite::create();
}

engine::Sprite* frame(const std::string& name) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
    if (!sprite) reportMissing("sprite frame", name);
    return sprite ? sprite : engine::Sprite::create();
}

bool hasFrame(const std::string& name) {
    return !name.empty() && engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
}

engine::MenuItemSprite* button(const std::string& key, engine::Ref* target, engine::SEL_MenuHandler handler) {
    const std::string& path = file(key);
    engine::MenuItemSprite* item = engine::MenuItemImage::create(path, path, target, handler);
    // Without its image the button is still made, with an empty sprite, so its handler and place
    // in the menu remain.
    if (!item) item = engine::MenuItemSprite::create(engine::Sprite::create(), nullptr, target, handler);
    SpAnim::setScaleParam(item);
    return item;
}

engine::MenuItemSprite* tabButton(const std::string& normalKey, const std::string& selectedKey, engine::Ref* target,
                                  engine::SEL_MenuHandler handler) {
    return engine::MenuItemSprite::create(image(normalKey), image(selectedKey), target, handler);
}

// Unlike image, this can return null; place skips a null child, but other uses need a check.
engine::LabelAtlas* digits(const std::string& text, const std::string& key, int width, int height, char first) {
    return engine::LabelAtlas::create(text, file(key), static_cast<unsigned>(width), static_cast<unsigned>(height),
                                      static_cast<unsigned char>(first));
}

void place(engine::Node* parent, engine::Node* child, const engine::Vec2& at, int z) {
    if (!child) return;
    child->setPosition(at);
    parent->addChild(child, z);
}

QKSprite* animated(int id, const std::string& name, const std::string& prefix, int count, float delay) {
    auto* sprite = new QKSprite();
    // The pool holds the sprite from here, so the caller must attach or retain it to keep it.
    sprite->autorelease();
    sprite->createAnimation(id, name, prefix, count, 0, delay);
    return sprite;
}

void replaceImage(engine::Sprite*& sprite, const std::string& key) {
    engine::Sprite* fresh = image(key);
    fresh->setAnchorPoint(sprite->getAnchorPoint());
    fresh->setPosition(sprite->getPosition());
    engine::Node* parent = sprite->getParent();
    // Everything needed from the old sprite is read before removeChild, which may destroy it.
    // Anchor, position and z order carry over; scale, visibility, tag and children do not. Without
    // a parent the new sprite is left unattached.
    const int z = sprite->getZOrder();
    if (parent) {
        parent->removeChild(sprite);
        parent->addChild(fresh, z);
    }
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
    // Midpoint x of 0 with a change rate of 1 across and 0 up makes the bar fill from its left
    // edge at full height: 25 percent shows the left quarter.
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setAnchorPoint({0.5f, 0.5f});
}

}  // namespace ArtKit
