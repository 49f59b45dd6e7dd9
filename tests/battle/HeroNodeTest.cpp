// The hero on the battle screen and its guns: pet slots whose pet went missing, the shot picture
// of the hero now flying, the bursts of a hit and of a death, and a hero taking over from one
// with a built-in magnet.
#include <gtest/gtest.h>

#include "AudioRecorder.h"
#include "BackgroundLayer.h"
#include "EnemyLayer.h"
#include "EnemyObj.h"

#include "BattleCfg.h"
#include "BattleFixture.h"
#include "BulletObj.h"
#include "DataManager.h"
#include "FlickerSprite.h"
#include "MyLayer.h"
#include "SceneManager.h"
#include "TouchLayer.h"
#include "TowerObj.h"
#include "UserInfo.h"
#include "XmlFile.h"
#include "engine/base/Array.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"

#include <cmath>
#include <vector>

namespace {

class HeroNode : public BattleFixture {
protected:
    int savedNumber(const char* key) const {
        XmlFile file;
        if (!file.readXmlFile(saves.path() + "user.xml")) return -1;
        return file.getIntegerForKey(key, -1);
    }
    // Shots of the kind fired within `frames` frames.
    int shotsOfKind(int kind, int frames) {
        int count = 0;
        for (int i = 0; i < frames; ++i) {
            run(1);
            for (engine::Ref* object : *data().bulletList)
                if (static_cast<BulletObj*>(object)->type == kind) ++count;
        }
        return count;
    }
    static BaobaoInfo pet(int type, int slot, int hero) {
        BaobaoInfo info;
        info.type = type;
        info.isGo = slot;
        info.isGoSt = hero;
        return info;
    }
    static bool shows(const BulletObj* shot, const std::string& frame) {
        return shot->picture()->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame));
    }
};

TEST_F(HeroNode, ASlotMarkedTakenWithoutItsPetIsRepairedAtTheNextStart) {
    struct Case {
        const char* what;
        bool petInSlot1, petInSlot2;
        bool node1, node2;
    };
    // The first slot that misses its pet leaves every later slot without a pet node too.
    const Case cases[] = {{"slot 1 empty", false, true, false, false}, {"slot 2 empty", true, false, true, false}};
    for (const Case& c : cases) {
        ASSERT_TRUE(DataManager::GetInstance()->init());
        startBattle("1", 7, [&c](UserInfo& record) {
            record.fx1 = 1;
            record.petSlot[0][0] = record.petSlot[0][1] = 1;
            if (c.petInSlot1) record.pets[0] = pet(101, 1, 1);
            if (c.petInSlot2) record.pets[1] = pet(301, 2, 1);
            ASSERT_TRUE(DataManager::GetInstance()->achiveUserInfo());
        });
        ASSERT_EQ(savedNumber("fx1"), 1) << c.what;
        ASSERT_GT(runUntilHeroPlaced(), 0) << c.what;
        EXPECT_EQ(hero()->petNode1() != nullptr, c.node1) << c.what;
        EXPECT_EQ(hero()->petNode2() != nullptr, c.node2) << c.what;
        EXPECT_EQ(UserInfo::GetInstance()->fx1, 0) << c.what;
        EXPECT_EQ(savedNumber("fx1"), 0) << c.what << ": the repair marker is saved";
        EXPECT_EQ(shotsOfKind(99993, 112), 0) << c.what << ": no gun for the fire pet without a node";
        EXPECT_EQ(shotsOfKind(99991, 112) > 0, c.node1) << c.what;
        SceneManager::GetInstance()->goToScene(kSceneHall);
        run(2);
    }
}

