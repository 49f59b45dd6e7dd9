// The UI kit's gallery page, run headless: every widget is drawn, the grey and highlight
// programs included, also after the GL context was re-created.
#include <gtest/gtest.h>

#include <cstdlib>

#include "GameRun.h"
#include "TempDir.h"
#include "engine/render/Image.h"

using testsupport::TempDir;

TEST(GalleryRun, TheCustomProgramsStillDrawAfterTheContextIsRecreated) {
    TempDir dir;
    testsupport::writeFile(dir.file("input.txt"), "30 glreset\n");
    const GameRun run =
        runProgram(dir, "--start-scene gallery --frames 60 --screenshot 20:" + dir.file("before.png") +
                            " --screenshot 50:" + dir.file("after.png") + " --script " + dir.file("input.txt"));
    ASSERT_EQ(run.code, 0) << run.errors;
    EXPECT_EQ(run.state["scene"].asString(), "gallery");
    engine::Image avatar;
    ASSERT_TRUE(avatar.initWithImageFile(GAME_BINARY_DIR "/assets/pack/honnor_av_2.png"));
    const unsigned char* plain = avatar.pixelAt(40, 40);
    for (const char* name : {"before.png", "after.png"}) {
        engine::Image shot;
        ASSERT_TRUE(shot.initWithImageFile(dir.file(name))) << name;
        // The highlighted avatar (80 × 80 centred on (150, 330)): its colours doubled.
        const unsigned char* bright = shot.pixelAt(150, 800 - 330);
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(bright[channel], std::min(255, 2 * plain[channel]), 3) << name << " channel " << channel;
        // The grey one, centred on (240, 330).
        const unsigned char* grey = shot.pixelAt(240, 800 - 330);
        EXPECT_NEAR(grey[0], grey[1], 1) << name;
        EXPECT_NEAR(grey[1], grey[2], 1) << name;
    }
}
