// Every scene id the screens can be asked for gives a scene, a real screen's or its stand-in;
// entering it again and again leaves no more textures or text atlas pages behind.
#include "ScreenFixture.h"

#include <array>

#include "SceneManager.h"
#include "engine/label/TextAtlas.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

namespace {

class SceneEntryTest : public ScreenFixture, public ::testing::WithParamInterface<SceneID> {};

TEST_P(SceneEntryTest, TheIdGivesTheSceneOnStage) {
    const SceneID id = GetParam();
    // From another screen, so that the entry is a real switch.
    enter(id == kSceneShop ? kScenePet : kSceneShop);
    engine::Scene* scene = enter(id);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(SceneManager::getCurrentSceneId(), id);
    EXPECT_EQ(scene, SceneManager::getCurrentScene());
    EXPECT_GT(scene->getChildrenCount(), 0u) << "a scene with its layers";
}

TEST_P(SceneEntryTest, EnteringAgainLeavesNothingBehind) {
    const SceneID id = GetParam();
    const SceneID other = id == kSceneShop ? kScenePet : kSceneShop;
    const auto held = [] {
        return std::array<size_t, 3>{engine::Texture2D::liveCount(), engine::TextureCache::getInstance()->count(),
                                     engine::textatlas::pageCount()};
    };
    // The first entries fill the caches that are kept on purpose.
    for (int i = 0; i < 2; ++i) {
        enter(other);
        enter(id);
    }
    const std::array<size_t, 3> before = held();
    for (int i = 0; i < 20; ++i) {
        enter(other);
        enter(id);
    }
    const std::array<size_t, 3> after = held();
    EXPECT_EQ(after[0], before[0]) << "live textures";
    EXPECT_EQ(after[1], before[1]) << "cached textures";
    EXPECT_EQ(after[2], before[2]) << "text atlas pages";
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, SceneEntryTest,
                         ::testing::Values(kSceneStart, kSceneBattle, kSceneHall, kScenePet, kSceneShop, kSceneUserinfo,
                                           kSceneChar, kSceneCheck, kSceneHonnor, kSceneLogin, kSceneReadybattle),
                         [](const ::testing::TestParamInfo<SceneID>& param) {
                             return "scene" + std::to_string(param.param);
                         });

}  // namespace
