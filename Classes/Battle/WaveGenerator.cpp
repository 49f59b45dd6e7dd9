/*
 * Turns the distance flown into the next wave: five enemy kinds for five lanes, as comma-separated
 * text. nextWave picks a row of the enemy table by absolute distance, fills five slots from it
 * with weighted draws, and dealLanes shuffles them. On the way it retunes the stone and enemy
 * timing through WaveControls and writes the global BattleCfg::ENEMY_SPEED. currentInputs gathers
 * the live run's values, so nextWave itself reads no player record.
 */
#include "WaveGenerator.h"

#include "BattleCfg.h"
#include "ConfigManager.h"
#include "StringUtility.h"
#include "UserInfo.h"
#include "Utility.h"
#include "battle_data.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <cstdlib>

namespace {

constexpr int kFormulaDistance = 300000;
// Rejection sampling is unbounded in principle; after this many misses the first free slot is
// taken, so a degenerate generator cannot hang the frame.
constexpr int kMaxDraws = 1000;

// lrand48 is never negative, so the result runs from 0 to modulo - 1; modulo must be above 0.
int draw(int modulo) { return static_cast<int>(lrand48() % modulo); }

// setPace takes the first band that fits, so the bands must stay in ascending order of upTo.
struct PaceBand {
    int upTo;  // run distance up to and including
    int period;
    int speed;
};
// Above 800 m; the last band has no upper end.
constexpr PaceBand kPace[] = {{1600, 7, 8},  {2400, 7, 9},   {4800, 6, 10},  {6000, 6, 11},  {7500, 5, 12},
                              {9000, 5, 13}, {12500, 4, 14}, {15000, 3, 15}, {20000, 2, 16}, {0x7fffffff, 1, 20}};

NeedType rowNeed(const engine::Dictionary* row) {
    NeedType need;
    need.needType = row->valueForKey("needType")->intValue();
    need.weight = row->valueForKey("gl")->floatValue();
    std::vector<std::string> parts;
    StringUtility::splitK(row->valueForKey("type")->getCString(), '_', parts);
    for (const std::string& part : parts) need.kinds.push_back(std::atoi(part.c_str()));
    // Keeps kinds non-empty, which drawSlot relies on when it indexes the list. A "type" of
    // "3_4_5" gives 3, 4 and 5.
    if (need.kinds.empty()) need.kinds.push_back(need.needType);
    return need;
}

int firstRowDistance(const engine::Array* table) {
    const auto* row = table ? dynamic_cast<const engine::Dictionary*>(table->objectAtIndex(0)) : nullptr;
    // Without a table the first row counts as starting at 0, so nextWave draws a wave at once and
    // needTypeAt supplies kind 1.
    return row ? row->valueForKey("dis")->intValue() : 0;
}

// One of s3 to s5.
int drawSlot(const NeedType& need, int threshold) {
    // The draw is 1 to 300, so the need type comes up with a chance of (threshold - 1) / 300: 20
    // percent at 61, never at 1 or below, always from 301.
    if (draw(300) + 1 < threshold) return need.needType;
    const int n = static_cast<int>(need.kinds.size());
    int index = 0;
    // Two times in ten the index stays 0, the row's first kind. Otherwise a second threshold draw
    // picks the last kind or one of those before it, so higher kinds also grow likelier with
    // distance.
    if (draw(10) + 1 >= 3) {
        if (draw(300) + 1 < threshold)
            index = n - 1;
        else if (n > 1)
            index = draw(n - 1);  // a one-kind row has no kind before the last: index 0
    }
    return need.kinds[static_cast<size_t>(index)];
}

void setPace(int runDistance, WaveControls& controls) {
    // Up to 800 m the speed stays at the 7 set by nextWave and the enemy period is not touched. At
    // 2000 m the 2400 band applies: period 7, speed 9.
    if (runDistance <= 800) return;
    for (const PaceBand& band : kPace) {
        if (runDistance <= band.upTo) {
            controls.setCreateEnemySpeed(band.period);
            BattleCfg::ENEMY_SPEED = band.speed;
            return;
        }
    }
}

}  // namespace

