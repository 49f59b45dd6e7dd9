/*
 * Carries an alert request from wherever it is posted to the current scene, through the "m_alert"
 * event. postOB packs the request into a payload and dispatches it; callback unpacks it, builds an
 * AlertLayer and offers it to the scene. addOB must have registered the listener first, or no
 * callback runs.
 */
#include "AlertCommand.h"

#include "AlertLayer.h"
#include "BaseScene.h"

namespace {
const char* const kAlert = "m_alert";
}

AlertCommand* AlertCommand::create() { return engine::createObject<AlertCommand>(); }

void AlertCommand::addOB() { addEventListener(kAlert, callfuncO_selector(AlertCommand::callback)); }

void AlertCommand::delOB() { removeEventListener(kAlert); }

void AlertCommand::postOB(const std::string& title, const std::string& msg, engine::Ref* target,
                          engine::SEL_MenuHandler selector, bool popOne, bool onlyOneBtn, AlertType alertType) {
    if (alertType != kAlertPlain) popOne = true;
    auto* payload = new AlertCommand_Callback(title, msg, target, selector, popOne, onlyOneBtn, alertType);
    dispachEvent(kAlert, payload);
    payload->release();
}

void AlertCommand::callback(engine::Ref* object) {
    auto* payload = dynamic_cast<AlertCommand_Callback*>(object);
    BaseScene* scene = currentBaseScene(kAlert);
    if (!payload || !scene) return;
    AlertLayer* box = AlertLayer::create();
    box->CreateMsgBox(payload->getTitle(), payload->getMsg(), payload->getTarget(), payload->getSelector(),
                      payload->getOnlyOneBtn(), payload->getAlertType());
    scene->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The layer's child count tells whether addAlert took the box: 0 to 1 means it did, 1 to 1
    // that it was dropped.
    const size_t before = scene->getAlertLayer()->getChildrenCount();
    scene->addAlert(box, payload->getPopOne());
    // A dropped box never opens.
    if (scene->getAlertLayer()->getChildrenCount() > before) box->showAni();
}
