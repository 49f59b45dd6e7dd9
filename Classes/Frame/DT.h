#pragma once
#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

enum DT_TYPE {
    DT_TYPE_FULL = 0,     // 3, 2, 1, GO
    DT_TYPE_GO_ONLY = 1,  // GO alone, when a revived hero comes back
};

// The 3-2-1-GO countdown over the battle. It only shows pictures, on its own timers, and
// empties itself at the end; the empty layer stays until its parent removes it.
class DT : public engine::Layer {
public:
    static DT* create();
    ~DT() override;

    // Builds the pictures and starts the count; called once, right after create().
    void setType(DT_TYPE type);
    DT_TYPE type() const { return m_type; }

    void dt_3_anim(float);
    void dt_2_anim(float);
    void dt_1_anim(float);
    void dt_go_anim(float);
    void dt_over(float);

private:
    void digitTurn(engine::Sprite* digit);

    DT_TYPE m_type = DT_TYPE_FULL;
    engine::Sprite* m_bg = nullptr;
    engine::Sprite* m_light = nullptr;
    engine::Sprite* m_dt1 = nullptr;
    engine::Sprite* m_dt2 = nullptr;
    engine::Sprite* m_dt3 = nullptr;
    engine::Sprite* m_go = nullptr;
};
