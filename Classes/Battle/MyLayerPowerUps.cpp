// The player layer's power-ups from drops: the double attack and the magnet.
#include "MyLayer.h"

#include "BattleCfg.h"
#include "TowerObj.h"

bool MyLayer::doubleatk(int seconds) {
    unschedule(schedule_selector(MyLayer::doubleatk_end));
    scheduleOnce(schedule_selector(MyLayer::doubleatk_end), static_cast<float>(seconds));
    return true;
}

void MyLayer::doubleatk_end(float) { BattleCfg::MyStat_doubleatk = 0; }

bool MyLayer::xiprop(int seconds) {
    unschedule(schedule_selector(MyLayer::xiprop_end));
    scheduleOnce(schedule_selector(MyLayer::xiprop_end), static_cast<float>(seconds));
    if (m_hero && !BattleCfg::MyStat_speedup) m_hero->xiStart();
    return true;
}

void MyLayer::xiprop_end(float) {
    BattleCfg::MyStat_xiprop = 0;
    if (m_hero) m_hero->xiEnd();
}

void MyLayer::showGetProp() {
    if (m_hero) m_hero->getPropSp();
}
