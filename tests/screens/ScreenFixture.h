#pragma once
// The screens headless over the built asset pack, without the battle: a small configuration,
// a fresh save with the record's defaults, the screens registered as the app registers them,
// and frames at 1/56 s. A case enters its screen with enter().
#include "FrameRunner.h"
#include "GLTestContext.h"
#include "GameDataFixture.h"
#include "SceneID.h"

namespace engine {
class Scene;
}

class ScreenFixture : public testsupport::GLTest<480, 800> {
protected:
    void SetUp() override;
    void TearDown() override;

    // Enters the scene through the scene manager and runs one frame; the scene on stage.
    engine::Scene* enter(SceneID id);
    void run(int frames) { runner.run(frames); }

    testsupport::SaveDirectory saves;
    testsupport::FrameRunner runner;
};
