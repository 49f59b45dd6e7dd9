// The sprint picked up from a drop: the hero rides its vehicle for 3 s through a fast world
// (waves every spawn tick, no stones, guns silent) killing what it touches; the screen clears at
// the end, and the hero stays untouchable 1.5 s longer.
#include "AudioRecorder.h"
#include "BackgroundLayer.h"
#include "BattleCfg.h"
#include "BattleFixture.h"
#include "EnemyLayer.h"
#include "EnemyObj.h"
#include "FlickerSprite.h"
#include "MyLayer.h"
#include "PropLayer.h"
#include "PropObj.h"
#include "QKSprite.h"
#include "SceneManager.h"
#include "ScoreObj.h"
#include "SpeedupObj.h"
#include "TouchLayer.h"
#include "TowerObj.h"
#include "UserInfo.h"
#include "engine/base/Array.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Drives whole battles one frame at a time and checks the sprint against exact frame counts at 56
// frames a second. The fixture's helpers start a placed hero, put a sprint drop on it and measure
// the background. The cases then read the shared battle state (speeds, flags, lists, wave counter)
// between frames. A hero has to be placed before a drop can be put on it, and the length checks
// count from the frame in which the sprint began, so one extra run shifts every later expectation.
constexpr int kSpawnTick = 17;  // 0.3 s in whole frames
// 168 frames; the frame with this number after the pickup is the one that ends the sprint, so the
// last sprinting frame is 167.
constexpr int kSprintFrames = 3 * 56;
constexpr int kUntouchableFrames = 84;  // 1.5 s

// Matches only effect lines whose path ends in a slash and the whole file name, so a longer name
// with the same ending does not count. The size test comes first because the compare offset would
// wrap around on a shorter line.
bool played(const testsupport::AudioRecorder& audio, const std::string& effect) {
    const std::string tail = "/" + effect;
    for (const std::string& line : audio.lines())
        if (line.rfind("play_effect ", 0) == 0 && line.size() > tail.size() &&
            line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
            return true;
    return false;
}

// A frame missing from the cache gives false, so a misspelt or unloaded name fails the expectation
// instead of passing a null frame on.
bool displays(engine::Sprite* sprite, const std::string& frame) {
    engine::SpriteFrame* wanted = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame);
    return wanted && sprite->isFrameDisplayed(wanted);
}

class Sprint : public BattleFixture {
protected:
    // Frame by frame until `done` holds: the frames it took, or -1 after `limit`.
    int runUntil(const std::function<bool()>& done, int limit) {
        // The condition is tested after each frame, so one that already holds still costs a frame
        // and gives 1, never 0. Callers therefore check for a result above 0, which the -1 of a
        // timeout fails.
        for (int frame = 1; frame <= limit; ++frame) {
            run(1);
            if (done()) return frame;
        }
        return -1;
    }
    void startPlaced(const std::string& lineup) {
        if (scene()) {  // a battle of an earlier case
            // Leaving for the hall and running two frames gets the old battle out of the way,
            // which lets one test start several battles in a row.
            SceneManager::GetInstance()->goToScene(kSceneHall);
            run(2);
        }
        startBattle(lineup);
        ASSERT_GT(runUntilHeroPlaced(), 0);
    }
    // The lower of the two background images, which the other follows 800 above.
    float backgroundLow() const {
        // When the lower image is moved to the top, the other becomes the lower one, so this value
        // jumps up by 800 less that frame's scroll.
        return std::min(scene()->backgroundLayer()->sprite1()->getPositionY(),
                        scene()->backgroundLayer()->sprite2()->getPositionY());
    }
    float backgroundX() const { return scene()->backgroundLayer()->sprite1()->getPositionX(); }
    // A sprint drop on the hero, taken in the next frame.
    PropObj* sprintNow() {
        // The drop is created at the hero's position cut to whole points. The flag check also
        // holds when a sprint was already running, so it does not prove that this drop started
        // one.
        const engine::Vec2 at = hero()->getPosition();
        PropObj* drop = scene()->propLayer()->Create(2, static_cast<int>(at.x), static_cast<int>(at.y));
        run(1);
        EXPECT_EQ(touch()->sprinting, 1);
        return drop;
    }
};

