// The shockwave laser: fired from the stock by a swipe up or the HUD button, or picked up as a
// drop; it kills every enemy in the hero's lane for 3 s with the guns silent. With no stock the
// button pauses the battle under the offer to buy one, and closing the offer goes on, unless
// the pause menu holds the battle or the run is booked.
#include "AlertCommand.h"
#include "AlertLayer.h"
#include "AudioRecorder.h"
#include "BattleCfg.h"
#include "BattleEndFixture.h"
#include "EnemyLayer.h"
#include "EnemyObj.h"
#include "LogWatch.h"
#include "MyLayer.h"
#include "PropLayer.h"
#include "PropObj.h"
#include "ResourceManager.h"
#include "SceneManager.h"
#include "ScreenSize.h"
#include "TimeManager.h"
#include "TouchLayer.h"
#include "TowerObj.h"
#include "UiLayer.h"
#include "UserInfo.h"
#include "engine/base/Array.h"
#include "engine/label/LabelAtlas.h"
#include "engine/label/LabelTTF.h"

#include <cmath>
#include <functional>

using Phase = engine::TouchDispatcher::Phase;

namespace {

constexpr int kSecond = 56;

class Shockwave : public BattleEnd {
protected:
    void SetUp() override {
        BattleEnd::SetUp();
        // The device clock follows the frames, so a swipe's time is its frames / 56.
        TimeManager::GetInstance()->setClock([this] {
            const double now = 1.7e9 + static_cast<double>(frames) / kSecond;
            return TimeManager::Instant{static_cast<int64_t>(now), static_cast<int32_t>((now - std::floor(now)) * 1e6)};
        });
    }
    void TearDown() override {
        TimeManager::GetInstance()->setClock({});
        BattleEnd::TearDown();
    }
    void start(int shockwaves, const std::function<void(UserInfo&)>& more = {}) {
        startSavedBattle("1", [&](UserInfo& user) {
            user.item5 = shockwaves;
            user.item6 = 3;
            user.isFirstP5 = 1;
            if (more) more(user);
        });
        ASSERT_GT(runUntilHeroPlaced(), 0);
        // Stones cannot kill this hero: the world is safe.
        data().set_BattleHp(1 << 30);
        step(3 * kSecond);  // the HUD buttons are on
    }
    void step(int n) {
        for (int i = 0; i < n; ++i) {
            run(1);
            ++frames;
        }
    }
    // A straight swipe from `from`, `rise` points up, over `n` frames.
    void swipe(engine::Vec2 from, float rise, int n) {
        runner.touch(Phase::Began, from.x, from.y);
        for (int i = 1; i <= n; ++i) {
            step(1);
            runner.touch(Phase::Moved, from.x, from.y + rise * static_cast<float>(i) / static_cast<float>(n));
        }
        runner.touch(Phase::Ended, from.x, from.y + rise);
    }
    void swipeUp() { swipe({240, 200}, 60, 10); }  // 60 points up in 0.18 s
    // A HUD button tapped as a player would; its callback comes after the press bounce.
    void tap(float x, float y) {
        runner.tap(x, y);
        step(13);
    }
    void tapShockwaveButton() { tap(static_cast<float>(SCREEN_WIDTH / 2) - 195, 49.98f); }
    void tapPotion() { tap(static_cast<float>(SCREEN_WIDTH / 2) + 3.75f, static_cast<float>(SCREEN_HIGH) - 24.99f); }

