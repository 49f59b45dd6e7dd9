/*
 * Builds a one-layer scene that shows touch, timer and action handling at work and reports the
 * results. init() places two squares, starts the spin and the tick, turns input on and registers
 * the report callback. Touch events move the marker through follow(), while touches and ticks are
 * counted in a block shared with that callback.
 */
#include "DemoScene.h"

#include "StateReport.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Director.h"
#include "engine/input/Touch.h"

namespace host {

using namespace engine;

Scene* DemoLayer::scene() {
    Scene* scene = Scene::create();
    scene->addChild(createObject<DemoLayer>());
    return scene;
}

namespace {
// Squares: coloured layers, placed by their lower-left corner and turning about their centre.
constexpr float kMarker = 40, kSpinner = 80;
}  // namespace

bool DemoLayer::init() {
    const Size size = Director::getInstance()->getWinSize();
    if (!initWithColor(Color4B(20, 30, 60, 255), size.width, size.height)) return false;
    marker_ = LayerColor::create(Color4B(255, 200, 0, 255), kMarker, kMarker);
    // Half the side is taken off to centre the square: in a 480 x 800 window the corner is at (240
    // - 20, 400 - 20) = (220, 380).
    marker_->setPosition(size.width / 2 - kMarker / 2, size.height / 2 - kMarker / 2);
    addChild(marker_, 1);
    spinner_ = LayerColor::create(Color4B(80, 200, 120, 255), kSpinner, kSpinner);
    spinner_->setPosition(size.width / 2 - kSpinner / 2, size.height / 4 - kSpinner / 2);
    // A quarter turn a second, so a full turn takes four seconds.
    spinner_->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    addChild(spinner_);
    schedule(schedule_selector(DemoLayer::tick), 0.5f);
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    setKeypadEnabled(true);

    // The callback holds its own references to both nodes and the counts and does not capture the
    // layer, so it can still run once the layer is gone.
    StateReport::shared().add("demo",
                              [marker = RefPtr<Node>(marker_), spinner = RefPtr<Node>(spinner_), counts = counts_] {
                                  Json::Value demo(Json::objectValue);
                                  demo["marker"] = Json::Value(Json::arrayValue);
                                  // Adds back the half side, so the report gives the marker's
                                  // centre.
                                  demo["marker"].append(marker->getPositionX() + kMarker / 2);
                                  demo["marker"].append(marker->getPositionY() + kMarker / 2);
                                  demo["touches"] = counts->touches;
                                  demo["ticks"] = counts->ticks;
                                  demo["spin"] = spinner->getRotation();
                                  return demo;
                              });
    return true;
}

bool DemoLayer::touchBegan(Touch* touch) {
    ++counts_->touches;
    follow(touch);
    // Claims the touch; without this its moves and its end would not reach the layer.
    return true;
}

void DemoLayer::touchMoved(Touch* touch) { follow(touch); }
void DemoLayer::touchEnded(Touch* touch) { follow(touch); }
void DemoLayer::follow(Touch* touch) {
    // A touch at (100, 200) in the layer puts the corner at (80, 180), with the centre under the
    // finger.
    marker_->setPosition(convertTouchToNodeSpace(touch) - Vec2(kMarker / 2, kMarker / 2));
}
void DemoLayer::keyBackClicked() { Director::getInstance()->end(); }
void DemoLayer::tick(float) { ++counts_->ticks; }

}  // namespace host