TEST_F(Sprint, AKillInTheOpeningStretchGivesASprintThenTheScreenClears) {
    startPlaced("7");  // the magnet of hero 7 catches the drop anywhere in the lower half
    testsupport::AudioRecorder audio;
    const int full = data().get_BattleHp();
    const std::size_t popups = data().scoreList->count();
    ASSERT_GT(runUntil([] { return BattleCfg::MyStat_speedup == 1; }, 56 * 20), 0) << "a kill drops a sprint";
    EXPECT_GT(touch()->killCount(), 0);
    EXPECT_TRUE(played(audio, "get_item.wav"));
    EXPECT_TRUE(played(audio, "get_invincible.wav"));
    // The count must be exactly one higher, because the old count is then used as the index of the
    // new last entry.
    ASSERT_EQ(data().scoreList->count(), popups + 1) << "the sprint's banner";
    EXPECT_FLOAT_EQ(static_cast<ScoreObj*>(data().scoreList->objectAtIndex(popups))->getPositionX(), 480 + 150);
    EXPECT_EQ(touch()->sprinting, 1);
    EXPECT_EQ(BattleCfg::back_ground_speed, 30);
    EXPECT_EQ(enemies()->getWavePeriod(), 1);
    EXPECT_FALSE(hero()->body()->isVisible()) << "the hero rides its vehicle";
    EXPECT_TRUE(player()->sprintNode()->body()->isVisible());

    // Frames from the pickup.
    int t = 0;
    // Runs a frame and counts it together, so t stays the number of frames since the pickup; a
    // bare run here would put every later frame check out.
    auto step = [&] {
        run(1);
        ++t;
    };
    // A stone on the hero passes it.
    dropStoneOnHero();
    step();
    EXPECT_EQ(data().get_BattleHp(), full);
    EXPECT_FALSE(touch()->isDead());

    // The sprint's 3 s.
    const int kills = touch()->killCount();
    const std::size_t shots = data().bulletList->count();
    std::vector<int> waveFrames;
    bool outerLanePassed = false;
    // Stops after frame 167, leaving frame 168 for the separate check of the sprint's end.
    while (t < kSprintFrames - 1) {
        const float low = backgroundLow(), x = backgroundX();
        const int wave = enemies()->getWaveNumber();
        step();
        ASSERT_EQ(touch()->sprinting, 1) << t;
        const float fall = low - backgroundLow();
        // Normally the low edge falls 30 a frame. When the images swap, the new low is 800 higher
        // than the plain scroll would give, so the difference is 30 - 800 = -770.
        EXPECT_TRUE(std::abs(fall - 30) < 0.01f || std::abs(fall + 770) < 0.01f) << t << ": " << fall;
        // The offset changes sign every frame; from a resting 0 it goes to 7.5 first, then -7.5.
        EXPECT_FLOAT_EQ(backgroundX(), x > 0 ? -7.5f : 7.5f) << "shaking, frame " << t;
        if (enemies()->getWaveNumber() != wave) waveFrames.push_back(t);
        EXPECT_FALSE(enemies()->isCanStone());
        EXPECT_LE(data().bulletList->count(), shots) << "the guns are silent";
        const engine::Rect reach = hero()->boundingBox();
        for (engine::Ref* object : *data().enemyList) {
            const engine::Rect body = static_cast<EnemyObj*>(object)->boundingBox();
            // Only enemies wholly below the hero are judged: one still level with the vehicle may
            // yet be hit, but one that got past must have been beside its reach.
            if (body.getMaxY() >= reach.getMinY()) continue;
            const bool inReach = body.getMaxX() >= reach.getMinX() && body.getMinX() <= reach.getMaxX();
            EXPECT_FALSE(inReach) << "passed under the hero, frame " << t;
            outerLanePassed = outerLanePassed || !inReach;
        }
    }
    EXPECT_EQ(data().stoneList->count(), 0u);
    // The loop watches frames 2 to 167, which is 166 frames; at one wave every 17 frames at least
    // 9 fall inside, whatever the timer's phase at the pickup.
    ASSERT_GE(waveFrames.size(), 9u);
    for (std::size_t i = 1; i < waveFrames.size(); ++i) EXPECT_EQ(waveFrames[i] - waveFrames[i - 1], kSpawnTick);
    // The last waves are still on their way down.
    EXPECT_GE(touch()->killCount() - kills, 3 * (static_cast<int>(waveFrames.size()) - 2)) << "lanes 2 to 4 die";
    EXPECT_TRUE(outerLanePassed) << "lanes 1 and 5 lie outside the vehicle's reach";
    EXPECT_EQ(data().get_BattleHp(), full);

    // Its end: every enemy on the screen dies, under the clear-screen sweep.
    audio.clear();
    int onScreen = 0;
    // Counted before the ending frame, since the list is empty after it. Enemies below -10 leave
    // the list too but are not credited as kills.
    for (engine::Ref* object : *data().enemyList) onScreen += static_cast<EnemyObj*>(object)->getPositionY() >= -10;
    ASSERT_GT(onScreen, 0);
    const int before = touch()->killCount();
    step();
    EXPECT_EQ(data().enemyList->count(), 0u);
    EXPECT_EQ(touch()->killCount(), before + onScreen);
    EXPECT_TRUE(played(audio, "clear_screen.wav"));
    EXPECT_TRUE(player()->clearScreenSprite()->isVisible());
    EXPECT_EQ(BattleCfg::back_ground_speed, 5);
    EXPECT_EQ(enemies()->getWavePeriod(), 8);
    EXPECT_TRUE(hero()->body()->isVisible());
    EXPECT_FALSE(player()->sprintNode()->body()->isVisible());
    // The ordinary narrow box, anchored at its left edge, has to come back; the sprint's box is
    // far wider and centred on the hero.
    EXPECT_FLOAT_EQ(hero()->getContentSize().width, 60);
    EXPECT_FLOAT_EQ(hero()->getAnchorPoint().x, 0);
    EXPECT_EQ(touch()->sprinting, 1) << "untouchable a while longer";
    EXPECT_EQ(BattleCfg::MyStat_speedup, 1);
    const float low = backgroundLow();
    step();
    EXPECT_FLOAT_EQ(low - backgroundLow(), 5);
    EXPECT_FLOAT_EQ(backgroundX(), 0);
    while (t < kSprintFrames + 6 && data().bulletList->count() == 0) step();
    // The wait above gives up six frames after the sprint's end, so the guns must resume while the
    // hero is still untouchable.
    EXPECT_GT(data().bulletList->count(), 0u) << "the guns fire again";

    while (t < kSprintFrames + kUntouchableFrames - 1) step();
    // This is frame 168 + 84 - 1 = 251, the last untouchable one; frame 252 lowers both flags.
    EXPECT_EQ(touch()->sprinting, 1);
    step();
    EXPECT_EQ(touch()->sprinting, 0);
    EXPECT_EQ(BattleCfg::MyStat_speedup, 0);
    EXPECT_TRUE(enemies()->isCanStone());

    // The next wave eight ticks after the sprint's last.
    const int waves = enemies()->getWaveNumber();
    while (t < waveFrames.back() + 8 * kSpawnTick - 1) step();
    // The sprint's last wave came between frames 151 and 167, and 8 * 17 = 136 frames later is 287
    // to 303. One frame before that the counter must not have moved, which shows that the slow
    // period counts from that last wave.
    EXPECT_EQ(enemies()->getWaveNumber(), waves);
    step();
    EXPECT_EQ(enemies()->getWaveNumber(), waves + 1);
    dropStoneOnHero();
    step();
    EXPECT_TRUE(touch()->isDead()) << "stones hurt again";
}

