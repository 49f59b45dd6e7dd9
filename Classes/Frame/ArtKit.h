#pragma once
// The pictures every screen and the battle are drawn with. A missing image key or frame gives
// an empty sprite (or button), never null, so a screen goes on without its art; each missing
// name is logged once.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Selectors.h"

namespace engine {
class LabelAtlas;
class MenuItemSprite;
class Node;
class ProgressTimer;
class Sprite;
}  // namespace engine
class QKSprite;

namespace ArtKit {

// The file of an image key in the current image set; empty for a missing key.
const std::string& file(const std::string& key);
engine::Sprite* image(const std::string& key);
engine::Sprite* frame(const std::string& name);
// Whether the sprite-frame cache holds a frame of the name (a screen that leaves out what has
// no picture asks this first).
bool hasFrame(const std::string& name);
// A button with the key's image for both states and the press-scale bounce.
engine::MenuItemSprite* button(const std::string& key, engine::Ref* target, engine::SEL_MenuHandler handler);
// A tab button: the normal key's image, the selected key's while its tab shows; no bounce.
engine::MenuItemSprite* tabButton(const std::string& normalKey, const std::string& selectedKey, engine::Ref* target,
                                  engine::SEL_MenuHandler handler);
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

}  // namespace ArtKit