    // The laser's lane holds no enemy, and the guns add no shot: checked every frame of `n`.
    // False at the first frame that shows otherwise.
    bool laserHoldsFor(int n) {
        for (int i = 0; i < n; ++i) {
            const std::size_t shots = data().bulletList->count();
            step(1);
            if (!touch()->laserOn || data().bulletList->count() > shots) return false;
            for (engine::Ref* object : *data().enemyList)
                if (std::fabs(static_cast<engine::Node*>(object)->getPositionX() - hero()->getPositionX()) <= 60)
                    return false;
        }
        return true;
    }
    EnemyObj* enemyInTheLane() {
        EnemyObj* enemy = EnemyObj::create();
        enemy->CreateEnemy(5, 0);
        enemy->setContentSize({60, 60});
        enemy->setPosition(hero()->getPositionX() + 30, 700);
        enemies()->addChild(enemy, 3);
        data().enemyList->addObject(enemy);
        return enemy;
    }
    int shockwaves() const { return UserInfo::GetInstance()->item5; }
    std::string countShown() const { return hud()->shockwaveCount()->getString(); }
    static bool showsText(const engine::Node* node, const std::string& text) {
        if (auto* label = dynamic_cast<const engine::LabelTTF*>(node); label && label->getString() == text) return true;
        for (const auto& child : node->getChildren())
            if (showsText(child.get(), text)) return true;
        return false;
    }