namespace WaveGenerator {

NeedType needTypeAt(const engine::Array* table, int distance) {
    if (distance >= kFormulaDistance) {
        // k grows by one every 20000 m: at 345000 m it is 2, giving need type 27 and kinds 24 to
        // 27.
        const int k = (distance - kFormulaDistance) / 20000;
        return NeedType{k + 25, 0.02f, {k + 22, k + 23, k + 24, k + 25}};
    }
    const engine::Dictionary* chosen = nullptr;
    if (table) {
        for (engine::Ref* object : *table) {
            const auto* row = dynamic_cast<const engine::Dictionary*>(object);
            if (!row) continue;
            // Set before the test, so the row that ends the loop is the one used, and the last row
            // remains if none does. With rows at 0, 1000 and 5000, distance 1000 picks the 5000
            // row.
            chosen = row;
            if (row->valueForKey("dis")->intValue() > distance) break;
        }
    }
    return chosen ? rowNeed(chosen) : NeedType{1, 0.0f, {1}};
}

int threshold(int mapDistance, float weight) {
    // 600 m at weight 0.5 gives 100, which drawSlot turns into a chance of 99 in 300.
    const float t = static_cast<float>(mapDistance) * weight / 3.0f;
    return static_cast<int>(t);
}

std::vector<int> dealLanes(const int slots[5]) {
    bool dealt[5] = {false, false, false, false, false};
    std::vector<int> lanes;
    for (int lane = 0; lane < 5; ++lane) {
        int slot = -1;
        for (int tries = 0; tries < kMaxDraws && slot < 0; ++tries) {
            const int h = draw(5);
            if (!dealt[h]) slot = h;
        }
        // Runs only if the draws found nothing. At most four slots are dealt at this point, so a
        // free one exists and slot is a valid index below.
        for (int h = 0; slot < 0 && h < 5; ++h)
            if (!dealt[h]) slot = h;
        dealt[slot] = true;
        lanes.push_back(slots[slot]);
    }
    return lanes;
}

std::string nextWave(const engine::Array* table, const WaveInputs& inputs, WaveControls& controls) {
    // Reset on every wave, so a speed from an earlier band does not linger while sprinting or at
    // the start of a new run.
    BattleCfg::ENEMY_SPEED = 7;
    // Slot 0 stays kind 1 in every wave, and before the table's first distance all five do, giving
    // "1,1,1,1,1".
    int slots[5] = {1, 1, 1, 1, 1};
    const int distance = inputs.mapStart + inputs.mapDistance;
    if (distance >= firstRowDistance(table)) {
        controls.setCanStone(true);
        const int aimed = 80 - inputs.map;
        const int volley = 2 * (100 - inputs.map);
        // Higher maps shorten both stone intervals down to a floor: map 10 gives 70 and 180, map
        // 60 gives 25 (from 20) and 80.
        controls.setCreateStoneSpeed(1, aimed <= 25 ? 25 : aimed);
        controls.setCreateStoneSpeed(2, volley <= 50 ? 50 : volley);

        const NeedType need = needTypeAt(table, distance);
        slots[1] = need.needType;
        // The threshold uses the distance within the map, not the absolute one that chose the row.
        const int t = threshold(inputs.mapDistance, need.weight);
        for (int slot = 2; slot < 5; ++slot) slots[slot] = drawSlot(need, t);
        // In 15 of 100 waves the last slot is replaced by 1001, 1002 or 1003. It happens before
        // the deal, so it can land in any lane.
        if (draw(100) + 1 <= 15) slots[4] = 1000 + (draw(3) + 1);
        if (!inputs.sprinting) {
            setPace(inputs.runDistance, controls);
            // Must follow setPace: one wave in twenty overrides the band's period with 4 while
            // keeping its speed.
            if (draw(100) + 1 <= 5) controls.setCreateEnemySpeed(4);
        }
    } else {
        controls.setCanStone(false);
    }

    std::string wave;
    for (int kind : dealLanes(slots)) {
        if (!wave.empty()) wave += ',';
        wave += Utility::intToString(kind);
    }
    return wave;
}

WaveInputs currentInputs() {
    UserInfo* record = UserInfo::GetInstance();
    WaveInputs inputs;
    inputs.map = record->recodeLevel;
    inputs.mapDistance = record->mapDistance;
    inputs.mapStart = ConfigManager::GetInstance()->getMapValue(record->recodeLevel);
    inputs.runDistance = battle_data::getInstance()->runDistance;
    inputs.sprinting = BattleCfg::MyStat_speedup == 1;
    return inputs;
}

}  // namespace WaveGenerator
