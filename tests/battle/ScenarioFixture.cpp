/*
 * Runs a battle one frame at a time and notes what each frame did. startFromSave loads the config,
 * has the edited record written as the save and starts the battle; from then on step moves the
 * world one frame, raises the frame count and samples distance and death. The flying and pressing
 * helpers all go through step, so frame numbers, clock and recorded ticks stay in line, while a
 * bare run(n) moves the world without them.
 */
#include "ScenarioFixture.h"

#include "EnemyObj.h"
#include "JavaBridge.h"
#include "ResourceManager.h"
#include "TimeManager.h"
#include "TouchLayer.h"
#include "TowerObj.h"
#include "UiLayer.h"
#include "UserInfo.h"
#include "engine/base/Array.h"
#include "engine/label/LabelAtlas.h"
#include "engine/label/LabelTTF.h"
#include "engine/sprite/Sprite.h"

#include <algorithm>

namespace {

constexpr int64_t kClockBase = 1700000000;

}  // namespace

void Scenario::SetUp() {
    BattleEnd::SetUp();
    TimeManager::GetInstance()->setClock([this] {
        // At 56 frames a second, frame 84 gives kClockBase + 1 and 28 * 1000000 / 56 = 500000
        // microseconds.
        return TimeManager::Instant{kClockBase + frame / 56, static_cast<int32_t>(frame % 56 * 1000000LL / 56)};
    });
    setTraceListener([this](const std::string& line) { traces.push_back(line); });
}

void Scenario::TearDown() {
    // Both callbacks capture this, so they must be dropped while the fixture still exists.
    setTraceListener({});
    TimeManager::GetInstance()->setClock({});
    BattleEnd::TearDown();
}

void Scenario::startFromSave(const std::string& lineup, const std::function<void(UserInfo&)>& edit) {
    ASSERT_TRUE(testsupport::loadConfig(config));
    ASSERT_TRUE(DataManager::GetInstance()->init());
    startBattle(lineup, 7, [&edit](UserInfo& record) {
        // Set before edit so that a case can override it; with startLethal the order is stamina,
        // map, then the case's own edit.
        record.tili = 5;
        if (edit) edit(record);
        ASSERT_TRUE(DataManager::GetInstance()->achiveUserInfo());
        ASSERT_TRUE(DataManager::GetInstance()->achiveBaobaoInfo());
    });
}

void Scenario::startLethal(const std::string& lineup, const std::function<void(UserInfo&)>& edit) {
    startFromSave(lineup, [&edit](UserInfo& record) {
        record.recodeLevel = kLethalMap;
        if (edit) edit(record);
    });
}

std::string Scenario::boxDistance() const {
    for (const auto& child : hud()->fuhuoBox()->getChildren()) {
        auto* label = dynamic_cast<engine::LabelAtlas*>(child.get());
        if (label && label->getString() != "20") return label->getString();
    }
    return "";
}

void Scenario::step() {
    run(1);
    ++frame;
    if (!scene()) return;
    const int distance = data().runDistance;
    if (distance != lastDistance) {
        // A jump from 40 to 60 still records one tick but clears the flag for good.
        if (distance != lastDistance + 10) onlyTens = false;
        tickFrames.push_back(frame);
        lastDistance = distance;
    }
    const bool dead = touch()->isDead();
    // Only the change from alive to dead counts, so a hero down for 140 frames adds one entry.
    if (dead && !wasDead) deathFrames.push_back(frame);
    wasDead = dead;
}

int Scenario::flyUntil(const std::function<bool()>& done, int limit) {
    // The condition is tested before each step, so 0 means that it held already.
    for (int frames = 0; frames < limit; ++frames) {
        if (done()) return frames;
        step();
    }
    return done() ? limit : -1;
}

void Scenario::steerIntoDanger() {
    TowerObj* tower = hero();
    if (!tower || touch()->isDead()) return;
    const EnemyObj* target = nullptr;
    for (engine::Ref* object : *data().enemyList) {
        const auto* enemy = static_cast<const EnemyObj*>(object);
        // With the hero at y 200 and enemies at 150, 450 and 600, the one at 150 is skipped and
        // 450 chosen. Only x is set, so callers repeat this every frame.
        if (enemy->type <= 1 || enemy->getPositionY() < tower->getPositionY()) continue;
        if (!target || enemy->getPositionY() < target->getPositionY()) target = enemy;
    }
    if (target) tower->setPositionX(target->getPositionX());
}

int Scenario::flyIntoDeath(int limit) {
    const size_t deaths = deathFrames.size();
    for (int frames = 0; frames < limit && deathFrames.size() == deaths; ++frames) {
        steerIntoDanger();
        step();
    }
    return deathFrames.size() > deaths ? deathFrames.back() : -1;
}

int Scenario::ticksBetween(int from, int to) const {
    // Open at from, closed at to: ticks on 112, 124 and 136 give 2 for (112, 136).
    return static_cast<int>(
        std::count_if(tickFrames.begin(), tickFrames.end(), [&](int f) { return f > from && f <= to; }));
}

bool Scenario::showsImage(const engine::Node* node, const std::string& key) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    const engine::Sprite* expected = engine::Sprite::create(ResourceManager::GetInstance()->getLocalImageString(key));
    return sprite && expected && sprite->getTexture() == expected->getTexture();
}

bool Scenario::saysText(const engine::Node* node, const std::string& text) {
    if (const auto* label = dynamic_cast<const engine::LabelTTF*>(node); label && label->getString() == text)
        return true;
    for (const auto& child : node->getChildren())
        if (saysText(child.get(), text)) return true;
    return false;
}

namespace {

// Without a slash, npos + 1 wraps to 0 and the whole path is returned.
std::string fileName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

}  // namespace

bool Scenario::played(const std::string& kind, const std::string& file) const {
    for (const engine::AudioCall& call : audio.calls())
        if (engine::AudioCall::name(call.kind) == kind && fileName(call.path) == file) return true;
    return false;
}

std::string Scenario::lastMusic() const {
    std::string last;
    for (const engine::AudioCall& call : audio.calls())
        if (call.kind == engine::AudioCall::Kind::PlayMusic) last = fileName(call.path);
    return last;
}
