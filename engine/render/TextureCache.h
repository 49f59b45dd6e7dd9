#pragma once
#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Textures loaded from image files, keyed by their resolved path. The cache holds one
// reference to each. A name once resolved to a loaded texture is found again without
// touching the file system, until the search paths change.
class TextureCache {
public:
    static TextureCache* getInstance();
    static void destroyInstance();

    // Loads (or finds) the texture of an image file; null when it cannot be read.
    Texture2D* addImage(const std::string& path);
    Texture2D* textureForKey(const std::string& path) const;
    // Caches a texture made elsewhere under a key of the caller's choosing.
    void addTexture(Texture2D* texture, const std::string& key);
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& path);
    // Drops the textures nothing but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    // Uploads every live texture again (cached or not), after the context was re-created.
    void reloadAllTextures();
    std::size_t count() const { return textures_.size(); }
    // A 1 × 1 white texture, so plain colour fills batch with textured quads.
    Texture2D* whiteTexture();

private:
    TextureCache() = default;
    std::string keyFor(const std::string& path) const;
    std::unordered_map<std::string, RefPtr<Texture2D>> textures_;
    // Names as asked for, to their resolved keys; valid for one search generation.
    std::unordered_map<std::string, std::string> resolved_;
    unsigned resolvedGeneration_ = 0;
    RefPtr<Texture2D> white_;
};

}  // namespace engine
