/*
 * Tells whether a posted box was really shown by counting the alert layer's children before and
 * after the call. post and shownBy use boxPostedBy directly, postText through post.
 */
#include "ScreenAlerts.h"

#include "AlertCommand.h"
#include "AlertLayer.h"
#include "BaseScene.h"
#include "ResourceManager.h"

namespace ScreenAlerts {

namespace {

template <class Post>
AlertLayer* boxPostedBy(const Post& post) {
    BaseScene* scene = currentBaseScene("screen box");
    if (!scene) return nullptr;
    engine::Node* alerts = scene->getAlertLayer();
    const size_t before = alerts->getChildrenCount();
    post();
    // A dropped box leaves the count unchanged, and the last child would then be an older box.
    if (alerts->getChildrenCount() <= before) return nullptr;
    return dynamic_cast<AlertLayer*>(alerts->getChildren().back().get());
}

}  // namespace

AlertLayer* post(const std::string& text, engine::Ref* target, engine::SEL_MenuHandler ok, bool popOne,
                 AlertType type) {
    return boxPostedBy([&] { AlertCommand::create()->postOB("", text, target, ok, popOne, false, type); });
}

AlertLayer* shownBy(void (*post)()) { return boxPostedBy(post); }

AlertLayer* postText(const char* key) {
    return post(ResourceManager::GetInstance()->getLocalizedString(key), nullptr, nullptr, true);
}

}  // namespace ScreenAlerts
