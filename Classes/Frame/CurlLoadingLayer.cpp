/*
 * Builds the busy layer from a sprite sheet and one centred spinner, and claims touches through a
 * targeted delegate.
 */
#include "CurlLoadingLayer.h"

#include "QKSprite.h"
#include "engine/base/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/sprite/SpriteFrameCache.h"

// Behind everything else that takes touches.
constexpr int kCurlLoadingTouchPriority = 11110;

CurlLoadingLayer* CurlLoadingLayer::create() { return engine::createObject<CurlLoadingLayer>(); }

bool CurlLoadingLayer::init() {
    if (!Layer::init()) return false;
    // Loaded before createAnimation, which looks its frames up by name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("carb_loading.plist");
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    auto* spinner = new QKSprite();
    spinner->createAnimation(331, "carb_loading", "carb_loading", 34, 0, 0.1f);
    spinner->setPosition(engine::Vec2(window.width / 2, window.height / 2));
    spinner->runAnimationByName("carb_loading", false, false, true, false, -1, nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr);
    addChild(spinner);
    // addChild took its own reference, so this gives up the one from new and leaves the layer as
    // owner.
    spinner->release();
    setContentSize(window);
    return true;
}

void CurlLoadingLayer::registerWithTouchDispatcher() {
    // The true makes touches that touchBegan accepts stop here; lower priority numbers are served
    // first.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kCurlLoadingTouchPriority, true);
}
