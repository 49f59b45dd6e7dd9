/*
 * Polls every frame for a moment when an alert box can stay up, then posts the failure text
 * through the alert command. update() counts the frames of the running scene and leaves at the
 * first condition that does not hold.
 */
#include "SaveNotice.h"

#include "AlertCommand.h"
#include "BaseScene.h"
#include "CurlManager.h"
#include "ResourceManager.h"
#include "SaveFailures.h"
#include "SceneManager.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"

void SaveNotice::start() {
    // One object serves every call, so a second start() does not create a second notice.
    static SaveNotice* notice = new SaveNotice();
    engine::Director::getInstance()->getScheduler()->scheduleUpdateForTarget(
        notice, schedule_selector(SaveNotice::update), engine::Scheduler::kSystemPriority, false);
}

void SaveNotice::update(float) {
    engine::Scene* running = SceneManager::getCurrentScene();
    if (running != m_scene) {
        m_scene = running;
        // A new scene's first frame counts as 1, so the checks below can pass from its 56th frame.
        m_framesShown = 0;
    }
    ++m_framesShown;
    const SceneID id = SceneManager::getCurrentSceneId();
    if (id == kSceneNone || id == kSceneLoading || id == kSceneBattle || m_framesShown < kSettleFrames) return;
    auto* scene = dynamic_cast<BaseScene*>(running);
    if (!scene || !scene->getAlertLayer() || scene->getAlertLayer()->getChildrenCount() > 0) return;
    // The end of a server exchange clears every box: wait until none is under way.
    if (CurlManager::sharedManager()->getRequestCount() > 0) return;
    // Stays last, so that a notice is taken only in a frame that can show it.
    if (!SaveFailures::takeNotice()) return;
    AlertCommand::create()->postOB("", ResourceManager::GetInstance()->getLocalizedString("save_failed"), nullptr,
                                   nullptr, true, false, kAlertPlain);
}
