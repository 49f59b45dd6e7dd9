#pragma once
// The sprint's look: the vehicle the hero rides (one picture per hero) with its exhaust on
// top, shown while the sprint runs and shaken after the hero by the player layer.
#include "engine/scene/Node.h"

class QKSprite;

class SpeedupObj : public engine::Node {
public:
    static SpeedupObj* create() { return engine::createObject<SpeedupObj>(); }
    ~SpeedupObj() override;
    bool init() override;

    // On with the body of the hero now flying; the argument is not used.
    void startSpeed(int);
    void stopSpeed();
    // One shake step about the present position.
    void shark(float);

    QKSprite* body() const { return m_body; }
    QKSprite* top() const { return m_top; }

private:
    QKSprite* m_body = nullptr;
    QKSprite* m_top = nullptr;
};
