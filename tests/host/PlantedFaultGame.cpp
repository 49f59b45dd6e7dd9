// `game` with one fault planted, for the monkey's own tests: PLANT=NAME in the environment
// picks the fault; the rest is the game as built. Each fault is one that a check of the
// monkey must catch, so that a clean monkey run means something; the "quantity-dialog" plant
// is no fault but a screen the way home must get out of as a player would.
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "AppReport.h"
#include "BaseScene.h"
#include "DataHost.h"
#include "DataManager.h"
#include "FrameDriver.h"
#include "GameMain.h"
#include "HttpServerManager.h"
#include "SceneManager.h"
#include "ScreenGlance.h"
#include "ShopLayer.h"
#include "ShopPropLayer.h"
#include "UserInfo.h"
#include "engine/base/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/menu/Menu.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Layer.h"

namespace {

constexpr long kPlantFrame = 700;
const char* const kSpendTrace = "HttpServerManager::subNowMb";

// Menus off and the back key ignored on every screen but the hall: nothing leads home.
void lockScreen(engine::Node* node) {
    if (auto* menu = dynamic_cast<engine::Menu*>(node)) menu->setEnabled(false);
    if (auto* layer = dynamic_cast<engine::Layer*>(node)) layer->setKeypadEnabled(false);
    for (const auto& child : node->getChildren()) lockScreen(child.get());
}

class PlantedFault : public host::FrameDriver {
public:
    explicit PlantedFault(std::string name) : name_(std::move(name)) {
        host::watchTrace([this](const std::string& line) {
            if (line.find(kSpendTrace) != std::string::npos) spentThisFrame_ = true;
        });
    }

    void beforeFrame(long, host::HostControl&) override {}
    bool failed() const override { return false; }

    void afterFrame(long frame) override {
        UserInfo& user = *UserInfo::GetInstance();
        const std::map<std::string, std::function<void()>> faults = {
            // A purchase that takes one gem more than it asked for.
            {"overcharge",
             [&] {
                 if (spentThisFrame_ && !overcharged_++) user.gems -= 1;
             }},
            // A box that names 5 gems, then a purchase of 6.
            {"box-price", [&] { boxThenSpend(frame); }},
            {"free-gems",
             [&] {
                 if (frame == kPlantFrame) user.gems += 50;
             }},
            {"negative-coins",
             [&] {
                 if (frame == kPlantFrame) user.setMyCoin(-5);
             }},
            // The touch switch turned off and left off, with nothing on screen.
            {"touch-off", [&] { touchOff(frame); }},
            // A save whose sidecar no longer checks.
            {"broken-sidecar", [&] { breakSidecar(frame); }},
            // From the first way home on, every screen but the hall locked.
            {"soft-lock", [&] { softLock(frame); }},
            // The shop's quantity dialog open (the top bar off under it) as the first way home begins.
            {"quantity-dialog", [&] { openQuantityDialog(frame); }},
        };
        if (const auto fault = faults.find(name_); fault != faults.end()) fault->second();
        spentThisFrame_ = false;
    }

private:
    static void touchOff(long frame) {
        const host::ScreenGlance glance = host::ScreenGlance::now();
        if (frame >= kPlantFrame && !glance.busy && !glance.layered)
            engine::Director::getInstance()->getTouchDispatcher()->setDispatchEvents(false);
    }

    static void breakSidecar(long frame) {
        if (frame != kPlantFrame) return;
        DataManager::GetInstance()->achiveUserInfo();
        std::ofstream(engine::FileUtils::getInstance()->getWritablePath() + "user.xml.crypto.md5", std::ios::trunc)
            << "00000000000000000000000000000000";
    }

    static void boxThenSpend(long frame) {
        auto* scene = dynamic_cast<BaseScene*>(SceneManager::getCurrentScene());
        if (!scene) return;
        if (frame == kPlantFrame) DataHost::current().showMessage("花费 5 钻石");
        if (frame != kPlantFrame + 1) return;
        scene->getAlertLayer()->removeAllChildren();
        HttpServerManager::GetInstance()->subNowMb(6);
    }

    static void softLock(long frame) {
        constexpr long kFirstTrip = 30 * 56 - 100;
        if (frame == kFirstTrip && SceneManager::getCurrentSceneId() == kSceneHall)
            SceneManager::GetInstance()->goToScene(kSceneUserinfo);
        if (frame >= kFirstTrip && SceneManager::getCurrentSceneId() != kSceneHall)
            if (engine::Node* running = engine::Director::getInstance()->getRunningScene()) lockScreen(running);
    }

    void openQuantityDialog(long frame) {
        if (hallFrame_ < 0 && SceneManager::getCurrentSceneId() == kSceneHall &&
            SceneManager::GetInstance()->resourcesLoaded)
            hallFrame_ = frame;
        // The monkey starts on the frame after it first sees the hall, and goes home 30 s later.
        if (hallFrame_ < 0 || frame != hallFrame_ + 30 * 56) return;
        SceneManager::GetInstance()->goToScene(kSceneShop);
        auto* scene = dynamic_cast<BaseScene*>(SceneManager::getCurrentScene());
        auto* shop = scene ? dynamic_cast<ShopLayer*>(scene->getBaseLayer()) : nullptr;
        if (!shop) return;
        shop->goToPropLayer();
        engine::Node* shockwave = engine::Node::create();
        shockwave->setTag(ShopPropLayer::kShockwave);
        shop->propLayer()->goToBuy(shockwave);
    }

    std::string name_;
    long hallFrame_ = -1;
    bool spentThisFrame_ = false;
    int overcharged_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const char* plant = std::getenv("PLANT");
    PlantedFault fault(plant ? plant : "");
    return host::runGame(argc, argv, &fault);
}
