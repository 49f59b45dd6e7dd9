/*
 * Waits on the scheduler until the loading screen is current, then fills the player record once
 * and writes it out through DataManager.
 */
#include "RichSave.h"

#include "DataManager.h"
#include "SceneManager.h"
#include "UserInfo.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

namespace host {

namespace {

void enrich(UserInfo& user) {
    user.gems = 30000;
    user.setMyCoin(3000000);
    for (int hero = 0; hero < 3; ++hero) user.heroOwned[hero] = 1;
    user.chuzhanKeng = 2;
    user.tili = 10;
    user.item5 = user.item6 = user.item7 = 5;
    // Types 103 and 203 come twice, so seven pets of five types are added.
    for (int type : {103, 203, 303, 401, 2003, 103, 203}) user.BB_addBaobao(type);
    user.recodeHighValue = 60000;
    user.recodeOnceHigh = 30000;
    user.honnorLgGb = 2000000;
    user.honnorLgRec = 60000;
    user.honnorOnceRec = 30000;
}

class RichSave : public engine::Ref {
public:
    void update(float) {
        // Runs again on later updates until the loading screen is there; filling the record sooner
        // would let the loaded save replace it. Unscheduling then makes this happen once.
        if (SceneManager::getCurrentSceneId() != kSceneLoading) return;
        engine::Director::getInstance()->getScheduler()->unscheduleUpdateForTarget(this);
        enrich(*UserInfo::GetInstance());
        DataManager* data = DataManager::GetInstance();
        // A failed first write skips the pet write; the filled record stays in memory either way.
        if (!data->achiveUserInfo() || !data->achiveBaobaoInfo())
            engine::logWarning("monkey", "the rich save could not be written");
    }
};

}  // namespace

void addRichSave(bool emptyFolder) {
    if (!emptyFolder) return;
    // Never released, so the scheduled target lives as long as the program.
    static RichSave* save = new RichSave;
    engine::Director::getInstance()->getScheduler()->scheduleUpdateForTarget(save, schedule_selector(RichSave::update),
                                                                             engine::Scheduler::kSystemPriority);
}

}  // namespace host
