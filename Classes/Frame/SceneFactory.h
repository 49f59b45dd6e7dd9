#pragma once
#include "SceneID.h"

namespace engine {
class Scene;
}

// A new scene (autoreleased) for the id; null for an id without a scene or a failed set-up.
engine::Scene* createScene(SceneID id);
