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

private:
    bool counting = false;
    bool runOver = false;
};
