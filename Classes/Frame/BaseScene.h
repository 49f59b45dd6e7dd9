#pragma once
// The base of every screen's scene: the backdrop "First_bg" at z -1 (hidden in the battle),
// the screen's own layer at 0 (added by the scene), an empty main layer at 10 and the alert
// layer at 12, which holds the alert boxes and busy overlays, later ones over earlier ones.
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class BaseScene : public engine::Scene {
public:
    using engine::Scene::init;
    // Run by each scene's set-up after it added its own layer; the argument is not used.
    bool init(int);

    // The screen's own layer (the HUD in the battle).
    virtual engine::Layer* getBaseLayer() = 0;

    // Puts the node on the alert layer, unless popOne is set and the layer holds anything.
    void addAlert(engine::Node* node, bool popOne);
    // Removes one alert node, or every one when node is null.
    void delAlert(engine::Node* node);

    engine::Layer* getMainLayer() const { return m_mainLayer; }
    engine::Layer* getAlertLayer() const { return m_alertLayer; }

    // Removes the scene's children, leaves, and purges the engine's cached data.
    void onExit() override;

protected:
    // What the screens' scenes do on leaving: they were emptied by the scene switch already.
    void leaveAndPurge();

    engine::Layer* m_alertLayer = nullptr;
    engine::Layer* m_mainLayer = nullptr;
};
