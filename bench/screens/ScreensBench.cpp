// Entering each meta screen from the hall with a rich save (every hero a save can own, 100
// pets, long records), drawn headless on Mesa: the time from goToScene to the end of the
// screen's first drawn frame (glFinish), medians and worst of many entries. Goal: each under
// 8 ms, half a frame at 56 frames per second.
#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "BenchGame.h"
#include "DataManager.h"
#include "SceneManager.h"
#include "ScreenRegistry.h"
#include "UserInfo.h"
#include "engine/base/Director.h"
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
        std::sort(times.begin(), times.end());
        std::printf("%-12s %8.2f ms %8.2f ms\n", screen.name, times[times.size() / 2], times.back());
    }
    director->end();
    director->mainLoop();
    std::filesystem::remove_all(saves);
    return 0;
}
