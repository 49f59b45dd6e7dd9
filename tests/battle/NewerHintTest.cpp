// A new player's first-drag hint: shown 2 s into the battle with the waves, stones and distance
// held back, gone with the first drag of the finger, which starts them.
#include "BattleFixture.h"
#include "EnemyLayer.h"
#include "TouchLayer.h"
#include "UiLayer.h"
#include "UserInfo.h"
#include "engine/input/TouchDispatcher.h"

namespace {

using Phase = engine::TouchDispatcher::Phase;

class NewerHint : public BattleFixture {};

TEST_F(NewerHint, ANewPlayerWaitsForTheFirstDrag) {
    startBattle("1", 7, [](UserInfo& record) { record.newerPending = 1; });
    run(56 * 2 + 2);
    ASSERT_NE(hud()->newerHint(), nullptr);
    EXPECT_FALSE(enemies()->isCreateEnemy());
    EXPECT_FALSE(hud()->isRec());
    const int distance = data().runDistance;
    run(56 * 3);
    EXPECT_EQ(data().runDistance, distance);

    runner.touch(Phase::Began, 240, 100);
    runner.touch(Phase::Moved, 260, 100);
    EXPECT_EQ(hud()->newerHint(), nullptr);
    EXPECT_TRUE(enemies()->isCreateEnemy());
    EXPECT_TRUE(hud()->isRec());
    EXPECT_EQ(UserInfo::GetInstance()->newerPending, 0);
    runner.touch(Phase::Ended, 260, 100);
    run(56);
    EXPECT_GT(data().runDistance, distance);
}

TEST_F(NewerHint, AKnownPlayerCountsFromTwoSecondsWithoutAHint) {
    startBattle("1");
    run(56 * 2 + 2);
    EXPECT_EQ(hud()->newerHint(), nullptr);
    EXPECT_TRUE(hud()->isRec());
    runner.touch(Phase::Began, 240, 100);
    runner.touch(Phase::Moved, 260, 100);  // a drag without a hint changes nothing
    EXPECT_TRUE(enemies()->isCreateEnemy());
    runner.touch(Phase::Ended, 260, 100);
}

}  // namespace
