// The battle scene itself: its six layers in their order, its music on and off the stage, a
// start with or without stamina, the map's background picture, the order of a frame's work, and
// what a pause leaves running.
#include <gtest/gtest.h>

#include "AudioRecorder.h"
#include "BackgroundLayer.h"
#include "BattleFixture.h"
#include "BulletObj.h"
#include "DataManager.h"
#include "EnemyLayer.h"
#include "EnemyObj.h"
#include "MyLayer.h"
#include "PropLayer.h"
#include "PropObj.h"
#include "ResourceManager.h"
#include "SceneManager.h"
#include "StoneObj.h"
#include "TouchLayer.h"
#include "UiLayer.h"
#include "UserInfo.h"
#include "engine/base/Array.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/sprite/Sprite.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Runs a real battle scene frame by frame and checks what the scene decides as a whole: layer
// order, music, stamina, background picture, the order of work in a frame and the reach of a
// pause. A test starts a battle through the fixture, steps it with run(n), where 56 frames make
// one second, and then reads the layers or the shared battle lists. Tests that play several
// battles in a loop go back to the hall between rounds. The two helpers look from outside the
// scene, at the saved record on disk and at the recorded audio calls.
class BattleSceneTest : public BattleFixture {
protected:
    std::string savedRecord() const {
        std::ifstream file(saves.path() + "user.xml");
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
};

// Counts only lines that begin with the play_music command and have the name right after a slash,
// so other audio commands do not match and the folder does not matter.
bool playedMusic(const testsupport::AudioRecorder& audio, const std::string& name) {
    const std::vector<std::string> lines = audio.lines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.rfind("play_music ", 0) == 0 && line.find("/" + name) != std::string::npos;
    });
}

TEST_F(BattleSceneTest, SixLayersStackFromTheBackgroundUpToTheTouchLayer) {
    startBattle("1");
    run(1);  // on the stage, so that leaving it lets the layers go
    struct Layer {
        engine::Node* layer;
        int z;
    };
    const Layer layers[] = {{scene()->backgroundLayer(), 1},
                            {player(), 2},
                            {scene()->propLayer(), 3},
                            {enemies(), 4},
                            {hud(), 5},
                            {touch(), 6}};
    for (const Layer& l : layers) {
        ASSERT_NE(l.layer, nullptr) << l.z;
        EXPECT_EQ(l.layer->getParent(), scene()) << l.z;
        EXPECT_EQ(l.layer->getZOrder(), l.z);
    }
    EXPECT_EQ(scene()->getBaseLayer(), hud());
}

TEST_F(BattleSceneTest, BattleMusicPlaysOnTheStageAndMenuMusicComesBackAfter) {
    testsupport::AudioRecorder audio;
    startBattle("1");
    run(2);
    EXPECT_TRUE(playedMusic(audio, "background1.mp3"));
    EXPECT_FALSE(playedMusic(audio, "background2.mp3"));
    // Drops the lines recorded so far, so that only music started by leaving the battle can meet
    // the last check.
    audio.clear();
    SceneManager::GetInstance()->goToScene(kSceneHall);
    run(2);
    EXPECT_TRUE(playedMusic(audio, "background2.mp3"));
}

TEST_F(BattleSceneTest, TheRunStartsWithOrWithoutStamina) {
    struct Case {
        int stamina, after;
        bool saved;
    };
    for (const Case c : {Case{0, 0, false}, Case{1, 0, true}, Case{3, 2, true}}) {
        ASSERT_TRUE(DataManager::GetInstance()->init());
        std::string before;
        // Writes the chosen stamina to disk before taking the snapshot, so that a later difference
        // in the file comes from the start of the battle and not from this preparation.
        startBattle("1", 7, [&](UserInfo& record) {
            record.tili = c.stamina;
            ASSERT_TRUE(DataManager::GetInstance()->achiveUserInfo());
            before = savedRecord();
        });
        // A start costs one point, 3 becoming 2, and the saved file changes with it. With 0
        // nothing is taken and the file stays as it was.
        EXPECT_EQ(UserInfo::GetInstance()->tili, c.after) << c.stamina;
        EXPECT_EQ(savedRecord() != before, c.saved) << c.stamina;
        const int waves = enemies()->getWaveNumber();
        run(56 * 3);
        EXPECT_GT(enemies()->getWaveNumber(), waves) << "the battle runs with stamina " << c.stamina;
        SceneManager::GetInstance()->goToScene(kSceneHall);
        run(2);
    }
}