TEST_F(HeroNode, TheMainGunShowsTheAttackLevelOfTheHeroNowFlying) {
    struct Case {
        int level;
        const char* frame;
    };
    for (const Case c : {Case{0, "buttle_1_0000.png"}, Case{4, "buttle_1_0000.png"}, Case{5, "buttle_2_0000.png"},
                         Case{12, "buttle_3_0000.png"}}) {
        startBattle("12", 7, [&c](UserInfo& record) {
            record.atkLevel[0] = c.level;
            record.atkLevel[1] = 0;
        });
        ASSERT_GT(runUntilHeroPlaced(), 0);
        run(3);
        ASSERT_GT(data().bulletList->count(), 0u);
        for (engine::Ref* object : *data().bulletList)
            EXPECT_TRUE(shows(static_cast<BulletObj*>(object), c.frame)) << "level " << c.level;
        // A pooled shot re-skinned for the next hero of the line-up shows that hero's picture.
        data().upChuzhanStep();
        player()->endBullet();
        run(70);  // every shot above the screen, back in the pool
        ASSERT_GT(player()->pooledCount(), 0u);
        player()->startBullet();
        run(3);
        for (engine::Ref* object : *data().bulletList)
            EXPECT_TRUE(shows(static_cast<BulletObj*>(object), "buttle_1_0000.png")) << "level " << c.level;
        SceneManager::GetInstance()->goToScene(kSceneHall);
        run(2);
    }
}

TEST_F(HeroNode, AShotKindWithoutAPictureOfItsOwnKeepsTheLastOne) {
    startBattle("1");
    ASSERT_GT(runUntilHeroPlaced(), 0);
    engine::RefPtr<BulletObj> shot(BulletObj::create());
    struct Case {
        int kind;
        const char* frame;
    };
    const Case cases[] = {{99993, "buttlebb_3_0000.png"}, {100003, "buttle_28_0000.png"}, {5000, "buttle_28_0000.png"},
                          {100006, "buttle_10_0000.png"}, {1, "buttle_1_0000.png"},       {0, "buttle_1_0000.png"}};
    for (const Case& c : cases) {
        shot->CreatBullet(c.kind);
        EXPECT_EQ(shot->type, c.kind);
        EXPECT_TRUE(shows(shot.get(), c.frame)) << c.kind;
    }
}

TEST_F(HeroNode, AHitPopsABurstAndADeathBlinksOneWhileTheBackgroundShakes) {
    struct Case {
        const char* what;
        bool lethal;
        std::vector<float> scales;  // of the burst at frames 1, 3, 12, 40 and 55
    };
    const Case cases[] = {
        // Grows in 0.2 s (11.2 frames), holds 0.6 s, shrinks in 0.2 s: one frame left at 55.
        {"a hit with health left", false, {1 / 11.2f, 3 / 11.2f, 1, 1, 1 / 11.2f}},
        // Seven 0.05 s (2.8 frame) steps to 1, 0, 1, 0, 1, 0, 1, then it stays: frame 3 is a
        // 0.2 frames into the first step down, frame 12 0.8 frames into the third step up.
        {"a death", true, {1 / 2.8f, 1 - 0.2f / 2.8f, 0.8f / 2.8f, 1, 1}},
    };
    for (const Case& c : cases) {
        testsupport::AudioRecorder audio;
        startBattle("1");
        ASSERT_GT(runUntilHeroPlaced(), 0);
        enemies()->setCreateEnemy(false);
        enemies()->setCanStone(false);
        run(120);
        if (c.lethal) {
            dropStoneOnHero();
        } else {
            EnemyObj* enemy = EnemyObj::create();
            enemy->CreateEnemy(5, 0);  // attack 200, far below the hero's health
            enemy->setContentSize({60, 60});
            enemy->setPosition(hero()->getPosition());
            enemies()->addChild(enemy, 3);
            data().enemyList->addObject(enemy);
        }
        run(1);
        ASSERT_EQ(touch()->isDead(), c.lethal) << c.what;
        engine::RefPtr<engine::Sprite> burst(player()->burst());
        ASSERT_NE(burst.get(), nullptr) << c.what;
        EXPECT_EQ(burst->getParent(), hero()) << c.what;
        EXPECT_EQ(burst->getZOrder(), 100) << c.what;
        EXPECT_EQ(audio.playedEffect("explosion.wav"), c.lethal) << c.what;
        BackgroundLayer* background = scene()->backgroundLayer();
        std::vector<float> scales, xs;
        for (int frame = 1; frame <= 55; ++frame) {
            run(1);
            xs.push_back(background->sprite1()->getPositionX());
            if (frame == 1 || frame == 3 || frame == 12 || frame == 40 || frame == 55)
                scales.push_back(burst->getScale());
        }
        ASSERT_EQ(scales.size(), c.scales.size());
        for (size_t i = 0; i < scales.size(); ++i) EXPECT_NEAR(scales[i], c.scales[i], 0.02f) << c.what << " " << i;
        // The background stands still while the hero is down (its layer is paused): it shakes
        // only after a hit the hero survives.
        for (size_t i = 1; i < xs.size(); ++i) {
            const float expected = c.lethal ? xs[0] : -xs[i - 1];
            EXPECT_FLOAT_EQ(xs[i], expected) << c.what << " " << i;
        }
        if (!c.lethal) {
            EXPECT_FLOAT_EQ(std::abs(xs[0]), 7.5f);
        }
        run(2);  // a second after the hit
        EXPECT_EQ(player()->burst(), nullptr) << c.what;
        EXPECT_EQ(burst->getParent(), nullptr) << c.what;
        if (!c.lethal) {
            run(1);
            EXPECT_FLOAT_EQ(background->sprite1()->getPositionX(), 0) << "the shake ends with the burst";
        }
        SceneManager::GetInstance()->goToScene(kSceneHall);
        run(2);
    }
}

