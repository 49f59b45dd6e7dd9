/*
 * Runs the game's screens for a test and reads back what they show. SetUp replaces the asset path,
 * configuration, clock and data host with test ones, registers the screens and enters the start
 * scene; startAt then writes and reloads a save before it enters the scene asked for. Input
 * helpers run frames after a tap, because the screens react over several frames. The observers
 * look at the scene manager's current scene on each call, so they follow a switch. Much of this
 * state sits in singletons that outlive a case, which is why TearDown resets the clock and data
 * host and empties the texture caches.
 */
#include "ScreenFixture.h"

#include <algorithm>
#include <filesystem>

#include "AlertLayer.h"
#include "BaseScene.h"
#include "DataHost.h"
#include "DataManager.h"
#include "FrameDataHost.h"
#include "ImageManager.h"
#include "NodeTap.h"
#include "ResourceManager.h"
#include "SceneManager.h"
#include "ScreenRegistry.h"
#include "ScreenSize.h"
#include "ShaderManager.h"
#include "TimeManager.h"
#include "UserInfo.h"
#include "engine/base/Array.h"
#include "engine/base/Director.h"
#include "engine/base/String.h"
#include "engine/label/LabelAtlas.h"
#include "engine/label/LabelTTF.h"
#include "engine/platform/EGLView.h"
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
    // A failed ASSERT leaves SetUp here: the case's body is then skipped, but TearDown still runs
    // and must cope with a half-made setup.
    ASSERT_TRUE(testsupport::loadConfig(testsupport::smallConfig()));
    TimeManager::GetInstance()->setClock([] { return TimeManager::Instant{kClockSeconds, 0}; });
    UserInfo::GetInstance()->init();
    SceneManager::GetInstance()->resourcesLoaded = true;
    DataHost::install(FrameDataHost::shared());
    // Must come before the first goToScene, which needs the screens to be known.
    registerScreens();
    SceneManager::GetInstance()->goToScene(kSceneStart);
    runner.run(1);
}

void ScreenFixture::TearDown() {
    DataHost::install(nullptr);
    TimeManager::GetInstance()->setClock({});
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    GLTest::TearDown();
}

engine::Scene* ScreenFixture::enter(SceneID id) {
    SceneManager::GetInstance()->goToScene(id);
    // The switch gets one frame to take effect before the director is asked for the running scene.
    runner.run(1);
    return engine::Director::getInstance()->getRunningScene();
}

// The first init gives the new player that edit changes, the two archive calls write the record
// and the pets, and the second init replaces the memory with what was written, so a field that
// isn't saved doesn't survive. The checks are EXPECT, since ASSERT can't be used in a function
// that returns a value.
engine::Scene* ScreenFixture::startAt(SceneID id, const std::function<void(UserInfo&)>& edit) {
    DataManager* data = DataManager::GetInstance();
    EXPECT_TRUE(data->init()) << "a new player in the fresh save folder";
    UserInfo& record = *UserInfo::GetInstance();
    if (edit) edit(record);
    // Set after edit, so that edit can't change them by accident.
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

engine::Layer* ScreenFixture::screen() {
    auto* scene = dynamic_cast<BaseScene*>(SceneManager::getCurrentScene());
    return scene ? scene->getBaseLayer() : nullptr;
}

// Skips children of the alert layer that are no AlertLayer, such as the busy overlay, which
// busyText reads instead.
std::vector<AlertLayer*> ScreenFixture::boxes() const {
    std::vector<AlertLayer*> out;
    if (BaseScene* scene =
            SceneManager::getCurrentScene() ? dynamic_cast<BaseScene*>(SceneManager::getCurrentScene()) : nullptr)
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

// Goes depth first, a node's own text before its children's, with nothing between them: labels "A"
// and "B" give "AB". The node must not be null.
std::string ScreenFixture::textOf(const engine::Node* node) {
    std::string text;
    if (const auto* label = dynamic_cast<const engine::LabelTTF*>(node)) text = label->getString();
    for (const auto& child : node->getChildren()) text += textOf(child.get());
    return text;
}

std::vector<engine::Node*> ScreenFixture::findAll(const engine::Node* root,
                                                  const std::function<bool(const engine::Node*)>& matches) {
    std::vector<engine::Node*> out;
    for (const engine::NodeInfo& node : engine::describeNodes(const_cast<engine::Node*>(root)))
        if (matches(node.node)) out.push_back(node.node);
    return out;
}

// Sorts by the world height of each node's origin, not its centre. The sort is stable, so nodes at
// 100, 300 and 100 come out as 300 and then the two at 100 in the order they were found.
std::vector<engine::Node*> ScreenFixture::shownImages(const engine::Node* root, const std::string& imageKey) {
    std::vector<engine::Node*> shown = testsupport::visibleNodes(root, imageQuery(imageKey));
    std::stable_sort(shown.begin(), shown.end(), [](engine::Node* a, engine::Node* b) {
        return a->convertToWorldSpace(engine::Vec2(0, 0)).y > b->convertToWorldSpace(engine::Vec2(0, 0)).y;
    });
    return shown;
}

int ScreenFixture::countShown(const engine::Node* root, const std::string& imageKey) {
    return static_cast<int>(shownImages(root, imageKey).size());
}

// A failed ASSERT ends only this helper; the calling test goes on.
void ScreenFixture::tapNode(const engine::Node* node, int frames) {
    ASSERT_NE(node, nullptr);
    engine::tapNodeCentre(node, 0);
    runner.run(frames);
}

void ScreenFixture::tapImage(const std::string& imageKey, const engine::Node* root, int frames) {
    const std::vector<engine::Node*> shown = shownImages(root, imageKey);
    ASSERT_FALSE(shown.empty()) << "no shown " << imageKey;
    tapNode(shown.front(), frames);
}

// At 1/56 s a frame, 24 frames are 0.43 s, past the box's 0.4 s opening, and the 14 after the tap
// are 0.25 s, past the button's 0.2 s bounce. Tapping sooner could miss the moving button.
void ScreenFixture::press(const char* imageKey) {
    run(kBoxOpening);
    EXPECT_TRUE(testsupport::tapNode(imageQuery(imageKey)));
    run(1 + kBounce);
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

std::string ScreenFixture::digitsOf(const engine::Node* node) {
    const auto* digits = dynamic_cast<const engine::LabelAtlas*>(node);
    return digits ? digits->getString() : "";
}

bool ScreenFixture::touchOn() { return engine::Director::getInstance()->getTouchDispatcher()->isDispatchEvents(); }

// Clears every recorded call, not only the effects it returns. A path without a slash is kept
// whole, because npos + 1 wraps to 0.
std::vector<std::string> ScreenFixture::takeEffects() {
    std::vector<std::string> effects;
    for (const engine::AudioCall& call : audio.calls())
        if (call.kind == engine::AudioCall::Kind::PlayEffect)
            effects.push_back(call.path.substr(call.path.find_last_of('/') + 1));
    audio.clear();
    return effects;
}
