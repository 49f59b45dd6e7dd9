// The collision pass's kills and hits: whatever kills an enemy, its death plays without its bar
// and throws what the time asks for; a hit for all the health left is a death, and the dead
// hero takes no more hits.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "BulletObj.h"
#include "EnemyLayer.h"
#include "EnemyObj.h"
#include "MyLayer.h"
#include "PropObj.h"
#include "TouchLayer.h"
#include "TowerObj.h"
#include "engine/base/Array.h"
#include "engine/sprite/Sprite.h"
#include "engine/widgets/ProgressTimer.h"

#include <functional>

namespace {

// Each test starts with the hero placed, its own fire ended, new waves switched off and the bullet
// list empty, so neither stray shots nor arriving enemies disturb the counts and health a test
// checks.
class Kills : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        startBattle("1");
        ASSERT_GT(runUntilHeroPlaced(), 0);
        // Firing and wave creation stop before the bullet list is emptied, so that nothing refills
        // it afterwards.
        player()->endBullet();
        enemies()->setCreateEnemy(false);
        data().bulletList->removeAllObjects();
    }
};

TEST_F(Kills, AHurtEnemyDiesWithoutItsBar) {
    struct Case {
        const char* how;
        bool overHero;  // at the hero's x, above it
        std::function<void(EnemyObj*)> kill;
    };
    const Case cases[] = {
        {"by a shot", false,
         [this](EnemyObj* e) {
             // The shot starts just below the enemy, and its 1000 exceeds the 410 points left, so
             // one frame of the collision pass is enough to kill.
             placeShot(e->getPositionX(), e->getPositionY() - 20, 1000);
             run(1);
         }},
        {"by the laser", true,
         [this](EnemyObj*) {
             // The laser is on for a single frame and off again before the checks, since a flag
             // left on would also reach the enemies of later cases.
             touch()->laserOn = 1;
             run(1);
             touch()->laserOn = 0;
         }},
        {"by a sprinting hero", true,
         [this](EnemyObj* e) {
             e->setPosition(hero()->getPosition());
             touch()->sprinting = 1;
             run(1);
             touch()->sprinting = 0;
         }},
        {"as a treasure enemy", false,
         [this](EnemyObj* e) {
             // Only the type changes after placing, so the enemy keeps the health and the visible
             // bar of kind 5 while its kill takes the treasure path.
             e->type = 1003;
             touch()->killEnemy(e);
         }},
        {"by a line clearer of its wave", false,
         [this](EnemyObj*) { touch()->killEnemy(placeEnemy(1001, 400, 500, 1)); }},
        {"when a sprint ends", false, [this](EnemyObj*) { touch()->clearCreen(400); }},
    };
    for (const Case& c : cases) {
        const float x = c.overHero ? hero()->getPositionX() : 100, y = 500;
        EnemyObj* enemy = placeEnemy(5, x, y, 1);  // 820 hit points
        // The enemy leaves the list and later its parent, yet is still read after both, so the
        // test holds its own reference.
        engine::RefPtr<EnemyObj> keep(enemy);
        // The first shot takes 820 down to 410; the bar must be showing before the kill, or
        // finding it hidden afterwards would prove nothing.
        placeShot(x, y - 20, 410);
        run(1);
        ASSERT_EQ(enemy->hp, 410) << c.how;
        ASSERT_TRUE(enemy->hpBar->isVisible()) << c.how;
        // The count runs on from case to case, so each is compared with its own start. It only has
        // to grow, because the line clearer case brings a second enemy into the kill.
        const int kills = touch()->killCount();
        c.kill(enemy);
        EXPECT_GT(touch()->killCount(), kills) << c.how;
        EXPECT_FALSE(data().enemyList->containsObject(enemy)) << c.how;
        EXPECT_EQ(enemy->getParent(), enemies()) << c.how << ": its death still plays";
        EXPECT_FALSE(enemy->hpBar->isVisible()) << c.how;
        EXPECT_FALSE(enemy->hpBack->isVisible()) << c.how;
        run(56);  // the death ends; the next case starts on a clear screen
        EXPECT_EQ(enemy->getParent(), nullptr) << c.how;
        data().enemyList->removeAllObjects();
    }
}

TEST_F(Kills, DuringBossTimeAKillDropsOneCoinButATreasureStillItsSeventy) {
    // An ordinary enemy leaves one drop worth one coin; the treasure leaves ten drops worth 70
    // coins together, so number and value are checked apart.
    const struct {
        int kind;
        size_t drops;
        int coins;
    } cases[] = {{5, 1, 1}, {1003, 10, 70}};
    touch()->setIsBossTime(true);
    for (const auto& c : cases) {
        data().propList->removeAllObjects();
        EnemyObj* enemy = placeEnemy(5, 100, 500);
        enemy->type = c.kind;
        touch()->killEnemy(enemy);
        EXPECT_EQ(data().propList->count(), c.drops) << c.kind;
        int coins = 0;
        for (engine::Ref* object : *data().propList) coins += PropObj::coinsOf(static_cast<PropObj*>(object)->kind);
        EXPECT_EQ(coins, c.coins) << c.kind;
    }
    touch()->setIsBossTime(false);
}

TEST_F(Kills, AHitForAllTheHealthLeftIsADeathAndTheDeadHeroTakesNoMoreHits) {
    // The hit equals the remaining health exactly, the smallest one that must kill; one point less
    // would leave the hero alive.
    touch()->hitMe(data().get_BattleHp());
    EXPECT_TRUE(touch()->isDead());
    EXPECT_EQ(data().get_BattleHp(), 0);
    run(56 * 2 + 5);  // the death's invincibility is over; the hero is still down
    ASSERT_FALSE(touch()->isInvincible());
    ASSERT_TRUE(touch()->isDead());
    // With the invincibility over, only being dead can keep the hero from colliding with an enemy
    // placed right on it.
    EnemyObj* enemy = placeEnemy(5, hero()->getPositionX(), hero()->getPositionY());
    run(1);
    EXPECT_TRUE(data().enemyList->containsObject(enemy)) << "it passes through";
    EXPECT_EQ(data().get_BattleHp(), 0);
}

}  // namespace
