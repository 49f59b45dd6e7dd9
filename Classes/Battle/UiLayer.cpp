#include "UiLayer.h"

#include "UserInfo.h"
#include "battle_data.h"

UiLayer::UiLayer() { retain(); }

UiLayer::~UiLayer() = default;

bool UiLayer::init() {
    if (!engine::Layer::init()) return false;
    scheduleOnce(schedule_selector(UiLayer::starRec), 2.0f);
    return true;
}

void UiLayer::onExit() {
    engine::Layer::onExit();
    release();
}

void UiLayer::incRecorde(int metres) {
    if (!counting) return;
    battle_data::getInstance()->runDistance += metres;
    UserInfo::GetInstance()->mapDistance += metres;
}
