#include "ScreenFixture.h"

#include <filesystem>

#include "AlertLayer.h"
#include "BaseScene.h"
#include "DataHost.h"
#include "DataManager.h"
#include "FrameDataHost.h"
#include "ImageManager.h"
#include "ResourceManager.h"
#include "SceneManager.h"
#include "ScreenRegistry.h"
#include "ScreenSize.h"
#include "ShaderManager.h"
#include "UserInfo.h"
#include "engine/base/Array.h"
#include "engine/platform/EGLView.h"
#include "engine/base/Director.h"
#include "engine/base/String.h"
#include "engine/label/LabelTTF.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/sprite/Sprite.h"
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
    DataHost::install(FrameDataHost::shared());
    registerScreens();
}

void ScreenFixture::TearDown() {
    DataHost::install(nullptr);
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    GLTest::TearDown();
}

engine::Scene* ScreenFixture::enter(SceneID id) {
    SceneManager::GetInstance()->goToScene(id);
    runner.run(1);
    return engine::Director::getInstance()->getRunningScene();
}

engine::Scene* ScreenFixture::startAt(SceneID id, const std::function<void(UserInfo&)>& edit) {
    DataManager* data = DataManager::GetInstance();
    EXPECT_TRUE(data->init()) << "a new player in the fresh save folder";
    UserInfo& record = *UserInfo::GetInstance();
    if (edit) edit(record);
    record.fx1 = 1;
    record.fx2 = 2;
    EXPECT_TRUE(data->achiveUserInfo());
    EXPECT_TRUE(data->achiveBaobaoInfo());
    EXPECT_TRUE(data->init()) << "the save loads back";
    EXPECT_TRUE(saveFilesAgree());
    record.fixSt();
    if (ResourceManager::GetInstance()->init())
        if (engine::Array* sheets = ResourceManager::GetInstance()->getResList("gameHall"))
            for (engine::Ref* name : *sheets)
                if (auto* sheet = dynamic_cast<engine::String*>(name))
                    ResourceManager::GetInstance()->loadResourceFromPList(sheet->getString());
    return enter(id);
}

void ScreenFixture::tap(float x, float y) {
    runner.tap(x, y);
    runner.run(1);
}

std::vector<AlertLayer*> ScreenFixture::boxes() const {
    std::vector<AlertLayer*> out;
    if (BaseScene* scene = SceneManager::getCurrentScene() ? dynamic_cast<BaseScene*>(SceneManager::getCurrentScene()) : nullptr)
        for (const auto& child : scene->getAlertLayer()->getChildren())
            if (auto* box = dynamic_cast<AlertLayer*>(child.get())) out.push_back(box);
    return out;
}

std::string ScreenFixture::busyText() const {
    auto* scene = dynamic_cast<BaseScene*>(SceneManager::getCurrentScene());
    if (!scene) return "";
    for (const auto& child : scene->getAlertLayer()->getChildren())
        if (!dynamic_cast<AlertLayer*>(child.get())) return textOf(child.get());
    return "";
}

std::string ScreenFixture::textOf(const engine::Node* node) {
    std::string text;
    if (const auto* label = dynamic_cast<const engine::LabelTTF*>(node)) text = label->getString();
    for (const auto& child : node->getChildren()) text += textOf(child.get());
    return text;
}

int ScreenFixture::countShown(const engine::Node* root, const std::string& imageKey) {
    if (!root->isVisible()) return 0;
    const std::string& file = ResourceManager::GetInstance()->getLocalImageString(imageKey);
    int count = 0;
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(root))
        if (!file.empty() && sprite->getTexture()) {
            const std::string& path = sprite->getTexture()->getPath();
            count += path.size() >= file.size() && path.compare(path.size() - file.size(), file.size(), file) == 0 &&
                     (path.size() == file.size() || path[path.size() - file.size() - 1] == '/');
        }
    for (const auto& child : root->getChildren()) count += countShown(child.get(), imageKey);
    return count;
}

bool ScreenFixture::savePicture(const std::string& name) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::EGLView* view = testsupport::GLTestContext::view();  // a fresh black area
    if (!scene || !view) return false;
    testsupport::drawTree(scene);
    const std::string folder = GAME_BINARY_DIR "/screenshots";
    std::filesystem::create_directories(folder);
    return view->saveFrame(folder + "/" + name + ".png");
}

bool ScreenFixture::touchOn() { return engine::Director::getInstance()->getTouchDispatcher()->isDispatchEvents(); }

std::vector<std::string> ScreenFixture::takeEffects() {
    std::vector<std::string> effects;
    for (const engine::AudioCall& call : audio.calls())
        if (call.kind == engine::AudioCall::Kind::PlayEffect)
            effects.push_back(call.path.substr(call.path.find_last_of('/') + 1));
    audio.clear();
    return effects;
}