TEST_F(BattleSceneTest, TheMapChoosesOneOfThreeBackgroundsForTheWholeRun) {
    struct Case {
        int map, picture;
    };
    // The pairs fit map % 3 + 1: map 4 gives 1 + 1 = 2, map 8 gives 2 + 1 = 3 and map 9 gives 0 +
    // 1 = 1.
    for (const Case c : {Case{1, 2}, Case{3, 1}, Case{4, 2}, Case{6, 1}, Case{8, 3}, Case{9, 1}}) {
        startBattle("1", 7, [&c](UserInfo& record) { record.recodeLevel = c.map; });
        const std::string& file =
            ResourceManager::GetInstance()->getLocalImageString("gameS_bg_" + std::to_string(c.picture));
        ASSERT_FALSE(file.empty()) << c.picture;
        engine::Texture2D* expected = engine::TextureCache::getInstance()->addImage(file);
        BackgroundLayer* background = scene()->backgroundLayer();
        EXPECT_EQ(background->sprite1()->getTexture(), expected) << "map " << c.map;
        EXPECT_EQ(background->sprite2()->getTexture(), expected) << "map " << c.map;
        run(1);
        SceneManager::GetInstance()->goToScene(kSceneHall);
        run(2);
    }
}

TEST_F(BattleSceneTest, EachFrameTestsCollisionsAfterAllOfItsMovement) {
    startBattle("1");
    ASSERT_GT(runUntilHeroPlaced(), 0);
    // With no new enemies, no more shots from the hero and an empty bullet list, the shot placed
    // below is the one that can raise the kill count.
    enemies()->setCreateEnemy(false);
    player()->endBullet();
    data().bulletList->removeAllObjects();
    EnemyObj* enemy = EnemyObj::create();
    enemy->CreateEnemy(1, 0);  // one hit point, falling 5.831 a frame
    enemy->setContentSize({60, 60});
    enemy->setPosition(100, 500);
    enemies()->addChild(enemy, 3);
    data().enemyList->addObject(enemy);
    // The shot's top (45.6 above it) stands 15.4 below the enemy: only both moves of this frame
    // together (12.495 up, 5.831 down) make them meet.
    BulletObj* shot = BulletObj::create();
    shot->CreatBullet(1);
    shot->setBulletAtk(10);
    shot->setContentSize({48, 48});
    shot->setPosition(100, 439);
    player()->addChild(shot, 5);
    data().bulletList->addObject(shot);
    const int kills = touch()->killCount();
    // Just one frame may run here. In a second one the pair would meet whatever the order of
    // movement and collision test, and the check would prove nothing.
    run(1);
    EXPECT_EQ(touch()->killCount(), kills + 1);
    EXPECT_FALSE(data().bulletList->containsObject(shot));
}

TEST_F(BattleSceneTest, APauseStopsTheLayersButNotTheirChildrensOwnActions) {
    startBattle("1");
    ASSERT_GT(runUntilHeroPlaced(), 0);
    enemies()->setCreateEnemy(false);
    enemies()->setCanStone(false);
    // A stone's warning is its own animation: it runs out under a pause and the stone joins the
    // list, but it falls only once the battle goes on.
    enemies()->CreateStone(240, STONE_LANE);
    // The reference keeps the drop valid after it is taken away, as its address is still needed
    // for the last check on the list.
    engine::RefPtr<PropObj> drop(scene()->propLayer()->Create(1, 240, 500));
    const float backgroundY = scene()->backgroundLayer()->sprite1()->getPositionY();
    scene()->pauseAll();
    run(100);
    ASSERT_EQ(data().stoneList->count(), 1u);
    auto* stone = static_cast<StoneObj*>(data().stoneList->objectAtIndex(0));
    EXPECT_FLOAT_EQ(stone->getPositionY(), 800 - 41.65f) << "standing while paused";
    EXPECT_FLOAT_EQ(drop->getPositionY(), -50) << "the drop's jump runs to its end";
    EXPECT_FLOAT_EQ(scene()->backgroundLayer()->sprite1()->getPositionY(), backgroundY);
    scene()->resumeAll();
    run(1);
    // The stone has fallen one step of 16.66 and no more, so the paused frames are not made up
    // for.
    EXPECT_NEAR(stone->getPositionY(), 800 - 41.65f - 16.66f, 1e-3);
    EXPECT_FALSE(data().propList->containsObject(drop.get())) << "gone below the screen, taken away";
    EXPECT_NE(scene()->backgroundLayer()->sprite1()->getPositionY(), backgroundY);
}

}  // namespace
