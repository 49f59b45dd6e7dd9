#pragma once
// The pet hub on stage: its layer and tabs, its counters and texts, and the screen's touch as
// the hub switches it (the top bar and the tab row).
#include <functional>
#include <string>

#include "NodeTap.h"
#include "PetChouchongLayer.h"
#include "PetLayer.h"
#include "ResourceManager.h"
#include "SceneManager.h"
#include "ScreenFixture.h"
#include "engine/label/LabelAtlas.h"
#include "engine/menu/Menu.h"
#include "engine/scene/Scene.h"

class PetFixture : public ScreenFixture {
protected:
    // The hub from a save the edit makes, its page frame slid in.
    void openPets(const std::function<void(UserInfo&)>& edit = {}) {
        startAt(kScenePet, edit);
        run(30);
    }
    static PetLayer* hub() {
        return dynamic_cast<PetLayer*>(screen());
    }
    // The tab row: the menu holding the draw tab's button.
    static engine::Menu* tabMenu() {
        for (const char* key : {"pet_btn_chouchong_a", "pet_btn_chouchong_b"})
            for (engine::Node* node : shownImages(hub(), key))
                for (; node; node = node->getParent())
                    if (auto* menu = dynamic_cast<engine::Menu*>(node)) return menu;
        return nullptr;
    }
    static PetChouchongLayer* drawTab() { return hub()->chouchongLayer(); }
    // The draw tab's coin and gem buttons pressed, until their callbacks have run.
    void pressCoinDraw() { tapNode(drawTab()->drawMenu()->getChildren()[0].get()); }
    void pressGemDraw() { tapNode(drawTab()->drawMenu()->getChildren()[1].get()); }
    // A button of the open result overlay by its image key, until its callback has run.
    void pressOnResult(const char* imageKey) { tapImage(imageKey, drawTab()->resultOverlay()); }
    // Frames until the draw's result shows (its draw-again button), at most two seconds.
    int runToResult() {
        for (int frames = 1; frames <= 112; ++frames) {
            run(1);
            if (drawTab()->resultOverlay() && countShown(drawTab()->resultOverlay(), "pet_chou_goon_o")) return frames;
        }
        return -1;
    }
    static bool tabRowOn() { return tabMenu() && tabMenu()->isTouchEnabled(); }
    static bool topBarOn() { return hub()->topMenu && hub()->topMenu->isTouchEnabled(); }
    static std::string coinCounter() { return hub()->coinLabel ? hub()->coinLabel->getString() : ""; }
    static std::string gemCounter() { return hub()->goldLabel ? hub()->goldLabel->getString() : ""; }
    static std::string text(const char* key) { return ResourceManager::GetInstance()->getLocalizedString(key); }
};
