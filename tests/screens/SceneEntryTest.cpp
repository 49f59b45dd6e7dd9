// Every scene id the screens can be asked for gives a scene, a real screen's or its stand-in.
#include "ScreenFixture.h"

#include "SceneManager.h"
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

INSTANTIATE_TEST_SUITE_P(EveryScreen, SceneEntryTest,
                         ::testing::Values(kSceneStart, kSceneBattle, kSceneHall, kScenePet, kSceneShop, kSceneUserinfo,
                                           kSceneChar, kSceneCheck, kSceneHonnor, kSceneLogin, kSceneReadybattle),
                         [](const ::testing::TestParamInfo<SceneID>& param) {
                             return "scene" + std::to_string(param.param);
                         });

}  // namespace