TEST_F(Sprint, ANewPlayersFirstSprintWaitsForItsTutorial) {
    // Clearing the record's flag makes the coming pickup this player's first, so the box opens
    // instead of the sprint.
    startBattle("7", 7, [](UserInfo& record) { record.isFirstP2 = 0; });
    ASSERT_GT(runUntilHeroPlaced(), 0);
    testsupport::AudioRecorder audio;
    ASSERT_GT(runUntil([this] { return player()->isFirstOpen(); }, 56 * 20), 0);
    EXPECT_EQ(UserInfo::GetInstance()->isFirstP2, 1) << "flagged when the box opens";
    EXPECT_EQ(touch()->sprinting, 0);
    EXPECT_FALSE(played(audio, "get_invincible.wav"));
    // Everything stands but the player layer, whose guns go on.
    const int distance = data().runDistance, waves = enemies()->getWaveNumber();
    const float low = backgroundLow();
    run(56);
    EXPECT_EQ(data().runDistance, distance);
    EXPECT_EQ(enemies()->getWaveNumber(), waves);
    EXPECT_FLOAT_EQ(backgroundLow(), low);
    EXPECT_TRUE(gunsFiredLately());

    runner.tap(240, 400 + 49.98f);
    // The 20 frames leave room for the button's press bounce, after which its callback runs.
    ASSERT_GT(runUntil([this] { return touch()->sprinting == 1; }, 20), 0) << "OK starts the sprint";
    EXPECT_FALSE(player()->isFirstOpen());
    EXPECT_TRUE(played(audio, "get_item.wav"));
    EXPECT_TRUE(played(audio, "get_invincible.wav"));
    EXPECT_EQ(BattleCfg::back_ground_speed, 30);
    // Counting starts at the frame in which the sprint was seen to begin. The limit is one frame
    // longer than expected, so a sprint ending a frame late shows up as 169 rather than as a
    // timeout.
    EXPECT_EQ(runUntil([] { return BattleCfg::back_ground_speed == 5; }, kSprintFrames + 1), kSprintFrames)
        << "the sprint's full 3 s from OK";
}

