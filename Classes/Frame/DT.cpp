/*
 * Plays the countdown as a timeline of one-shot timers. setType builds the pictures up front, with
 * the digits and GO hidden, and schedules the turns for the chosen type. Each turn then reveals
 * its sprite through digitTurn, and dt_over clears the layer.
 */
#include "DT.h"

#include "ArtKit.h"
#include "ScreenSize.h"
#include "SpAnim.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/sprite/Sprite.h"

using namespace engine;

DT* DT::create() { return createObject<DT>(); }

DT::~DT() = default;

void DT::setType(DT_TYPE type) {
    m_type = type;
    const Vec2 centre(static_cast<float>(SCREEN_WIDTH / 2), static_cast<float>(SCREEN_HIGH / 2));
    auto picture = [&](const char* key, int z, bool visible) {
        Sprite* sprite = ArtKit::image(key);
        sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
        sprite->setPosition(centre);
        sprite->setVisible(visible);
        // The light, digits and GO share z 2, so the order they are added in keeps the light
        // behind the others.
        addChild(sprite, z);
        return sprite;
    };
    m_bg = picture("dt_bg", 1, true);
    m_light = picture("dt_light", 2, true);
    m_dt1 = picture("dt_1", 2, false);
    m_dt2 = picture("dt_2", 2, false);
    m_dt3 = picture("dt_3", 2, false);
    m_go = picture("dt_go", 2, false);
    // Half a turn every 0.2 s is 2.5 turns a second, repeated until the sprite is removed.
    m_light->runAction(RepeatForever::create(RotateBy::create(0.2f, -180)));

    // Turns start 0.4 s apart, and dt_over follows GO by 0.5 s in both types: 1.2 + 0.5 = 1.7, or
    // 0 + 0.5.
    if (type == DT_TYPE_FULL) {
        scheduleOnce(schedule_selector(DT::dt_3_anim), 0);
        scheduleOnce(schedule_selector(DT::dt_2_anim), 0.4f);
        scheduleOnce(schedule_selector(DT::dt_1_anim), 0.8f);
        scheduleOnce(schedule_selector(DT::dt_go_anim), 1.2f);
        scheduleOnce(schedule_selector(DT::dt_over), 1.7f);
    } else if (type == DT_TYPE_GO_ONLY) {
        scheduleOnce(schedule_selector(DT::dt_go_anim), 0);
        scheduleOnce(schedule_selector(DT::dt_over), 0.5f);
    }
}

void DT::digitTurn(Sprite* digit) {
    digit->setVisible(true);
    SpAnim::runBigToCom(digit, 0.25f, 0);
    SpAnim::runFadeOut(digit, 0.25f, 0.25f);
}

void DT::dt_3_anim(float) { digitTurn(m_dt3); }
void DT::dt_2_anim(float) { digitTurn(m_dt2); }
void DT::dt_1_anim(float) { digitTurn(m_dt1); }

void DT::dt_go_anim(float) {
    digitTurn(m_go);
    SpAnim::runComToBig(m_go, 0.25f, 0.25f);
    SpAnim::runRotat(m_go, 0.1f, 180, 0.25f, true);
}

void DT::dt_over(float) {
    removeAllChildrenWithCleanup(true);
    // The layer outlives its pictures, so the pointers are cleared with them.
    m_bg = m_light = m_dt1 = m_dt2 = m_dt3 = m_go = nullptr;
}
