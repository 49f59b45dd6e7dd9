#pragma once
#include <string>

namespace engine {
class Sprite;
}
class QKSprite;

// Pictures of the battle. A missing image key or frame gives an empty sprite, never null, so
// a run goes on without its art.
namespace BattleArt {

engine::Sprite* image(const std::string& key);
engine::Sprite* frame(const std::string& name);
// A new animated sprite (autoreleased) with one animation of `count` frames of the prefix from
// frame 0, 0.05 s each.
QKSprite* animated(int id, const std::string& name, const std::string& prefix, int count);

}  // namespace BattleArt
