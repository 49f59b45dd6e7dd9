#pragma once
// Boxes the screens post and need to know about afterwards: whether the box was shown (a
// popOne box is dropped while another box or overlay is open) and which box it is.
#include <string>

#include "AlertType.h"
#include "engine/base/Selectors.h"

class AlertLayer;

namespace ScreenAlerts {

// Posts a box with an empty title on the running scene: OK and close when there is a target,
// one close button otherwise. The box, or null when it was not shown.
AlertLayer* post(const std::string& text, engine::Ref* target, engine::SEL_MenuHandler ok, bool popOne,
                 AlertType type = kAlertPlain);
// The plain box of a language key's text, one close button, shown only when nothing else is open.
AlertLayer* postText(const char* key);
// Runs a call that posts one box (GemSpend::offerGems) and answers that box, or null when it
// was not shown.
AlertLayer* shownBy(void (*post)());

}  // namespace ScreenAlerts
