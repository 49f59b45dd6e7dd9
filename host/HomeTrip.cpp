#include "HomeTrip.h"

#include <algorithm>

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

// Taps the first of these images that is shown; the image tapped, or "".
std::string tapFirst(HostControl& host, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        std::string why;
        if (host.tapNode(imageQuery(key), 1, why)) return std::string("tapimage ") + key;
    }
    return "";
}

// The way-home buttons that are shown but whose menu takes no touches, for the finding.
std::string deadButtons() {
    std::string dead;
    engine::Node* running = engine::Director::getInstance()->getRunningScene();
    for (const char* key : {"goHome", "pause_gohome", "check_btn_goon", "btn_close", "alert_qd_a"}) {
        engine::NodeInfo found;
        std::string why;
        if (!running || !engine::findShownNode(running, imageQuery(key), 1, found, why)) continue;
        for (engine::Node* up = found.node; up; up = up->getParent())
            if (auto* menu = dynamic_cast<engine::Menu*>(up)) {
                if (!menu->isEnabled() || !menu->isTouchEnabled()) dead += std::string(", ") + key + "'s menu off";
                break;
            }
    }
    return dead;
}

}  // namespace

void HomeTrip::allow(long& waited, long frames, long most) { waited = std::min(waited + frames, most); }

void HomeTrip::begin(long frame) {
    start_ = frame;
    busyFrames_ = boxFrames_ = 0;
    lastStep_ = -1;
}

std::string HomeTrip::step(long frame, HostControl& host, const ScreenGlance& glance) {
    if (glance.busy || glance.countingDown) {
        allow(busyFrames_, 1, kBusyFrames);
        return "";
    }
    if (lastStep_ >= 0 && frame - lastStep_ < kStepFrames) return "";
    lastStep_ = frame;
    if (glance.topBox) {
        allow(boxFrames_, kBoxFrames, kBoxesFrames);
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
        if (!tapped.empty()) allow(boxFrames_, kBoxFrames, kBoxesFrames);
        if (tapped.empty()) tapped = tapFirst(host, {"pause_gohome", "pause"});
    }
    if (glance.scene == kResultScene) tapped = tapFirst(host, {"check_btn_goon", "check_btn_lvup"});
    if (tapped.empty()) tapped = tapFirst(host, {"goHome"});
    if (!tapped.empty()) return tapped;
    host.back();
    return "back";
}

void HomeTrip::check(long frame, const ScreenGlance& glance) {
    if (!active()) return;
    if (glance.scene == kHallScene && !glance.layered) {
        start_ = -1;
        growth_.sample(frame);
        return;
    }
    if (frame - start_ - busyFrames_ - boxFrames_ < kLimitFrames) return;
    log_.add(frame, "hall not reached from scene " + std::to_string(glance.scene),
             "going home, the hall did not come within 3 s (scene " + std::to_string(glance.scene) +
                 (glance.touchOn ? "" : ", touch off") + (glance.busy ? ", busy overlay" : "") +
                 (glance.topBox    ? ", a box up"
                  : glance.layered ? ", an overlay up"
                                   : "") +
                 deadButtons() + ")");
    start_ = -1;
}

}  // namespace host
