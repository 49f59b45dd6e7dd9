// The collision layer's swipe up: a shockwave fired from the player's stock.
#include "TouchLayer.h"

#include "BattleCfg.h"
#include "MyLayer.h"
#include "PropLayer.h"
#include "QKSoundManager.h"
#include "TarvuAndroid.h"
#include "UiLayer.h"
#include "UserInfo.h"

namespace {

constexpr double kSwipeSeconds = 1.0;
constexpr float kSwipeRise = 41.65f;
constexpr int kShockwave = 5;
constexpr int kLaserSeconds = 3;

}  // namespace

void TouchLayer::swipeUp(float dy, double dt) {
    UserInfo* user = UserInfo::GetInstance();
    if (dt >= kSwipeSeconds || dy < kSwipeRise || user->item5 < 1 || myLayer->laserOn || BattleCfg::MyStat_speedup)
        return;
    if (propLayer) propLayer->ShowProp(kShockwave);
    user->item5 -= 1;  // written with the next full save
    myLayer->laser(kLaserSeconds, nullptr);
    TarvuAndroid::GetInstance()->useItem(kShockwave, 1);
    QKSoundManager::sharedManager()->playGetInvincible();
    if (uiLayer) uiLayer->refreshPropNum();
}
