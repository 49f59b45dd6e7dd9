#pragma once
// The base of the screens' layers: the back key, the top bar's home and plus buttons, and
// the coin and gem counters that the refresh events update.
#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class LabelAtlas;
class Menu;
}  // namespace engine

class BaseLayer : public engine::Layer {
public:
    static BaseLayer* create();

    // On the hall: the app's exit prompt. Elsewhere: the button sound and back to the hall.
    void keyBackClicked() override;
    void goHomeCallback(engine::Ref* sender);
    // The shop, on its coins-and-props tab or its gems-for-money tab.
    void addCoinCallback(engine::Ref* sender);
    void addGoldCallback(engine::Ref* sender);
    // The shop's tab switches; nothing on the other screens.
    virtual void goToPropLayer() {}
    virtual void goToPayLayer() {}
    // The pet hub's draw tab: the pet a draw gave; the pet of a paid draw, true when it is shown
    // as the draw's result. Nothing on the other screens.
    virtual void setRandPet_1(int id) {}
    virtual bool showPaidPet(int id) { return false; }
    void killGame(engine::Ref* sender);

    // Set the counter's text; nothing when the screen has no such counter.
    void changeCoin(const std::string& text);
    void changeGold(const std::string& text);
    // Turns the screen's touch on or off: here its top-bar menu; screens with more to switch
    // (lists, tabs) override it. A closing alert box calls it on the pet, shop, hero-list and
    // honor screens.
    virtual void ssssetTouch(bool on);

    engine::LabelAtlas* coinLabel = nullptr;
    engine::LabelAtlas* goldLabel = nullptr;
    engine::Menu* topMenu = nullptr;
};
