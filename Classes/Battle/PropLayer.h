#pragma once
#include "ObjectPool.h"
#include "engine/scene/Layer.h"

class PropObj;
class ScoreObj;

// The layer of the drops and the pick-up pop-ups, recycled through their pools (ids 3 and 4).
class PropLayer : public engine::Layer {
public:
    static PropLayer* create() { return engine::createObject<PropLayer>(); }
    PropLayer() { retain(); }
    bool init() override;
    void onExit() override {
        engine::Layer::onExit();
        release();
    }

    // A drop of the kind at the point, jumping off; it joins the battle's drop list.
    PropObj* Create(int kind, int x, int y);
    // The same with a boss drop's jump: a short one, or a long one up to 2500 points high.
    PropObj* Create2(int kind, int x, int y, bool shortJump);
    // A field of 9 × 9 coins above the screen that comes down with the scroll (the coins do not
    // jump); the x of its columns 1 to 9.
    void CreateCoinList();
    float getX(int column) const;
    // Every frame: the coins of a field move down, faster during a sprint.
    void propFly(float);
    // Back into the pool, then off the screen.
    void removeProp(PropObj* drop);
    std::size_t pooledCount() const { return m_pool.freeCount(); }
    // The pop-up of a picked-up coin (at the top left) or bundle (near the hero, at x, y); power-up
    // kinds show none here. It joins the battle's pop-up list.
    void ShowScore(int kind, int x, int y);
    // The banner of a power-up kind (2 to 5), sliding in from the right at a random height, then
    // out to the left, where it stays faded out. It joins the battle's pop-up list.
    void ShowProp(int kind);
    void removeScore(ScoreObj* popup);
    std::size_t pooledScoreCount() const { return m_scorePool.freeCount(); }

private:
    ScoreObj* takeScore(int kind);
    void showPopup(ScoreObj* popup);
    // A drop of the kind at the point, not yet jumping.
    PropObj* place(int kind, float x, float y);

    ObjectPool<int, PropObj*> m_pool;
    ObjectPool<int, ScoreObj*> m_scorePool;
};
