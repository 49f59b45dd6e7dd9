#pragma once
// The upgrade page of one hero, as the upgrade and pre-battle screens show it: for attack and
// for health its name, level, icon (attack with the hero's bullet over it), shown value, price
// of the next level and a level-up button tagged with the hero. The screens differ only in the
// layout below and in the handlers the two buttons call.
#include "engine/base/Selectors.h"

namespace engine {
class Menu;
class Node;
}  // namespace engine

struct UpgradePageLayout {
    bool pageBackdrop;  // "userinfo_bg_1" shown, or built hidden under the screen's own backdrop
    // From the screen centre: x of the two level-up buttons and of the value and price rows'
    // small backdrops.
    float buttonDx;
    float rowBackdropDx;
};

class UpgradePage {
public:
    static const UpgradePageLayout kUpgradeScreen;
    static const UpgradePageLayout kPreBattle;

    // A new node (autoreleased) holding the page of hero 1 to 7, in screen coordinates; the two
    // buttons share one menu, handed back through `menu` when asked.
    static engine::Node* build(int hero, const UpgradePageLayout& layout, engine::Ref* target,
                               engine::SEL_MenuHandler attack, engine::SEL_MenuHandler health,
                               engine::Menu** menu = nullptr);
};
