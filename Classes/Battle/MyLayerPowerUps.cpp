// The player layer's power-ups from drops (the double attack and the magnet) and the banner
// of the next map's start.
#include "MyLayer.h"

#include "ArtKit.h"
#include "BattleCfg.h"
#include "ScreenSize.h"
#include "TowerObj.h"
#include "Utility.h"
#include "engine/label/LabelAtlas.h"
#include "engine/sprite/Sprite.h"

bool MyLayer::doubleatk(int seconds, PropObj* drop) {
    if (startFirstUse(3, seconds, drop)) return false;
    unschedule(schedule_selector(MyLayer::doubleatk_end));
    scheduleOnce(schedule_selector(MyLayer::doubleatk_end), static_cast<float>(seconds));
    return true;
}

void MyLayer::doubleatk_end(float) { BattleCfg::MyStat_doubleatk = 0; }

bool MyLayer::xiprop(int seconds, PropObj* drop) {
    if (startFirstUse(4, seconds, drop)) return false;
    unschedule(schedule_selector(MyLayer::xiprop_end));
    scheduleOnce(schedule_selector(MyLayer::xiprop_end), static_cast<float>(seconds));
    if (m_hero && !BattleCfg::MyStat_speedup) m_hero->xiStart();
    return true;
}

void MyLayer::xiprop_end(float) {
    // A picked-up magnet running out leaves a hero's own magnet on: the hero flying now may
    // have taken over since the pickup, or found a magnet drop left by the one before.
    if (m_hero && m_hero->hasOwnMagnet()) return;
    BattleCfg::MyStat_xiprop = 0;
    if (m_hero) m_hero->xiEnd();
}

void MyLayer::showGetProp() {
    if (m_hero) m_hero->getPropSp();
}

void MyLayer::createRecorde(int nextMapStart) {
    engine::Node* banner = engine::Node::create();
    banner->setPosition(engine::Vec2(static_cast<float>(SCREEN_WIDTH / 2), static_cast<float>(SCREEN_HIGH) + 41.65f));
    addChild(banner, 1);
    m_recordBanner = banner;
    ArtKit::place(banner, ArtKit::image("record_bg"), {0, 0}, 1);
    if (engine::LabelAtlas* start = ArtKit::digits(Utility::intToString(nextMapStart), "fuhuo_numtp", 34, 43, '0')) {
        start->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        ArtKit::place(banner, start, {0, -8.33f}, 1);
    }
    ArtKit::place(banner, ArtKit::image("fuhuo_m"), {142.5f, -16.66f}, 1);
}

void MyLayer::clearnRecordLayer() {
    if (!m_recordBanner) return;
    m_recordBanner->removeFromParentAndCleanup(true);
    m_recordBanner = nullptr;
}
