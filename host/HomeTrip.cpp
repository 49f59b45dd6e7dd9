#include "HomeTrip.h"

#include <algorithm>

#include "ConfigManager.h"
#include "GrowthWatch.h"
#include "HostControl.h"
#include "ResourceManager.h"
#include "ScreenGlance.h"
#include "ViolationLog.h"
#include "engine/base/Director.h"
#include "engine/menu/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/support/NodeQuery.h"

namespace host {

namespace {

constexpr int kBattleScene = 3, kHallScene = 5, kResultScene = 10;
// The honor lists whose awards a run's end offers: record distance and best single run.
constexpr int kRecordHonors = 2, kRunHonors = 3;

// Taps the first of these images that is shown; the image tapped, or "".
std::string tapFirst(HostControl& host, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        std::string why;
        if (host.tapNode(imageQuery(key), 1, why)) return std::string("tapimage ") + key;
    }
    return "";
}

// The first shown button of the image takes no touches: its menu is off.
bool menuOff(const char* key) {
    engine::Node* running = engine::Director::getInstance()->getRunningScene();
    engine::NodeInfo found;
    std::string why;
    if (!running || !engine::findShownNode(running, imageQuery(key), 1, found, why)) return false;
    for (engine::Node* up = found.node; up; up = up->getParent())
        if (auto* menu = dynamic_cast<engine::Menu*>(up)) return !menu->isEnabled() || !menu->isTouchEnabled();
    return false;
}

// The way-home buttons that are shown but whose menu takes no touches, for the finding.
std::string deadButtons() {
    std::string dead;
    for (const char* key : {"goHome", "pause_gohome", "check_btn_goon", "btn_close", "alert_qd_a"})
        if (menuOff(key)) dead += std::string(", ") + key + "'s menu off";
    return dead;
}

}  // namespace

void HomeTrip::begin(long frame) {
    start_ = frame;
    busyFrames_ = boxFrames_ = 0;
    lastStep_ = -1;
    box_ = Box::None;
    boxNode_ = nullptr;
    boxesClosed_ = 0;
    const ConfigManager* tables = ConfigManager::GetInstance();
    mostBoxes_ = kOtherBoxes + 2 * (tables->getHonnorListCount(kRecordHonors) + tables->getHonnorListCount(kRunHonors));
}

std::string HomeTrip::step(long frame, HostControl& host, const ScreenGlance& glance) {
    if (glance.busy || glance.countingDown || glance.hudWaking) {
        busyFrames_ = std::min(busyFrames_ + 1, kBusyFrames);
        return "";
    }
    if (lastStep_ >= 0 && frame - lastStep_ < kStepFrames) return "";
    lastStep_ = frame;
    if (glance.topBox) {
        // A box still zooming in has its buttons gathered near its centre, moving every frame:
        // a player waits for it to come up, since a tap there reaches whatever lies behind it
        // (the shop's list, which buys the row under the tap).
        if (glance.topBox->getScale() != 1.0f) return "";
        const std::string tapped = tapFirst(host, {"btn_close", "fuhuo_btn_cancel", "alert_qd_a"});
        if (!tapped.empty()) return tapped;
        host.back();
        return "back";
    }
    return leaveScreen(host, glance);
}

std::string HomeTrip::leaveScreen(HostControl& host, const ScreenGlance& glance) {
    if (glance.scene == kHallScene) return "";
    std::string tapped;
    // A run's own boxes first (an award to claim, the revive offer, a first-use tutorial), then
    // its pause menu.
    if (glance.scene == kBattleScene) {
        tapped = tapFirst(host, {"honnor_btn_award", "btn_close", "alert_qd_a"});
        if (tapped.empty()) tapped = tapFirst(host, {"pause_gohome", "pause"});
    }
    if (glance.scene == kResultScene) tapped = tapFirst(host, {"check_btn_goon", "check_btn_lvup"});
    // A screen's own dialog (the shop's quantity box) holds the top bar off until it closes.
    if (tapped.empty() && menuOff("goHome")) tapped = tapFirst(host, {"btn_close"});
    if (tapped.empty()) tapped = tapFirst(host, {"goHome"});
    if (!tapped.empty()) return tapped;
    host.back();
    return "back";
}

HomeTrip::Box HomeTrip::boxOf(const ScreenGlance& glance) {
    if (glance.topBox) return Box::Alert;
    return glance.awardBox ? Box::Award : Box::None;
}

void HomeTrip::noteBoxes(long frame, const ScreenGlance& glance) {
    const Box shown = boxOf(glance);
    // A box put up where the last one was freed looks like it: counted as the same, which only
    // allows less.
    const engine::Node* node = glance.topBox ? glance.topBox : glance.awardBox;
    if (shown == box_ && node == boxNode_) return;
    if (box_ != Box::None && boxesClosed_ < mostBoxes_) {
        ++boxesClosed_;
        boxFrames_ += std::min(frame - boxSince_, kBoxFrames);
    }
    box_ = shown;
    boxNode_ = node;
    boxSince_ = frame;
}

void HomeTrip::check(long frame, const ScreenGlance& glance) {
    if (!active()) return;
    noteBoxes(frame, glance);
    if (glance.scene == kHallScene && !glance.layered) {
        start_ = -1;
        growth_.sample(frame);
        return;
    }
    if (frame - start_ - busyFrames_ - boxFrames_ < kLimitFrames) return;
    log_.add(frame, "hall not reached from scene " + std::to_string(glance.scene),
             "going home, the hall did not come within 3 s (scene " + std::to_string(glance.scene) +
                 (glance.touchOn ? "" : ", touch off") + (glance.busy ? ", busy overlay" : "") +
                 (glance.topBox     ? ", a box up"
                  : glance.awardBox ? ", an award box up"
                  : glance.layered  ? ", an overlay up"
                                    : "") +
                 deadButtons() + ")");
    start_ = -1;
}

}  // namespace host
