/*
 * Moves a launch on from the hall to a chosen scene. A scheduled object polls each frame until the
 * resources are loaded and the hall is current, then asks for the scene once and stays idle.
 */
#include "SceneStart.h"

#include <algorithm>
#include <iterator>

#include "SceneManager.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"

namespace host {

namespace {

constexpr SceneID kStartScenes[] = {kSceneBattle,   kSceneHall, kScenePet,    kSceneShop,
                                    kSceneUserinfo, kSceneChar, kSceneHonnor, kSceneReadybattle};

class SceneStart : public engine::Ref {
public:
    explicit SceneStart(SceneID id) : id_(id) {}

    void update(float) {
        SceneManager* scenes = SceneManager::GetInstance();
        if (entered_ || !scenes->resourcesLoaded || SceneManager::getCurrentSceneId() != kSceneHall) return;
        // Latched before the jump, so a later return to the hall does not send the player away
        // again.
        entered_ = true;
        if (id_ != kSceneHall) scenes->goToScene(id_);
    }

private:
    SceneID id_;
    bool entered_ = false;
};

}  // namespace

bool isStartScene(long id) {
    return std::find(std::begin(kStartScenes), std::end(kStartScenes), id) != std::end(kStartScenes);
}

void addSceneStart(SceneID id) {
    // Never deleted, so the target the scheduler calls stays valid; being static, it keeps the id
    // of the first call.
    static SceneStart* start = new SceneStart(id);
    // Just after the system's own updates, so the report's scene log sees the hall before the
    // start replaces it.
    engine::Director::getInstance()->getScheduler()->scheduleUpdateForTarget(
        start, schedule_selector(SceneStart::update), engine::Scheduler::kSystemPriority + 1);
}

}  // namespace host
