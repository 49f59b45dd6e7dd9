#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/sprite/SpriteFrame.h"

namespace engine {

class Dictionary;

// Sprite frames by name, read from sheet plists of this form:
//   frames: { "<name>": { frame: "{{x,y},{w,h}}", offset: "{x,y}", rotated: <bool>,
//                         sourceSize: "{w,h}" }, ... }
//   metadata: { textureFileName: "<image beside the plist>" }
// Only "frame" is required. Without textureFileName the image is the plist's path with its
// extension replaced by ".png". A later sheet replaces a frame of the same name.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // Loads the sheet's texture and adds its frames; a missing or broken sheet adds nothing.
    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Removes the frames a sheet added.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();
    // Null when no frame has the name.
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    std::size_t count() const { return frames_.size(); }
    // Changes whenever a frame is added or removed, and is never the same for two instances:
    // a frame found by name may be kept, unretained, and used while this stays the same.
    std::uint64_t generation() const { return generation_; }

private:
    SpriteFrameCache();
    void addFrames(const std::string& plistPath, Dictionary* root, const std::string& texturePath);
    void changed();

    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
    std::uint64_t generation_ = 0;
    std::map<std::string, std::set<std::string>> framesOfSheet_;
};

// "{{1,2},{3,4}}" and "{1,2}" as sheets write them; missing numbers read as 0.
Rect rectFromString(const std::string& text);
Vec2 pointFromString(const std::string& text);

}  // namespace engine