    long frames = 0;
    std::vector<std::string> reports;
    testsupport::LogCapture reportLines{[this](const engine::LogEntry& entry) {
        if (entry.text.find("method:useItem") != std::string::npos)
            reports.push_back(entry.text.substr(entry.text.rfind("value:")));
    }};
    testsupport::AudioRecorder audio;
};

// A swipe, a second one during its laser, the HUD button twice, the potion twice, then home.
TEST_F(Shockwave, SwipeButtonAndPotionThroughOneRun) {
    start(2);
    audio.clear();
    swipeUp();
    EXPECT_EQ(shockwaves(), 1);
    EXPECT_EQ(countShown(), "1");
    EXPECT_EQ(reports, std::vector<std::string>{"value:5-1"});
    EXPECT_TRUE(audio.playedEffect("get_invincible.wav"));
    EXPECT_EQ(player()->laserOn, 1);
    EXPECT_NE(hero()->beam(), nullptr);
    EXPECT_FALSE(enemies()->isCanStone());
    EXPECT_FLOAT_EQ(hero()->getPositionX(), 240) << "no sideways throw";
    EnemyObj* doomed = enemyInTheLane();
    swipeUp();  // during the laser: nothing
    EXPECT_EQ(shockwaves(), 1);
    EXPECT_FALSE(data().enemyList->containsObject(doomed));
    EXPECT_TRUE(laserHoldsFor(3 * kSecond - 15));
    step(10);
    EXPECT_EQ(player()->laserOn, 0) << "3 s";
    EXPECT_EQ(touch()->laserOn, 0);
    EXPECT_EQ(hero()->beam(), nullptr);
    EXPECT_TRUE(enemies()->isCanStone());
    const std::size_t shots = data().bulletList->count();
    step(3);
    EXPECT_GT(data().bulletList->count(), shots) << "the guns are back";

    tapShockwaveButton();
    EXPECT_EQ(shockwaves(), 0);
    EXPECT_EQ(countShown(), "0");
    EXPECT_EQ(player()->laserOn, 1);
    EXPECT_EQ(reports.size(), 2u);
    step(3 * kSecond);
    ASSERT_EQ(player()->laserOn, 0);

    tapShockwaveButton();  // none left: the offer to buy one, over a paused battle
    EXPECT_TRUE(hud()->isPaused());
    AlertLayer* offer = openAlert();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(showsText(offer, ResourceManager::GetInstance()->getLocalizedString("not_enough_chongf")));
    const int distance = data().runDistance;
    step(kSecond);
    EXPECT_EQ(data().runDistance, distance);
    tap(static_cast<float>(SCREEN_WIDTH / 2), static_cast<float>(SCREEN_HIGH / 2) - 129.115f);  // its close button
    EXPECT_EQ(openAlert(), nullptr);
    EXPECT_FALSE(hud()->isPaused());
    step(kSecond);
    EXPECT_GT(data().runDistance, distance) << "the battle goes on";

    data().set_BattleHp(10);
    tapPotion();
    EXPECT_EQ(data().get_BattleHp(), UserInfo::GetInstance()->getHpValue_o(1));
    EXPECT_EQ(data().potionAvailable, 0);
    data().set_BattleHp(10);
    tapPotion();
    EXPECT_EQ(data().get_BattleHp(), 10) << "one potion per run";

    hud()->goHome(nullptr);
    ASSERT_TRUE(DataManager::GetInstance()->init());  // the save read back
    EXPECT_EQ(UserInfo::GetInstance()->item5, 0);
    EXPECT_EQ(UserInfo::GetInstance()->item6, 2);
}

TEST_F(Shockwave, ASwipeFiresOnlyWhenQuickHighAndInStock) {
    const struct {
        const char* why;
        int stock;
        float rise;
        int frames;
        std::function<void()> before;
    } cases[] = {
        {"fires", 1, 41.65f, 10, {}},
        {"too short a rise", 1, 41.6f, 10, {}},
        {"over a second", 1, 60, kSecond + 4, {}},
        {"no stock", 0, 60, 10, {}},
        {"during a sprint", 1, 60, 10, [] { BattleCfg::MyStat_speedup = 1; }},
    };
    start(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        UserInfo::GetInstance()->item5 = c.stock;
        if (c.before) c.before();
        swipe({240, 0}, c.rise, c.frames);
        const bool fired = c.before == nullptr && c.stock > 0 && c.rise >= 41.65f && c.frames < kSecond;
        EXPECT_EQ(player()->laserOn, fired ? 1 : 0);
        EXPECT_EQ(shockwaves(), fired ? 0 : c.stock);
        BattleCfg::MyStat_speedup = 0;
        step(3 * kSecond + 5);
    }
}

TEST_F(Shockwave, TheButtonWithStockDoesNothingWhileBlocked) {
    const struct {
        const char* why;
        std::function<void()> block, unblock;
    } cases[] = {
        {"a sprint", [] { BattleCfg::MyStat_speedup = 1; }, [] { BattleCfg::MyStat_speedup = 0; }},
        {"a laser", [this] { player()->laser(3, nullptr); }, [this] { step(3 * kSecond + 5); }},
        {"paused", [this] { hud()->pausegame(); }, [this] { hud()->resumegame(); }},
    };
    start(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        c.block();
        const uint8_t laser = player()->laserOn;
        hud()->useProp(nullptr);
        EXPECT_EQ(shockwaves(), 1);
        EXPECT_EQ(player()->laserOn, laser);
        EXPECT_EQ(openAlert(), nullptr);
        c.unblock();
    }
}

// A laser drop is taken without flying and without a banner; its end lowers the running flag.
TEST_F(Shockwave, ALaserDropRunsThreeSeconds) {
    start(0);
    BattleCfg::MyStat_xiprop = 1;  // even under the magnet it does not fly
    const std::size_t banners = data().scoreList->count();
    PropObj* drop = scene()->propLayer()->Create(5, static_cast<int>(hero()->getPositionX()),
                                                 static_cast<int>(hero()->getPositionY()));
    step(1);
    EXPECT_NE(drop->getParent(), scene()->propLayer()) << "off the screen at once";
    EXPECT_EQ(data().scoreList->count(), banners);
    EXPECT_EQ(BattleCfg::MyStat_cjb, 1);
    EXPECT_EQ(BattleCfg::ItemStat_cjb, 0);
    EXPECT_TRUE(laserHoldsFor(3 * kSecond - 5));
    step(5);
    EXPECT_EQ(player()->laserOn, 0);
    EXPECT_EQ(BattleCfg::MyStat_cjb, 0);
    BattleCfg::MyStat_xiprop = 0;
}

// A laser ending over a downed hero does not start its guns: its revive does.
TEST_F(Shockwave, ALaserEndingOverADownedHeroLeavesItsGunsToTheRevive) {
    start(0);
    player()->laser(3, nullptr);
    data().set_BattleHp(1);
    touch()->hitMe(100);
    ASSERT_TRUE(touch()->isDead());
    step(3 * kSecond + 1);
    ASSERT_EQ(player()->laserOn, 0);
    std::size_t shots = data().bulletList->count();
    for (int i = 0; i < kSecond; ++i) {
        step(1);
        EXPECT_LE(data().bulletList->count(), shots) << "no new shot";
        shots = data().bulletList->count();
    }
}

// The offer pops one: dropped because another box is open, it must not leave the battle
// paused with nothing to resume it.
TEST_F(Shockwave, AnOfferDroppedForAnotherBoxLeavesTheBattleRunning) {
    start(0);
    AlertCommand::create()->postOB("", "x", nullptr, nullptr, false, false, kAlertPlain);
    ASSERT_NE(openAlert(), nullptr);
    const std::size_t boxes = scene()->getAlertLayer()->getChildrenCount();
    hud()->useProp(nullptr);
    EXPECT_EQ(scene()->getAlertLayer()->getChildrenCount(), boxes) << "dropped";
    EXPECT_FALSE(hud()->isPaused());
    const int distance = data().runDistance;
    step(kSecond);
    EXPECT_GT(data().runDistance, distance);
}

// The offer taken from under the pause menu: closing it leads back to the menu, still paused,
// and the menu's go-home still goes home (a battle running under the menu gave its taps to the
// steering layer).
TEST_F(Shockwave, AnOfferOverThePauseMenuLeavesTheMenuInCharge) {
    start(0);
    const float w = static_cast<float>(SCREEN_WIDTH / 2), h = static_cast<float>(SCREEN_HIGH / 2);
    tap(w + 195, 41.65f);  // the pause button
    ASSERT_NE(hud()->pauseLayer(), nullptr);
    step(kSecond / 2);  // the menu has taken its own touch priority
    tapShockwaveButton();
    ASSERT_NE(openAlert(), nullptr);
    step(kSecond / 2);  // the box has come up
    tap(w, h - 129.115f);  // the offer's close button
    ASSERT_EQ(SceneManager::getCurrentSceneId(), kSceneBattle) << "the tap went to the box alone";
    EXPECT_EQ(openAlert(), nullptr);
    EXPECT_TRUE(hud()->isPaused());
    const int distance = data().runDistance;
    step(kSecond);
    EXPECT_EQ(data().runDistance, distance) << "the battle stays stopped under the menu";
    tap(w, h - 124.95f);  // "pause_gohome"
    step(2);
    EXPECT_EQ(SceneManager::getCurrentSceneId(), kSceneCheck);
}

// The button's bounce can end after the pause menu's go-home has booked the run: the offer it
// opens over the award box, once closed, leaves the battle stopped (running, its steering layer
// would take the taps meant for the claim confirmation's OK).
TEST_F(Shockwave, AnOfferClosedOnABookedRunLeavesTheBattleStopped) {
    config.honorLists[2] = {{"10", "一程", "g|500"}};  // an award box holds the booked run
    start(0);
    hud()->pause(nullptr);
    hud()->goHome(nullptr);
    ASSERT_NE(hud()->honnorBox(), nullptr);
    hud()->useProp(nullptr);
    AlertLayer* offer = openAlert();
    ASSERT_NE(offer, nullptr);
    offer->MsgBox_Cancel1(nullptr);
    EXPECT_TRUE(hud()->isPaused());
    EXPECT_FALSE(touch()->isTouchEnabled());
    const int distance = data().runDistance;
    step(kSecond);
    EXPECT_EQ(data().runDistance, distance);
}

// After the battle an item offer that closes finds no HUD to resume.
TEST_F(Shockwave, TheHudIsForgottenWhenItLeaves) {
    start(0);
    EXPECT_EQ(UiLayer::_instance, hud());
    SceneManager::GetInstance()->goToScene(kSceneHall);
    step(2);
    EXPECT_EQ(UiLayer::_instance, nullptr);
    AlertLayer* offer = AlertLayer::create();
    engine::RefPtr<AlertLayer> keep(offer);
    offer->CreateMsgBox("", "x", nullptr, nullptr, false, kAlertBuyShockwave);
    offer->MsgBox_Cancel1(nullptr);  // nothing to resume, nothing touched
}

}  // namespace
