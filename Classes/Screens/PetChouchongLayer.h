#pragma once
// The pet hub's draw tab: one random pet for 1000 coins (ten coin draws per run of the game) or
// for 30 gems. The game-server facade picks and saves the pet and reports it here; meanwhile an
// overlay plays the egg reveal (wobble, crack at 0.4 s, burst at 0.775 s, the draw sound at
// 0.8 s) and shows the result at about 1.225 s: the pet's picture, its attack, and draw again,
// share and close. The price is saved with the pet. While the overlay is up the rest of the
// screen takes no taps. Draw again after a gem draw with too few gems starts the paid draw
// (item 1001), whose pet comes back into the same reveal while this tab shows.
#include "TabbedPages.h"
#include "engine/base/Selectors.h"

namespace engine {
class Menu;
class Sprite;
}  // namespace engine
class QKSprite;

class PetChouchongLayer : public TabPage {
public:
    enum DrawKind { kNoDraw = -1, kCoinDraw = 1, kGemDraw = 2 };
    static constexpr int kCoinPrice = 1000;
    static constexpr int kGemPrice = 30;
    static constexpr int kCoinDrawsPerRun = 10;

    static PetChouchongLayer* create();
    bool init() override;
    // The idle eggs built again.
    void initCall() override;

    // The coin-draw and gem-draw buttons; neither draws while the result is up or the tab is
    // hidden.
    void tp_1_chou_1(engine::Ref* sender);
    void tp_2_chou_1(engine::Ref* sender);
    // A fresh overlay, its reveal started; the pet is not known yet.
    void createMLayer();
    // The facade's report of the drawn pet.
    void setRandPet_1(int id);
    // The paid draw's pet, revealed as a gem draw's; true (it is always shown here).
    bool showPaidPet(int id);

    // The reveal's steps.
    void createMLayer_step_2(float dt);
    void createMLayer_step_3(engine::Node* node, void* data);
    void createMLayer_step_4(engine::Node* node, void* data);
    void createMLayer_step_5(float dt);
    void createMLayer_step_6();
    void playOpenPetSound(float dt);

    // The result's buttons: draw again, share, close. The hub closes the overlay too when it
    // shows another tab (a null sender).
    void goOnRand(engine::Ref* sender);
    void goXY(engine::Ref* sender);
    void cleanMLayer(engine::Ref* sender);

    int drawKind() const { return m_drawKind; }
    int drawnPetId() const { return m_drawnPetId; }
    // The open reveal or result; null when none is.
    engine::Layer* resultOverlay() const { return m_resultOverlay; }
    engine::Menu* drawMenu() const { return m_drawMenu; }

private:
    // The result up, or the tab hidden: a draw would start where no one sees or closes it.
    bool drawRefused() const;
    // Refused with its box (too few coins, the run's limit) or drawn: the price taken and saved
    // with the pet.
    bool coinDrawRefused();
    void drawForCoins();
    void drawForGems();
    void removeOverlay();
    // The egg animation in the overlay's egg place, played once, then the step.
    QKSprite* playEgg(const char* animation, int frames, float delay, engine::SEL_CallFuncND then);

    int m_drawKind = kNoDraw;
    engine::Menu* m_drawMenu = nullptr;
    engine::Layer* m_contentLayer = nullptr;
    engine::Layer* m_resultOverlay = nullptr;
    int m_drawnPetId = 0;
    engine::Sprite* m_shakingEgg = nullptr;
    QKSprite* m_crackingEgg = nullptr;
    QKSprite* m_burstingEgg = nullptr;
    engine::Sprite* m_idleEggLeft = nullptr;
    engine::Sprite* m_idleEggRight = nullptr;
};
