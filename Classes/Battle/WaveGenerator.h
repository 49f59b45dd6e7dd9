#pragma once
#include <string>
#include <vector>

namespace engine {
class Array;
}

// What the distance asks for: the need type, its chance weight and the row's candidate kinds.
struct NeedType {
    int needType = 1;
    float weight = 0.0f;
    std::vector<int> kinds;  // never empty
};

// The enemy layer's clock, as the wave generator retunes it on every wave.
class WaveControls {
public:
    virtual ~WaveControls() = default;
    virtual void setCanStone(bool on) = 0;
    virtual void setCreateStoneSpeed(int which, int ticks) = 0;
    virtual void setCreateEnemySpeed(int ticks) = 0;
};

// Everything a wave is drawn from besides the enemy table and lrand48.
struct WaveInputs {
    int map = 1;          // the record's recodeLevel
    int mapDistance = 0;  // metres flown within the map
    int mapStart = 0;     // start distance of the map
    int runDistance = 0;  // metres flown in this run
    bool sprinting = false;
};

namespace WaveGenerator {

// The need type at an absolute distance: a formula from 300000 m on, else the first row whose
// "dis" is above the distance (the last row when none is).
NeedType needTypeAt(const engine::Array* table, int distance);

// One wave: five kinds joined by ",", lane 1 first. Sets BattleCfg::ENEMY_SPEED and retunes
// the controls; every random number is a fresh lrand48 draw.
std::string nextWave(const engine::Array* table, const WaveInputs& inputs, WaveControls& controls);

// The need type's threshold: map distance × weight / 3 in single precision, truncated.
int threshold(int mapDistance, float weight);

// Deals five values to five lanes in a random order: lane i draws slots until it finds one
// not yet dealt.
std::vector<int> dealLanes(const int slots[5]);

// The current run's inputs, read from the player record, the configuration and battle_data.
WaveInputs currentInputs();

}  // namespace WaveGenerator
