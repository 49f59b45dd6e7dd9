/*
 * Samples the running scene into plain values for the checks, and reads the numbers shown by a
 * part of the node tree. The scene, touch switch and busy overlay are asked for first, the run's
 * own figures only in the battle scene, and the boxes from the alert layer of a running BaseScene.
 * The node pointers in the result are borrowed, so they serve only while those nodes live.
 */
#include "ScreenGlance.h"

#include <cctype>
#include <string>

#include "AlertLayer.h"
#include "BaseScene.h"
#include "BattleScene.h"
#include "DT.h"
#include "LoadingCommand.h"
#include "MyLayer.h"
#include "SceneManager.h"
#include "UiLayer.h"
#include "battle_data.h"
#include "engine/base/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/support/NodeQuery.h"

namespace host {

namespace {

// The countdown layer stays, emptied, once it has counted.
bool countdownShown(const engine::Node* node) {
    // A DT decides for its whole branch: with children it is still counting, without them it is
    // done, and its children are not searched.
    if (dynamic_cast<const DT*>(node)) return !node->getChildren().empty();
    for (const auto& child : node->getChildren())
        if (countdownShown(child.get())) return true;
    return false;
}

}  // namespace

ScreenGlance ScreenGlance::now() {
    ScreenGlance glance;
    glance.scene = SceneManager::getCurrentSceneId();
    glance.touchOn = engine::Director::getInstance()->getTouchDispatcher()->isDispatchEvents();
    glance.busy = LoadingCommand::shownMessage().has_value();
    if (glance.scene == kSceneBattle) {
        if (const engine::Node* running = SceneManager::getCurrentScene())
            glance.countingDown = countdownShown(running);
        BattleScene* battle = SceneManager::getBattleScene();
        if (battle && battle->uiLayer()) {
            const UiLayer* hud = battle->uiLayer();
            glance.awardBox = hud->honnorBox();
            // The HUD counts as waking only when nothing else accounts for its dead buttons: no
            // box of its own, no pause layer, a run not yet booked and no first opening.
            glance.hudWaking = !hud->isUiTouchOn() && !hud->fuhuoBox() && !hud->honnorBox() && !hud->pauseLayer() &&
                               !battle_data::getInstance()->runBooked && !battle->myLayer()->isFirstOpen();
        }
    }
    if (auto* scene = dynamic_cast<BaseScene*>(SceneManager::getCurrentScene()))
        if (engine::Node* alerts = scene->getAlertLayer()) {
            glance.layered = !alerts->getChildren().empty();
            // There is no early exit: a later child overwrites an earlier one, so the last
            // AlertLayer wins.
            for (const auto& child : alerts->getChildren())
                if (dynamic_cast<AlertLayer*>(child.get())) glance.topBox = child.get();
        }
    return glance;
}

std::vector<long> numbersShown(engine::Node* root) {
    std::vector<long> numbers;
    for (const engine::NodeInfo& node : engine::describeNodes(root)) {
        if (node.kind != "label" && node.kind != "atlas") continue;
        long value = -1;
        // The added space ends a number that closes the text. "12/30" gives 12 and 30, while "-5"
        // gives 5, since a sign is only a separator here.
        for (char c : node.text + " ") {
            if (std::isdigit(static_cast<unsigned char>(c))) {
                value = (value < 0 ? 0 : value) * 10 + (c - '0');
                if (value > 1000000000L) value = 1000000000L;
            } else if (value >= 0) {
                numbers.push_back(value);
                value = -1;
            }
        }
    }
    return numbers;
}

}  // namespace host
