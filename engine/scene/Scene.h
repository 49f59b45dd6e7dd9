#pragma once
#include "engine/scene/Node.h"

namespace engine {

// The root of what is on stage; covers the window and ignores its anchor for position.
class Scene : public Node {
public:
    static Scene* create() { return createObject<Scene>(); }
    bool init() override;
};

}  // namespace engine
