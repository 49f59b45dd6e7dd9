#pragma once
#include "SceneID.h"

namespace engine {
class Scene;
}

// A new scene (autoreleased) for the id; null for an id without a scene or a failed set-up.
engine::Scene* createScene(SceneID id);

// Puts a subsystem's own scene in the place of an id's placeholder (the battle's scene lives
// above the frame); a null creator brings the placeholder back.
using SceneCreator = engine::Scene* (*)();
void setSceneCreator(SceneID id, SceneCreator creator);
