/*
 * Makes an endless downward scroll from two sprites that share one picture. init chooses the
 * picture, puts the sprites a screen height apart and starts the frame timer; update then moves
 * both and reads the shake flag that callers switch from outside. update uses the sprites without
 * a null check, so it relies on init having run.
 */
#include "BackgroundLayer.h"

#include "ArtKit.h"
#include "BattleCfg.h"
#include "ScreenSize.h"
#include "UserInfo.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteBatchNode.h"

BackgroundLayer::~BackgroundLayer() { m_sprite1 = m_sprite2 = nullptr; }

bool BackgroundLayer::init() {
    if (!engine::Layer::init()) return false;
    // The picture repeats every three levels: level 4 gives 4 % 3 + 1 = 2, so gameS_bg_2.
    const std::string key = "gameS_bg_" + std::to_string(UserInfo::GetInstance()->recodeLevel % 3 + 1);
    const std::string& file = ArtKit::file(key);
    engine::SpriteBatchNode* batch = file.empty() ? nullptr : engine::SpriteBatchNode::create(file);
    engine::Node* holder = batch;
    if (batch) {
        m_sprite1 = engine::Sprite::createWithTexture(batch->getTexture());
        m_sprite2 = engine::Sprite::createWithTexture(batch->getTexture());
    } else {
        holder = engine::Node::create();
        m_sprite1 = engine::Sprite::create();
        m_sprite2 = engine::Sprite::create();
    }
    addChild(holder, 1);
    for (engine::Sprite* sprite : {m_sprite1, m_sprite2}) {
        sprite->setAnchorPoint({0, 0});
        sprite->setScaleY(1.0f);
    }
    m_sprite1->setPosition(0, 0);
    m_sprite2->setPosition(0, static_cast<float>(SCREEN_HIGH));
    holder->addChild(m_sprite1, 0, 1);
    holder->addChild(m_sprite2, 0, 2);
    scheduleUpdate();
    shakeMode = 0;
    shakeSide = 1;
    return true;
}

void BackgroundLayer::onEnter() {
    shakeMode = 0;
    engine::Layer::onEnter();
}

void BackgroundLayer::onExit() { engine::Layer::onExit(); }

void BackgroundLayer::update(float) {
    const engine::Vec2 p1 = m_sprite1->getPosition();
    const engine::Vec2 p2 = m_sprite2->getPosition();
    const float high = static_cast<float>(SCREEN_HIGH);
    // Both tests use the positions read at the top, so the second move does not see the first.
    // With p2 at -2 the first sprite goes to high - 2, exactly on top of the second, and no gap
    // opens.
    if (p2.y <= 0) m_sprite1->setPosition(p1.x, p2.y + high);
    if (p1.y <= 0) m_sprite2->setPosition(p2.x, p1.y + high);
    float x = 0;
    if (shakeMode) {
        // The offset changes sign on each shaking frame. As x is worked out afresh every time, the
        // first frame after the shake puts both sprites back at 0.
        x = shakeSide == 1 ? 7.5f : -7.5f;
        shakeSide = shakeSide == 1 ? 0 : 1;
    }
    const float step = static_cast<float>(BattleCfg::back_ground_speed);
    m_sprite1->setPosition(x, m_sprite1->getPositionY() - step);
    m_sprite2->setPosition(x, m_sprite2->getPositionY() - step);
}
