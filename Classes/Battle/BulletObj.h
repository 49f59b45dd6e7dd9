#pragma once
#include "engine/scene/Node.h"

#include <cstdint>
#include <string>

namespace engine {
class Sprite;
class SpriteFrame;
}  // namespace engine

// How a shot is fired; every gun fires its shots alike, so only the one value exists.
enum BULLETTYPE { BULLET_NORMAL = 0 };

// One player shot: its picture, kind and damage.
class BulletObj : public engine::Node {
public:
    static BulletObj* create() { return engine::createObject<BulletObj>(); }
    ~BulletObj() override;
    bool init() override;

    void CreatBullet(int kind);
    void setBulletAtk(int damage) { atk = damage; }

    // The frame a kind shows; empty for a kind above 99 without a picture of its own.
    static std::string pictureOf(int kind);

    int type = 0;
    int atk = 0;
    engine::Sprite* picture() const { return m_picture; }

private:
    engine::Sprite* m_picture = nullptr;
    // The frame of the last kind fired, kept while the frame cache has not changed since.
    engine::SpriteFrame* m_frame = nullptr;
    int m_frameKind = 0;
    int m_frameHeroShot = 0;
    std::uint64_t m_frameGeneration = 0;
};
