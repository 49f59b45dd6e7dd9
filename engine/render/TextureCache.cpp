/*
 * Hands out one shared texture per image file, found by the file's resolved path. addImage tries
 * the remembered name first, then the resolved key, and loads the file only when both miss;
 * resolved_ is emptied whenever the search generation changes, since a name may then lead to
 * another file. The returned pointers are borrowed: a caller that keeps one needs its own
 * reference, or removeUnusedTextures may drop the texture.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Director.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
TextureCache* instance = nullptr;
}

TextureCache* TextureCache::getInstance() {
    if (!instance) {
        instance = new TextureCache();
        // The director's purge drops what only the cache holds; sheets stay while frames use them.
        static const bool registered = [] {
            Director::getInstance()->addCachePurger([] {
                // Registered once per process, so it outlives a destroyed instance: it looks at
                // the pointer on each purge and serves whichever cache exists then.
                if (instance) instance->removeUnusedTextures();
            });
            return true;
        }();
        (void)registered;
    }
    return instance;
}

void TextureCache::destroyInstance() {
    delete instance;
    instance = nullptr;
}

std::string TextureCache::keyFor(const std::string& path) const {
    return FileUtils::getInstance()->fullPathForFilename(path);
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) return nullptr;
    const unsigned generation = FileUtils::getInstance()->searchGeneration();
    if (generation != resolvedGeneration_) {
        resolved_.clear();
        resolvedGeneration_ = generation;
    }
    // Two lookups, because removing a texture leaves its name in resolved_; such a name falls
    // through and the file is loaded again.
    if (auto name = resolved_.find(path); name != resolved_.end())
        if (auto found = textures_.find(name->second); found != textures_.end()) return found->second.get();
    const std::string key = keyFor(path);
    if (key.empty()) return nullptr;
    resolved_[path] = key;
    // Already resolved: looked up as it stands, without searching the paths again.
    if (auto found = textures_.find(key); found != textures_.end()) return found->second.get();
    const RefPtr<Texture2D> texture = makeRef<Texture2D>();
    if (!texture->initWithFile(key)) return nullptr;
    textures_[key] = texture;
    return texture.get();
}

Texture2D* TextureCache::textureForKey(const std::string& path) const {
    auto found = textures_.find(path);
    if (found == textures_.end()) found = textures_.find(keyFor(path));
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::addTexture(Texture2D* texture, const std::string& key) {
    if (texture) textures_[key] = RefPtr<Texture2D>(texture);
}

void TextureCache::removeTexture(Texture2D* texture) {
    // Walks the whole map, as addTexture may have put one texture under several keys.
    for (auto it = textures_.begin(); it != textures_.end();)
        it = it->second.get() == texture ? textures_.erase(it) : std::next(it);
}

void TextureCache::removeTextureForKey(const std::string& path) {
    if (textures_.erase(path) == 0) textures_.erase(keyFor(path));
}

void TextureCache::removeUnusedTextures() {
    // A count of 1 is the cache's own reference, so nobody else holds the texture.
    for (auto it = textures_.begin(); it != textures_.end();)
        it = it->second->referenceCount() == 1 ? textures_.erase(it) : std::next(it);
}

void TextureCache::removeAllTextures() { textures_.clear(); }

Texture2D* TextureCache::whiteTexture() {
    // Kept outside textures_, so neither a purge nor removeAllTextures drops it.
    if (!white_) {
        white_ = makeRef<Texture2D>();
        const unsigned char white[4] = {255, 255, 255, 255};
        white_->initWithData(white, 1, 1);
    }
    return white_.get();
}

void TextureCache::reloadAllTextures() { Texture2D::reloadAll(); }

}  // namespace engine
