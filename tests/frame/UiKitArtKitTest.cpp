// The art kit: a missing picture is an empty node, never null, and its name is logged once.
#include "ArtKit.h"
#include "LogWatch.h"
#include "UiKitFixture.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"

namespace {

class ArtKitTest : public UiKitFixture {
protected:
    // Filled by the capture below, so it is declared first: members are built in order and
    // destroyed in reverse, and the callback never sees a dead vector.
    std::vector<std::string> logged;
    testsupport::LogCapture capture{[this](const engine::LogEntry& entry) {
        if (entry.tag == "ArtKit") logged.push_back(entry.text);
    }};
};

TEST_F(ArtKitTest, MissingPicturesAreEmptyNodesLoggedOnceEach) {
    // Three rounds ask for the same names again, so a message repeated per request would make the
    // log longer than the list below.
    for (int round = 0; round < 3; ++round) {
        engine::Sprite* picture = ArtKit::image("no_such_key");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getContentSize().width, 0);
        ASSERT_NE(ArtKit::frame("no_such_frame.png"), nullptr);
        ASSERT_NE(ArtKit::button("no_such_button", nullptr, nullptr), nullptr);
    }
    // The order is that of the first round's calls. A missing button is reported by its image key,
    // as a plain image is, while a missing frame has its own wording.
    EXPECT_EQ(logged, (std::vector<std::string>{"no image key \"no_such_key\"", "no sprite frame \"no_such_frame.png\"",
                                                "no image key \"no_such_button\""}));
}

TEST_F(ArtKitTest, AKnownKeyGivesItsPictureSilently) {
    engine::Sprite* picture = ArtKit::image("alert_bg");
    EXPECT_GT(picture->getContentSize().width, 0);
    EXPECT_TRUE(logged.empty());
}

}  // namespace
