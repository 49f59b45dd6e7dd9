#pragma once
#include "engine/scene/Layer.h"

// The battle's HUD, for now only as much as the run needs: the distance count (switched on
// 2 s into the run, off while the hero is dead) and the end of the run when no hero is left
// to take over.
class UiLayer : public engine::Layer {
public:
    static UiLayer* create() { return engine::createObject<UiLayer>(); }
    UiLayer();
    ~UiLayer() override;
    bool init() override;
    void onExit() override;

    // Adds the metres to the run and the map while counting is on.
    void incRecorde(int metres);
    void setRec(bool on) { counting = on; }
    bool isRec() const { return counting; }
    void starRec(float) { counting = true; }
    // With no take-over left the run is over; the hero stays down.
    void createFuhuoLayer() { runOver = true; }
    bool isRunOver() const { return runOver; }

    // The end of the run: books it, then offers each reached honor in a box, then the result
    // screen. A run already booked goes no further, so a second go-home books nothing.
    void goHome();
    // Opens the award box of entry i of honor list 2 or 3; nothing while a box is open.
    void createHonnorCompleteLayer(int list, int i);
    // The claim buttons; the button's tag is the entry.
    void goToHonnor_2(engine::Ref* button);
    void goToHonnor_3(engine::Ref* button);
    // The claim's confirmation: the honor checks again.
    void goHomeOver(engine::Ref* sender);
    void goHomeFin();
    engine::Node* honnorBox() const { return m_honnorBox; }

private:
    void claimHonor(int list, engine::Ref* button);

    bool counting = false;
    bool runOver = false;
    engine::Node* m_honnorBox = nullptr;
};
