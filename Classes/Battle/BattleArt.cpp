#include "BattleArt.h"

#include "QKSprite.h"
#include "ResourceManager.h"
#include "engine/sprite/Sprite.h"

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

QKSprite* animated(int id, const std::string& name, const std::string& prefix, int count) {
    auto* sprite = new QKSprite();
    sprite->autorelease();
    sprite->createAnimation(id, name, prefix, count, 0, 0.05f);
    return sprite;
}

}  // namespace BattleArt
