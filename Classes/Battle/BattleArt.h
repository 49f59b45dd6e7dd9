#pragma once
#include <string>

#include "engine/base/Selectors.h"

#include "engine/base/Geometry.h"

namespace engine {
class LabelAtlas;
class MenuItem;
class Node;
class ProgressTimer;
class Sprite;
}
class QKSprite;

// Pictures of the battle. A missing image key or frame gives an empty sprite, never null, so
// a run goes on without its art.
namespace BattleArt {

engine::Sprite* image(const std::string& key);
engine::Sprite* frame(const std::string& name);
// A button with the key's image for both states and the press-scale bounce.
engine::MenuItem* button(const std::string& key, engine::Ref* target, engine::SEL_MenuHandler handler);
// A digit readout from the key's strip; null when the strip is missing.
engine::LabelAtlas* digits(const std::string& text, const std::string& key, int width, int height, char first);
// Adds the child at the point and z; nothing for a null child (a missing readout).
void place(engine::Node* parent, engine::Node* child, const engine::Vec2& at, int z);
// A new animated sprite (autoreleased) with one animation of `count` frames of the prefix from
// frame 0, `delay` seconds each.
QKSprite* animated(int id, const std::string& name, const std::string& prefix, int count, float delay = 0.05f);
// Puts a new picture of the key in the sprite's place on its parent (same position, anchor and
// z), shown.
void replaceImage(engine::Sprite*& sprite, const std::string& key);
// A health bar at height y, both parts centred: the back, hidden, and the empty bar over it,
// which fills from the left.
void healthBar(const std::string& backKey, const std::string& barKey, float y, engine::Sprite*& back,
               engine::ProgressTimer*& bar);

}  // namespace BattleArt
