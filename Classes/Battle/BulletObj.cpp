#include "BulletObj.h"

#include "ArtKit.h"
#include "UserInfo.h"
#include "battle_data.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"

namespace {

// The picture number of the shots of the hero now fighting.
int heroShotNumber() {
    const int t = UserInfo::GetInstance()->getBulletType(battle_data::getInstance()->getChuzhanId());
    return t > 400 ? 1 : t;
}

std::string pictureName(int kind, int heroShot) {
    if (kind <= 99) return "buttle_" + std::to_string(heroShot) + "_0000.png";
    if (kind >= 99991 && kind <= 99995) return "buttlebb_" + std::to_string(kind - 99990) + "_0000.png";
    static const int kKingPictures[] = {18, 23, 28, 33, 7, 10};
    if (kind >= 100001 && kind <= 100006) return "buttle_" + std::to_string(kKingPictures[kind - 100001]) + "_0000.png";
    return "";
}

}  // namespace

BulletObj::~BulletObj() = default;

bool BulletObj::init() {
    if (!engine::Node::init()) return false;
    m_picture = ArtKit::frame(pictureName(0, heroShotNumber()));
    m_picture->setAnchorPoint({0.5f, 0.5f});
    addChild(m_picture);
    return true;
}

std::string BulletObj::pictureOf(int kind) { return pictureName(kind, kind <= 99 ? heroShotNumber() : 0); }

void BulletObj::CreatBullet(int kind) {
    m_picture->removeAllChildrenWithCleanup(true);
    const int heroShot = kind <= 99 ? heroShotNumber() : 0;
    const engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // A pooled shot is mostly fired again as the same kind: its frame is looked up by name
    // again only for another picture, or once the frame cache changed.
    if (kind != m_frameKind || heroShot != m_frameHeroShot || frames->generation() != m_frameGeneration) {
        const std::string name = pictureName(kind, heroShot);
        m_frame = name.empty() ? nullptr : frames->spriteFrameByName(name);
        m_frameKind = kind;
        m_frameHeroShot = heroShot;
        m_frameGeneration = frames->generation();
    }
    if (m_frame) m_picture->setDisplayFrame(m_frame);
    type = kind;
    setScale(0.95f);
}
