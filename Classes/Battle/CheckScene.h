#pragma once
// Scene 10, the result of the run just booked: the distance reached, the run's distance and
// coins, the start of the map being flown, each deployed pet's experience, and the ways on to
// the upgrades (8) or back to the pre-battle screen (13).
#include "BaseLayer.h"
#include "ScreenScene.h"

namespace engine {
class ProgressTimer;
}

class CheckLayer : public BaseLayer {
public:
    static CheckLayer* create() { return engine::createObject<CheckLayer>(); }
    bool init() override;

    void goToLvup(engine::Ref* sender);
    void goToGoon(engine::Ref* sender);
    // Once, 0.1 s after the set-up: the level-up button's shine.
    void updateView(float);
    void checkHonnor(float) {}

private:
    void addFigures();
    void addPets();
    // The experience bars fill from 0 to their pet's progress in 0.5 s.
    void fillBars(float dt);

    struct Bar {
        engine::ProgressTimer* bar;
        float percent;
    };
    std::vector<Bar> m_bars;
    float m_fillTime = 0;
};

class CheckScene : public ScreenScene<CheckLayer> {
public:
    static CheckScene* create() { return engine::createObject<CheckScene>(); }
};
