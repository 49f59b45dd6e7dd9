/*
 * Shows and clears the busy overlay by way of two events. The post methods only dispatch; the
 * callbacks that addOB() registers do the building and clearing. Each overlay is a tagged layer
 * inside the current scene's alert layer, and that tag is how shownMessage() and removeOverlays()
 * tell overlays from alert boxes.
 */
#include "LoadingCommand.h"

#include "ArtKit.h"
#include "BaseScene.h"
#include "NSprite.h"
#include "SceneManager.h"
#include "SpAnim.h"
#include "engine/base/Director.h"
#include "engine/label/LabelTTF.h"
#include "engine/sprite/Sprite.h"

namespace {
const char* const kLoadingOn = "m_loading_on";
const char* const kLoadingOff = "m_loading_off";
constexpr int kOverlayTag = 0x6c6f6164;  // marks the busy overlays among the alert layer's boxes
}  // namespace

LoadingCommand* LoadingCommand::create() { return engine::createObject<LoadingCommand>(); }

void LoadingCommand::addOB() {
    addEventListener(kLoadingOn, callfuncO_selector(LoadingCommand::callback_on));
    addEventListener(kLoadingOff, callfuncO_selector(LoadingCommand::callback_off));
}

void LoadingCommand::delOB() {
    removeEventListener(kLoadingOn);
    removeEventListener(kLoadingOff);
}

void LoadingCommand::postOB_ON(const std::string& msg) {
    auto* payload = new LoadingCommand_Callback(msg);
    dispachEvent(kLoadingOn, payload);
    // Gives up the reference from new, so the payload does not leak once the dispatch is over.
    payload->release();
}

void LoadingCommand::postOB_OFF() { dispachEvent(kLoadingOff, nullptr); }

void LoadingCommand::callback_on(engine::Ref* object) {
    auto* payload = dynamic_cast<LoadingCommand_Callback*>(object);
    BaseScene* scene = currentBaseScene(kLoadingOn);
    // A null payload, one of another type, or a missing scene shows nothing.
    if (!payload || !scene) return;

    engine::Layer* overlay = engine::Layer::create();
    overlay->setPosition(engine::Vec2(0, 0));
    overlay->setTag(kOverlayTag);
    scene->addAlert(overlay, false);
    const engine::Size win = engine::Director::getInstance()->getWinSize();

    // If the panel image cannot be loaded, the spinner and message still appear, without a
    // backing.
    if (auto* box =
            NSprite::Create9Sprite(ArtKit::file("roundRect"), engine::Rect(0, 0, 60, 30), engine::Size(225, 166.6f))) {
        box->setPosition(engine::Vec2(win.width / 2, win.height / 2));
        overlay->addChild(box, 1);
    }
    engine::Sprite* spinner = ArtKit::image("juhua");
    SpAnim::runRotat(spinner, 0.5f, 180, 0, true);
    spinner->setScale(0.5f);
    ArtKit::place(overlay, spinner, engine::Vec2(win.width / 2, win.height / 2 + 16.66f), 2);
    if (auto* label = engine::LabelTTF::create(payload->getMsg(), "Arial", 26)) {
        label->setPosition(engine::Vec2(win.width / 2, win.height / 2 - 41.65f));
        label->setColor(engine::Color3B(179, 77, 9));
        overlay->addChild(label, 2);
    }
}

void LoadingCommand::callback_off(engine::Ref*) {
    // Null, rather than one overlay, is what makes this clear every box on the layer.
    if (BaseScene* scene = currentBaseScene(kLoadingOff)) scene->delAlert(nullptr);
}

std::optional<std::string> LoadingCommand::shownMessage() {
    auto* scene = dynamic_cast<BaseScene*>(SceneManager::getCurrentScene());
    if (!scene) return std::nullopt;
    const auto& boxes = scene->getAlertLayer()->getChildren();
    // Walks the children from the last one back, so with several overlays up the newest one
    // answers.
    for (auto box = boxes.rbegin(); box != boxes.rend(); ++box) {
        if ((*box)->getTag() != kOverlayTag) continue;
        for (const auto& child : (*box)->getChildren())
            if (auto* label = dynamic_cast<engine::LabelTTF*>(child.get())) return label->getString();
        // An overlay without a label still counts as up, hence an empty string and not nullopt.
        return std::string();
    }
    return std::nullopt;
}

// Overlays can be stacked, so the lookup by tag repeats until it finds none. The loop depends on
// delAlert() detaching the overlay at once; if removal were put off, it would find the same one
// for ever.
void LoadingCommand::removeOverlays() {
    BaseScene* scene = currentBaseScene("busy overlay removal");
    if (!scene) return;
    while (engine::Node* overlay = scene->getAlertLayer()->getChildByTag(kOverlayTag)) scene->delAlert(overlay);
}
