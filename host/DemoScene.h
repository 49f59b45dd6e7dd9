#pragma once
#include <memory>

#include "engine/scene/Scene.h"
#include "engine/sprite/LayerColor.h"

namespace host {

// The host's stand-in scene: a marker that follows the finger, a spinner, a half-second tick;
// the back key ends the program. Its state goes into the run's report under "demo".
class DemoLayer : public engine::LayerColor {
public:
    static engine::Scene* scene();
    bool init() override;

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void keyBackClicked() override;

    void tick(float dt);

private:
    void follow(engine::Touch* touch);

    struct Counts {
        int touches = 0;
        int ticks = 0;
    };

    engine::Node* marker_ = nullptr;
    engine::Node* spinner_ = nullptr;
    // Shared with the report, which may be asked after the layer is gone.
    std::shared_ptr<Counts> counts_ = std::make_shared<Counts>();
};

}  // namespace host
