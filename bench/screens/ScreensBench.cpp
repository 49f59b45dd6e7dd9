// Entering each meta screen from the hall with a rich save (every hero a save can own, 100
// pets, long records), drawn headless on Mesa: the time from goToScene to the end of the
// screen's first drawn frame (glFinish), medians and worst of many entries. Then the pet
// hub's feed list of those 100 pets: building the tab, and one feed with the list's rebuild,
// each to the end of the next drawn frame. Goal: each under 8 ms, half a frame at 56 frames
// per second.
#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "BaseScene.h"
#include "BenchGame.h"
#include "ConfigManager.h"
#include "DataManager.h"
#include "PetLayer.h"
#include "PetWeiyangLayer.h"
#include "SceneManager.h"
#include "ScreenRegistry.h"
#include "UserInfo.h"
#include "engine/base/Director.h"
#include "engine/menu/MenuItem.h"
#include "engine/platform/EGLView.h"

namespace {

constexpr int kEntries = 40;

struct Screen {
    const char* name;
    SceneID id;
    SceneID from;  // the hall itself is entered from the pre-battle screen
};
const Screen kScreens[] = {
    {"hall", kSceneHall, kSceneReadybattle},
    {"hero list", kSceneChar, kSceneHall},
    {"upgrade", kSceneUserinfo, kSceneHall},
    {"pre-battle", kSceneReadybattle, kSceneHall},
};

void writeRichSave() {
    UserInfo* user = UserInfo::GetInstance();
    DataManager::GetInstance()->init();
    user->fx1 = 1;
    user->fx2 = 2;
    for (int hero : {1, 4, 5, 6, 7}) {
        user->heroOwned[hero - 1] = 1;
        user->atkLevel[hero - 1] = 150;
        user->hpLevel[hero - 1] = 120;
    }
    user->chuzhanKeng = 5;
    user->chuzhanList = "14567";
    user->currentHero = 4;
    user->gems = 5000;
    user->setMyCoin(2000000);
    user->item5 = 12;
    user->item6 = 7;
    user->recodeLevel = 30;
    user->recodeHighValue = 812;
    user->recodeOnceHigh = 24517;
    const int kinds[] = {101, 102, 203, 304, 405, 506, 106, 1001, 2001, 2003};
    for (int i = 0; i < 100; ++i) {
        BaobaoInfo pet;
        pet.type = pet.skilltype = kinds[i % 10];
        pet.exp = i * 9000;
        user->pets[i] = pet;
    }
    user->tili = 8;
    DataManager::GetInstance()->achiveUserInfo();
    DataManager::GetInstance()->achiveBaobaoInfo();
    DataManager::GetInstance()->init();  // read back as a start would
}

double enterOnce(engine::Director* director, const Screen& screen) {
    SceneManager* scenes = SceneManager::GetInstance();
    scenes->goToScene(screen.from);
    for (int i = 0; i < 3; ++i) director->mainLoop();
    glFinish();
    const auto start = std::chrono::steady_clock::now();
    scenes->goToScene(screen.id);
    director->mainLoop();
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void printTimes(const char* name, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    std::printf("%-12s %8.2f ms %8.2f ms\n", name, times[times.size() / 2], times.back());
}

// The time of a step on the stage, to the end of the next drawn frame.
template <class Step>
double timed(engine::Director* director, const Step& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    director->mainLoop();
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The feed button of the highest row whose pet is fed (its main button, in the menu at the
// row's origin).
engine::MenuItem* topFeedButton(PetWeiyangLayer* tab) {
    for (int row = tab->rowCount(); row >= 1; --row) {
        const BaobaoInfo* pet = UserInfo::GetInstance()->findPet(row - 1);
        engine::Node* cell = tab->petList->getContainer()->getChildByTag(row);
        const BaobaoCfg cfg = pet ? ConfigManager::getBaobaoCfg(pet->type, pet->exp) : BaobaoCfg{};
        if (!cell || cfg.fighting != 1 || cfg.level >= 100) continue;
        for (const auto& child : cell->getChildren())
            if (child->getPosition() == engine::Vec2(0, 0))
                for (const auto& item : child->getChildren())
                    if (auto* button = dynamic_cast<engine::MenuItem*>(item.get())) return button;
    }
    return nullptr;
}

void benchFeedList(engine::Director* director) {
    SceneManager::GetInstance()->goToScene(kScenePet);
    for (int i = 0; i < 3; ++i) director->mainLoop();
    auto* scene = dynamic_cast<BaseScene*>(SceneManager::getCurrentScene());
    auto* hub = scene ? dynamic_cast<PetLayer*>(scene->getBaseLayer()) : nullptr;
    PetWeiyangLayer* tab = hub ? hub->weiyangLayer() : nullptr;
    if (!tab) {
        std::fprintf(stderr, "screens_bench: no feed tab\n");
        return;
    }
    hub->goWeiyang(nullptr);  // shown once: its pictures loaded
    std::vector<double> builds, feeds;
    for (int i = 0; i < kEntries; ++i) builds.push_back(timed(director, [tab] { tab->initCall(); }));
    for (int i = 0; i < kEntries; ++i) {
        engine::MenuItem* feed = topFeedButton(tab);
        if (!feed) break;
        feeds.push_back(timed(director, [tab, feed] { tab->goWeiyang(feed); }));
    }
    std::printf("%-12s %10s %10s   (100 pets, to the end of the next drawn frame, %d times)\n", "feed list", "median",
                "worst", kEntries);
    printTimes("build", builds);
    if (!feeds.empty()) printTimes("feed", feeds);
}

}  // namespace

int main() {
    engine::RefPtr<engine::EGLView> view(engine::EGLView::create(480, 800));
    if (!view) {
        std::fprintf(stderr, "screens_bench: no EGL context\n");
        return 1;
    }
    view->setDesignResolutionSize(480, 800, engine::ResolutionPolicy::ShowAll);
    const std::filesystem::path saves = std::filesystem::temp_directory_path() / "screens_bench_saves";
    if (!startBenchGame(saves)) return 1;
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(view.get());

    writeRichSave();
    registerScreens();
    SceneManager::GetInstance()->resourcesLoaded = true;
    SceneManager::GetInstance()->goToScene(kSceneHall);
    director->mainLoop();

    std::printf("%-12s %10s %10s   (goToScene to the end of the first drawn frame, %d entries)\n", "screen", "median",
                "worst", kEntries);
    for (const Screen& screen : kScreens) {
        enterOnce(director, screen);  // the first entry loads the screen's pictures
        std::vector<double> times;
        for (int i = 0; i < kEntries; ++i) times.push_back(enterOnce(director, screen));
        printTimes(screen.name, times);
    }
    benchFeedList(director);
    director->end();
    director->mainLoop();
    std::filesystem::remove_all(saves);
    return 0;
}
