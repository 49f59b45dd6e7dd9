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

bool DemoLayer::init() {
    if (!Layer::init()) return false;
    const Size size = getContentSize();
    marker_ = Node::create();
    marker_->setPosition(size.width / 2, size.height / 2);
    addChild(marker_);
    spinner_ = Node::create();
    spinner_->setPosition(size.width / 2, size.height / 4);
    spinner_->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    addChild(spinner_);
    schedule(schedule_selector(DemoLayer::tick), 0.5f);
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    setKeypadEnabled(true);

    StateReport::shared().add("demo", [marker = RefPtr<Node>(marker_), spinner = RefPtr<Node>(spinner_),
                                       counts = counts_] {
        Json::Value demo(Json::objectValue);
        demo["marker"] = Json::Value(Json::arrayValue);
        demo["marker"].append(marker->getPositionX());
        demo["marker"].append(marker->getPositionY());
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
    return true;
}

void DemoLayer::touchMoved(Touch* touch) { follow(touch); }
void DemoLayer::touchEnded(Touch* touch) { follow(touch); }
void DemoLayer::follow(Touch* touch) { marker_->setPosition(convertTouchToNodeSpace(touch)); }
void DemoLayer::keyBackClicked() { Director::getInstance()->end(); }
void DemoLayer::tick(float) { ++counts_->ticks; }

}  // namespace host
