#include "ScreenAlerts.h"

#include "AlertCommand.h"
#include "AlertLayer.h"
#include "BaseScene.h"
#include "ResourceManager.h"

namespace ScreenAlerts {

AlertLayer* post(const std::string& text, engine::Ref* target, engine::SEL_MenuHandler ok, bool popOne,
                 AlertType type) {
    BaseScene* scene = currentBaseScene("screen box");
    if (!scene) return nullptr;
    engine::Node* alerts = scene->getAlertLayer();
    const size_t before = alerts->getChildrenCount();
    AlertCommand::create()->postOB("", text, target, ok, popOne, false, type);
    if (alerts->getChildrenCount() <= before) return nullptr;
    return dynamic_cast<AlertLayer*>(alerts->getChildren().back().get());
}

AlertLayer* postText(const char* key, AlertType type) {
    return post(ResourceManager::GetInstance()->getLocalizedString(key), nullptr, nullptr, true, type);
}

}  // namespace ScreenAlerts
