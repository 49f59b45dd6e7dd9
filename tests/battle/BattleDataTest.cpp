/*
 * Checks the line-up and battle values kept in the UserInfo and battle_data singletons, and how
 * ObjectPool orders and owns what it holds. A line-up is a string with one digit per hero, read at
 * chuzhanStep, which counts from 1. The pool cases make pools of their own but share the process's
 * autorelease pool, which they drain themselves.
 */
#include <gtest/gtest.h>

#include "ObjectPool.h"
#include "UserInfo.h"
#include "battle_data.h"
#include "engine/base/AutoreleasePool.h"

namespace {

struct Item : engine::Ref {};

class BattleData : public ::testing::Test {
protected:
    // The singletons carry over from case to case. Health and attack are not reset here, so a case
    // that reads them sets them first.
    void SetUp() override {
        data.setFuhuoId(0);
        data.chuzhanStep = 1;
        user.chuzhanList = "123";
    }
    UserInfo& user = *UserInfo::GetInstance();
    battle_data& data = *battle_data::getInstance();
};

TEST_F(BattleData, HeroFourFliesWithHalfAsMuchHealthAgain) {
    user.chuzhanList = "41";
    data.recove_BattleHp();
    const int plain = user.getHpValue_o(4);
    // The cast drops the fraction: a plain value of 101 would give 151.
    EXPECT_EQ(data.get_BattleHp(), static_cast<int>(plain * 1.5));
    data.setFuhuoId(4);
    EXPECT_EQ(data.get_BattleHp(), plain);
    data.setFuhuoId(0);
    // Here hero 4 comes second, by upChuzhanStep(), and starts with the plain value until the
    // recovery with the prop adds the half.
    user.chuzhanList = "14";
    EXPECT_TRUE(data.upChuzhanStep());
    EXPECT_EQ(data.getChuzhanId(), 4);
    EXPECT_EQ(data.get_BattleHp(), plain);
    data.recove_BattleHpWithProp();
    EXPECT_EQ(data.get_BattleHp(), static_cast<int>(plain * 1.5));
}

TEST_F(BattleData, AShortLineUpRunsOut) {
    user.chuzhanList = "5";
    EXPECT_EQ(data.getChuzhanId(), 5);
    data.recove_BattleAtk();
    data.recove_BattleHp();
    const int atk = data.get_BattleAtk(), hp = data.get_BattleHp();
    // The step still moves to 2 although the line-up has one digit; the id then reads 0, and
    // attack and health keep the last hero's values.
    EXPECT_FALSE(data.upChuzhanStep());
    EXPECT_EQ(data.chuzhanStep, 2);
    EXPECT_EQ(data.getChuzhanId(), 0);
    EXPECT_EQ(data.get_BattleAtk(), atk);
    EXPECT_EQ(data.get_BattleHp(), hp);
}

TEST_F(BattleData, TheReviveHeroOverridesTheLineUp) {
    data.setFuhuoId(6);
    for (int step : {1, 2, 3, 9}) {
        data.chuzhanStep = step;
        EXPECT_EQ(data.getChuzhanId(), 6);
    }
}

TEST_F(BattleData, ValuesNeverGoBelowZero) {
    data.set_BattleHp(-30);
    EXPECT_EQ(data.get_BattleHp(), 0);
    data.set_BattleAtk(-1);
    EXPECT_EQ(data.get_BattleAtk(), 0);
}

TEST(ObjectPoolTest, FreeObjectsComeBackInTheOrderReturned) {
    ObjectPool<int, Item*> pool;
    EXPECT_EQ(pool.dequeueResuableObjectWithIdentifier(1), nullptr);
    engine::RefPtr<Item> first(new Item), second(new Item);
    // Each RefPtr holds a reference of its own, so giving up the one from new leaves it the sole
    // owner.
    first->release();
    second->release();
    pool.addObject(first.get(), 1);
    pool.addObject(second.get(), 1);
    pool.addObject(nullptr, 1);
    EXPECT_EQ(pool.dequeueResuableObjectWithIdentifier(2), nullptr);
    EXPECT_EQ(pool.freeCount(), 2u);
    EXPECT_EQ(pool.dequeueResuableObjectWithIdentifier(1), first.get());
    EXPECT_EQ(pool.dequeueResuableObjectWithIdentifier(1), second.get());
    EXPECT_EQ(pool.dequeueResuableObjectWithIdentifier(1), nullptr);
    // Draining lets go of what the autorelease pool still holds of the dequeued objects; the
    // reference left is the RefPtr's.
    engine::AutoreleasePool::shared().drain();
    EXPECT_EQ(first->referenceCount(), 1u);
}

TEST(ObjectPoolTest, AnObjectReturnedTwiceWaitsOnce) {
    ObjectPool<int, Item*> pool;
    engine::RefPtr<Item> object(new Item);
    object->release();
    pool.addObject(object.get(), 3);
    pool.addObject(object.get(), 3);
    // Another identifier makes no difference while the object waits: it stays filed under 3.
    pool.addObject(object.get(), 4);
    EXPECT_EQ(pool.freeCount(), 1u);
    EXPECT_EQ(pool.dequeueResuableObjectWithIdentifier(3), object.get());
    EXPECT_EQ(pool.dequeueResuableObjectWithIdentifier(3), nullptr);
    engine::AutoreleasePool::shared().drain();
}

}  // namespace
