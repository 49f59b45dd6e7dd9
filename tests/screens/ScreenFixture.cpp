#include "ScreenFixture.h"

#include "ImageManager.h"
#include "ResourceManager.h"
#include "SceneManager.h"
#include "ScreenRegistry.h"
#include "ScreenSize.h"
#include "ShaderManager.h"
#include "UserInfo.h"
#include "engine/base/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/sprite/SpriteFrameCache.h"

void ScreenFixture::SetUp() {
    GLTest::SetUp();
    engine::FileUtils::getInstance()->setSearchPaths({GAME_BINARY_DIR "/assets/pack/"});
    ResourceManager::GetInstance()->setImageType(kImageTypeAndroid);
    ShaderManager::GetInstance();
    SCREEN_WIDTH = 480;
    SCREEN_HIGH = 800;
    ASSERT_TRUE(testsupport::loadConfig(testsupport::smallConfig()));
    UserInfo::GetInstance()->init();
    SceneManager::GetInstance()->resourcesLoaded = true;
    registerScreens();
}

void ScreenFixture::TearDown() {
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    GLTest::TearDown();
}

engine::Scene* ScreenFixture::enter(SceneID id) {
    SceneManager::GetInstance()->goToScene(id);
    runner.run(1);
    return engine::Director::getInstance()->getRunningScene();
}