TEST_F(HeroNode, AHeroTakingOverFromHeroSevenFliesWithoutTheMagnet) {
    startBattle("73", 7, [](UserInfo& record) {
        record.petSlot[2][0] = 1;
        record.pets[0] = pet(101, 1, 3);
    });
    ASSERT_GT(runUntilHeroPlaced(), 0);
    ASSERT_TRUE(hero()->magnetRing()->isVisible());
    ASSERT_EQ(BattleCfg::MyStat_xiprop, 1);
    EXPECT_EQ(hero()->petNode1(), nullptr) << "hero 7 has no pet";
    run(120);
    dropStoneOnHero();
    run(1);
    ASSERT_TRUE(touch()->isDead());
    EXPECT_EQ(data().getChuzhanId(), 3);
    // 2.5 s until the revive starts, then its 1.15 s animation.
    int frames = 0;
    while (BattleCfg::MyStat_xiprop == 1 && frames < 56 * 5) {
        run(1);
        ++frames;
    }
    EXPECT_GE(frames, 56 * 3);
    EXPECT_FALSE(hero()->magnetRing()->isVisible());
    EXPECT_EQ(BattleCfg::MyStat_xiprop, 0);
    EXPECT_TRUE(hero()->body()->isVisible());
    ASSERT_NE(hero()->petNode1(), nullptr) << "hero 3's pet flies beside it";
    EXPECT_FALSE(touch()->isDead());
    // A second later the battle goes on: guns, the pet's too, and two seconds untouchable.
    run(57);
    EXPECT_TRUE(touch()->isTouchEnabled());
    EXPECT_TRUE(touch()->isInvincible());
    EXPECT_GT(shotsOfKind(99991, 112), 0);
    EXPECT_GT(shotsOfKind(1, 2), 0);
}

}  // namespace

TEST_F(HeroNode, AShotShowsTheFrameCacheAsItIsNowAfterAFrameWasReplacedOrRemoved) {
    startBattle("1");
    ASSERT_GT(runUntilHeroPlaced(), 0);
    engine::RefPtr<BulletObj> shot(BulletObj::create());
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    const std::string name = "buttlebb_3_0000.png";
    shot->CreatBullet(99993);
    ASSERT_TRUE(shows(shot.get(), name));
    engine::SpriteFrame* old = frames->spriteFrameByName(name);
    engine::RefPtr<engine::SpriteFrame> replacement(
        engine::SpriteFrame::createWithTexture(old->getTexture(), engine::Rect(0, 0, 3, 3)));
    frames->addSpriteFrame(replacement.get(), name);
    shot->CreatBullet(99993);
    EXPECT_TRUE(shot->picture()->isFrameDisplayed(replacement.get()));
    // Gone from the cache: the shot keeps its picture, as for a kind without one.
    frames->removeSpriteFrameByName(name);
    replacement = nullptr;
    shot->CreatBullet(99993);
    EXPECT_EQ(shot->picture()->getTextureRect(), engine::Rect(0, 0, 3, 3));
    shot->CreatBullet(100003);
    EXPECT_TRUE(shows(shot.get(), "buttle_28_0000.png"));
}
