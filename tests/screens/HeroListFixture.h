#pragma once
// The hero list on stage: its layer, a hero's row and where it shows, and the alert box's
// buttons where the box shows them.
#include <string>

#include "CharLayer.h"
#include "NodeTap.h"
#include "ResourceManager.h"
#include "SceneManager.h"
#include "ScreenFixture.h"
#include "engine/label/LabelAtlas.h"
#include "engine/scene/Scene.h"

class HeroListFixture : public ScreenFixture {
protected:
    CharLayer* layer() const {
        return dynamic_cast<CharLayer*>(screen());
    }
    // The hero's row in the list content (null when not listed).
    engine::Node* row(int hero) const {
        const engine::Vec2 centre = layer()->getCellCcp(hero);
        for (const auto& child : layer()->list()->getContainer()->getChildren())
            if (child->getPosition() == centre && listed(hero)) return child.get();
        return nullptr;
    }
    bool listed(int hero) const { return layer()->rowCount() == 7 || (hero != 2 && hero != 3); }
    // The screen point of the row's centre, at x 300 (inside the tap zone).
    engine::Vec2 rowPoint(int hero) const {
        const engine::Vec2 at = layer()->list()->getContainer()->convertToWorldSpace(layer()->getCellCcp(hero));
        return engine::Vec2(300, at.y);
    }
    // The price the row shows, "" when none.
    std::string rowPrice(int hero) const {
        for (const auto& child : row(hero)->getChildren())
            if (auto* label = dynamic_cast<engine::LabelAtlas*>(child.get()); label && label->isVisible())
                return label->getString();
        return "";
    }
    std::string goldCounter() const { return layer()->goldLabel ? layer()->goldLabel->getString() : ""; }
    static std::string text(const char* key) { return ResourceManager::GetInstance()->getLocalizedString(key); }

    // The single close of a box without a target (the recharge box).
    void pressRechargeClose() { press("fuhuo_btn_cancel"); }
    void drag(float x0, float y0, float x1, float y1) {
        runner.touch(engine::TouchDispatcher::Phase::Began, x0, y0);
        runner.touch(engine::TouchDispatcher::Phase::Moved, (x0 + x1) / 2, (y0 + y1) / 2);
        runner.touch(engine::TouchDispatcher::Phase::Moved, x1, y1);
        runner.touch(engine::TouchDispatcher::Phase::Ended, x1, y1);
        run(1);
    }
};
