/*
 * Starts the whole game from a prepared save, drives it to the hall with injected touches and
 * keys, and reads back the carousel, the save files and the recorded calls. A save has to be
 * written before enterHall launches the game on it. Taps and drags only put events in; frames must
 * run before a bounced button acts, and the press variants run them.
 */
#include "HallFixture.h"

#include <algorithm>
#include <cmath>

#include "ConfigManager.h"
#include "DataManager.h"
#include "FirstScene.h"
#include "NodeTap.h"
#include "ResourceManager.h"
#include "SaveFiles.h"
#include "SceneManager.h"
#include "UserInfo.h"
#include "engine/base/Director.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/platform/GLView.h"
#include "scrollViewLayer.h"

void HallFixture::writeSave(const std::function<void(UserInfo&)>& edit) {
    ASSERT_TRUE(ConfigManager::GetInstance()->init());
    ASSERT_TRUE(DataManager::GetInstance()->init());
    UserInfo& user = *UserInfo::GetInstance();
    user.fx1 = 1;  // past the one-time repairs of older saves
    user.fx2 = 2;
    // Runs after the two marks are set, so a case can still override them, and before the record
    // is written.
    edit(user);
    ASSERT_TRUE(DataManager::GetInstance()->achiveUserInfo());
}

void HallFixture::enterHall() {
    ASSERT_TRUE(launch());
    ASSERT_GT(runUntilScene(kSceneHall), 0);
    runFrames(30);
    ASSERT_NE(hall(), nullptr);
}

void HallFixture::reenterHall() {
    SceneManager* scenes = SceneManager::GetInstance();
    scenes->goToScene(kSceneShop);
    runFrames(1);
    scenes->goToScene(kSceneHall);
    runFrames(30);
}

FirstLayer* HallFixture::hall() const {
    auto* scene = dynamic_cast<FirstScene*>(SceneManager::getCurrentScene());
    return scene ? scene->layer() : nullptr;
}

std::vector<int> HallFixture::pageHeroes() const {
    std::vector<std::pair<float, int>> pages;
    const engine::Node* content = hall()->carousel()->getScrollView()->getContainer()->getChildren().at(0).get();
    // Child order need not be screen order, so the pages are sorted by x; the tag, which holds the
    // hero, travels along in the pair.
    for (const auto& page : content->getChildren()) pages.emplace_back(page->getPositionX(), page->getTag());
    std::sort(pages.begin(), pages.end());
    std::vector<int> heroes;
    for (const auto& page : pages) heroes.push_back(page.second);
    return heroes;
}

int HallFixture::shownPage() const {
    // The offset falls by 480 for each page to the right: 0 gives page 1, -480 gives 1 - (-1) = 2.
    // Rounding absorbs a small remainder of a slide.
    return 1 - int(std::lround(hall()->carousel()->getScrollView()->getContentOffset().x / 480));
}

void HallFixture::touch(Phase phase, float x, float y) {
    engine::Director::getInstance()->getOpenGLView()->handleTouch(phase, 0, engine::Vec2(x, y));
}

void HallFixture::tap(float x, float y) {
    touch(Phase::Began, x, y);
    touch(Phase::Ended, x, y);
}

void HallFixture::press(float x, float y) {
    tap(x, y);
    runFrames(kBounce + 1);
}

void HallFixture::tap(const std::string& image, int nth) { EXPECT_TRUE(testsupport::tapNode(imageQuery(image), nth)); }

void HallFixture::press(const std::string& image) {
    tap(image);
    runFrames(kBounce + 1);
}

void HallFixture::drag(float fromX, float toX, float y) {
    touch(Phase::Began, fromX, y);
    touch(Phase::Moved, toX, y);
    touch(Phase::Ended, toX, y);
}

void HallFixture::back() {
    engine::Director::getInstance()->getKeypadDispatcher()->dispatchKeypad(engine::KeypadDispatcher::Key::Back);
}

std::string HallFixture::savedText(const char* key) const { return testsupport::savedText(saves.path(), key); }
int HallFixture::savedNumber(const char* key) const { return testsupport::savedNumber(saves.path(), key); }
bool HallFixture::saveFilesAgree() const { return testsupport::saveFilesAgree(saves.path()); }

void HallFixture::forgetCalls() {
    audio.clear();
    // Reading the Java log also empties it, so the result is dropped.
    javaCalls();
}
