#pragma once
// The UI kit's tests over the built asset pack: its image and language tables in the resource
// manager, its pictures through the file search, frames at the fixed step, and a scene on
// stage to put widgets on.
#include <string>
#include <vector>

#include "FrameRunner.h"
#include "GLTestContext.h"
#include "ImageManager.h"
#include "PendingScenes.h"
#include "ResourceManager.h"
#include "SceneFactory.h"
#include "ShaderManager.h"
#include "engine/base/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/SpriteFrameCache.h"

class UiKitFixture : public testsupport::GLTest<480, 800> {
protected:
    void SetUp() override {
        GLTest::SetUp();
        // The frame runs here without the screens: each screen's id gets its stand-in back, the
        // start's too, so that a case's first switch is a real one whatever an earlier case left
        // current.
        standIns<kSceneStart, kSceneHall, kScenePet, kSceneShop, kSceneUserinfo, kSceneChar, kSceneHonnor,
                 kSceneLogin, kSceneReadybattle>();
        savedPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({GAME_BINARY_DIR "/assets/pack/"});
        ResourceManager::GetInstance()->setImageType(kImageTypeAndroid);
        ShaderManager::GetInstance();
        scene = engine::RefPtr<engine::Scene>(engine::Scene::create());
        engine::Director::getInstance()->runWithScene(scene.get());
        runner.run();
    }
    void TearDown() override {
        scene = engine::RefPtr<engine::Scene>();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::FileUtils::getInstance()->setSearchPaths(savedPaths);
        GLTest::TearDown();
    }
    template <SceneID... ids>
    static void standIns() {
        (setSceneCreator(ids, []() -> engine::Scene* { return PendingScene<ids>::create(); }), ...);
    }
    static std::string image(const std::string& key) {
        return ResourceManager::GetInstance()->getLocalImageString(key);
    }
    // Seconds of frames at 1/56 s, rounded up.
    void runSeconds(float seconds) { runner.run(static_cast<int>(seconds * 56 + 0.999f)); }

    testsupport::FrameRunner runner;
    engine::RefPtr<engine::Scene> scene;
    std::vector<std::string> savedPaths;
};
