#include "BulletObj.h"

#include "ArtKit.h"
#include "UserInfo.h"
#include "battle_data.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"

namespace {

std::string heroPicture() {
    int t = UserInfo::GetInstance()->getBulletType(battle_data::getInstance()->getChuzhanId());
    if (t > 400) t = 1;
    return "buttle_" + std::to_string(t) + "_0000.png";
}

}  // namespace

BulletObj::~BulletObj() = default;

bool BulletObj::init() {
    if (!engine::Node::init()) return false;
    m_picture = ArtKit::frame(heroPicture());
    m_picture->setAnchorPoint({0.5f, 0.5f});
    addChild(m_picture);
    return true;
}

std::string BulletObj::pictureOf(int kind) {
    if (kind <= 99) return heroPicture();
    if (kind >= 99991 && kind <= 99995) return "buttlebb_" + std::to_string(kind - 99990) + "_0000.png";
    static const int kKingPictures[] = {18, 23, 28, 33, 7, 10};
    if (kind >= 100001 && kind <= 100006) return "buttle_" + std::to_string(kKingPictures[kind - 100001]) + "_0000.png";
    return "";
}

void BulletObj::CreatBullet(int kind) {
    m_picture->removeAllChildrenWithCleanup(true);
    const std::string name = pictureOf(kind);
    if (!name.empty()) {
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name))
            m_picture->setDisplayFrame(frame);
    }
    type = kind;
    setScale(0.95f);
}