TEST_F(Sprint, EachHeroRidesItsOwnVehicle) {
    struct Case {
        int hero;
        float anchorY;
    };
    // The body image and its vertical anchor go with the hero, while the top image is the same for
    // all seven.
    const Case cases[] = {{1, 0.8f}, {2, 0.5f}, {3, 0.8f}, {4, 0.6f}, {5, 0.6f}, {6, 0.6f}, {7, 0.6f}};
    for (const Case& c : cases) {
        startPlaced(std::to_string(c.hero));
        sprintNow();
        run(1);
        SpeedupObj* vehicle = player()->sprintNode();
        EXPECT_TRUE(displays(vehicle->body(), "speed_body_" + std::to_string(c.hero) + "_0000.png")) << c.hero;
        EXPECT_FLOAT_EQ(vehicle->body()->getAnchorPoint().x, 0.5f) << c.hero;
        EXPECT_FLOAT_EQ(vehicle->body()->getAnchorPoint().y, c.anchorY) << c.hero;
        EXPECT_TRUE(displays(vehicle->top(), "speed_top_1_0000.png")) << c.hero;
        EXPECT_FLOAT_EQ(vehicle->top()->getAnchorPoint().y, 0.75f);
        // The wide hit rectangle, centred on the hero.
        const engine::Rect reach = hero()->boundingBox();
        EXPECT_FLOAT_EQ(reach.getMidX(), hero()->getPositionX()) << c.hero;
        // The hit box is 95% of 247.5, or 235.125 points wide.
        EXPECT_FLOAT_EQ(reach.size.width, 247.5f * 0.95f) << c.hero;
    }
}

TEST_F(Sprint, TheVehicleShakesAfterTheHero) {
    startPlaced("1");
    sprintNow();
    hero()->setPositionX(300);
    // The vehicle has to follow the hero's jump to 300 while shaking sideways, so x may lie
    // anywhere from 288.75 to 311.25; y has no shake and must match exactly.
    run(2);
    const float x = player()->sprintNode()->getPositionX();
    EXPECT_GE(x, 300 - 11.25f);
    EXPECT_LE(x, 300 + 11.25f);
    EXPECT_FLOAT_EQ(player()->sprintNode()->getPositionY(), hero()->getPositionY());
}

TEST_F(Sprint, ASecondSprintDuringOneIsUsedUpWithoutEffect) {
    startPlaced("1");
    sprintNow();
    run(56);
    EXPECT_FALSE(data().propList->containsObject(sprintNow())) << "the drop is used up";
    EXPECT_EQ(BattleCfg::back_ground_speed, 30) << "not sped up twice";
    // The second pickup took a frame of its own, so 56 + 1 + 110 = 167 frames have passed here.
    // The next one ends the first sprint on time, which shows the second neither restarted nor
    // lengthened it.
    run(kSprintFrames - 56 - 2);
    EXPECT_EQ(BattleCfg::back_ground_speed, 30);
    run(1);
    EXPECT_EQ(BattleCfg::back_ground_speed, 5) << "the first sprint's end";
}

TEST_F(Sprint, ASprintDropTouchedUnderTheLaserWaitsForItsEnd) {
    startPlaced("1");
    // Without new enemies no kill can add a drop of its own, so the sprint that starts must come
    // from the drop placed here.
    enemies()->setCreateEnemy(false);
    player()->laser(3, nullptr);
    const engine::Vec2 at = hero()->getPosition();
    PropObj* drop = scene()->propLayer()->Create(2, static_cast<int>(at.x), static_cast<int>(at.y));
    drop->stopAllActions();  // held on the hero instead of jumping off
    const int taken = runUntil([] { return BattleCfg::MyStat_speedup == 1; }, 56 * 4);
    // The drop stays within reach all along, so the pickup is refused until the laser is over. A
    // timeout's -1 fails this check as well.
    EXPECT_GE(taken, 3 * 56) << "not before the laser's 3 s are over";
    EXPECT_FALSE(data().propList->containsObject(drop));
    EXPECT_EQ(touch()->sprinting, 1);
}

TEST_F(Sprint, ASprintEndingWhileTheHeroIsDownLeavesTheGunsToTheRevive) {
    startPlaced("12");
    sprintNow();
    run(56);
    // Hits the hero directly, because a falling stone passes a sprinting one.
    touch()->hitMe(99999);  // what only the boss can do to a sprinting hero
    ASSERT_TRUE(touch()->isDead());
    ASSERT_GT(runUntil([] { return BattleCfg::back_ground_speed == 5; }, kSprintFrames), 0) << "the sprint ends";
    // Checked again because the case only means something if the sprint ends before the revive;
    // 112 of its 168 frames were left when the hero went down.
    ASSERT_TRUE(touch()->isDead());
    EXPECT_EQ(data().bulletList->count(), 0u);
    ASSERT_GT(runUntil([this] { return !touch()->isDead(); }, 56 * 5), 0);
    EXPECT_EQ(data().bulletList->count(), 0u) << "no shots while the hero is down";
    EXPECT_GT(runUntil([this] { return data().bulletList->count() > 0; }, 56 * 2), 0) << "the revive restarts them";
}

}  // namespace
