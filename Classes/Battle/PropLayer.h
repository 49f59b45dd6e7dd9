#pragma once
#include "ObjectPool.h"
#include "engine/scene/Layer.h"

class PropObj;

// The layer of the drops, recycled through its pool (id 3).
class PropLayer : public engine::Layer {
public:
    static PropLayer* create() { return engine::createObject<PropLayer>(); }
    PropLayer() { retain(); }
    void onExit() override {
        engine::Layer::onExit();
        release();
    }

    // A drop of the kind at the point, jumping off; it joins the battle's drop list.
    PropObj* Create(int kind, int x, int y);
    // Back into the pool, then off the screen.
    void removeProp(PropObj* drop);
    std::size_t pooledCount() const { return m_pool.freeCount(); }

private:
    ObjectPool<int, PropObj*> m_pool;
};
