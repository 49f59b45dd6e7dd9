/*
 * Shows what a pickup brought. init builds a sign and an amount under a hidden holder; CreateScore
 * chooses their pictures and shows the holder; fadeOut then works on the opacity of the two
 * sprites themselves, which the next CreateScore has to restore.
 */
#include "ScoreObj.h"

#include "ArtKit.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/sprite/Sprite.h"

namespace {

const char* amountKey(int kind) {
    switch (kind) {
        case 11: return "get_gb_10";
        case 12: return "get_gb_15";
        case 13: return "get_gb_20";
        case 14: return "get_gb_25";
        case 15: return "get_gb_30";
        case 16: return "get_gb_40";
        default: return "get_gb_1";
    }
}

// Swaps the picture in place, so the sprite keeps its parent and position. A key without a file
// leaves the old picture.
void reskin(engine::Sprite* sprite, const std::string& key) {
    const std::string& file = ArtKit::file(key);
    if (!file.empty()) sprite->initWithFile(file);
}

}  // namespace

bool ScoreObj::init() {
    if (!engine::Node::init()) return false;
    m_holder = engine::Node::create();
    m_holder->setVisible(false);
    addChild(m_holder, 10);
    m_sign = ArtKit::image("get_gb");
    m_holder->addChild(m_sign, 1);
    m_amount = ArtKit::image("get_gb_1");
    m_amount->setPositionX(63.75f);
    m_holder->addChild(m_amount, 1);
    return true;
}

void ScoreObj::CreateScore(int kind) {
    m_holder->setVisible(true);
    const bool powerUp = kind >= 2 && kind <= 5;
    reskin(m_sign, powerUp ? "itt_" + std::to_string(kind) : std::string("get_gb"));
    m_amount->setVisible(!powerUp);
    if (!powerUp) reskin(m_amount, amountKey(kind));
    // A reused pop-up comes back from its fade: without this it would stay invisible.
    for (engine::Sprite* sprite : {m_sign, m_amount}) {
        // Stopping comes first: a fade still running would lower the opacity again after the
        // reset.
        sprite->stopAllActions();
        sprite->setOpacity(255);
    }
}

void ScoreObj::fadeOut(float delay) {
    for (engine::Sprite* sprite : {m_sign, m_amount}) {
        engine::FiniteTimeAction* fade = engine::FadeOut::create(1.0f);
        // Each sprite gets an action of its own, since a running action drives one target. With no
        // delay the fade runs bare.
        sprite->runAction(delay > 0 ? engine::Sequence::create({engine::DelayTime::create(delay), fade}) : fade);
    }
}
