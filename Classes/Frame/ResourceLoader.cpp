/*
 * Loads images, or the textures of sprite sheets named by plist files, and tells the caller
 * through a selector. A Begin call that is let in ends in beginLoadResources, which records the
 * batch and calls complete at once, so the textures are loaded and the callback has run before the
 * Begin call returns. The busy flag lets no second batch in while one is loading. Textures stay
 * referenced by file name until releaseTextures.
 */
#include "ResourceLoader.h"

#include "TimeManager.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"

namespace {

// Entries that are not strings are skipped, and a null array gives an empty list.
std::vector<std::string> namesIn(engine::Array* array) {
    std::vector<std::string> names;
    if (!array) return names;
    for (engine::Ref* entry : *array)
        if (auto* text = dynamic_cast<engine::String*>(entry)) names.push_back(text->getString());
    return names;
}

engine::Array* arrayOf(const std::string& name) {
    engine::Array* array = engine::Array::create();
    array->addObject(engine::String::create(name));
    return array;
}

}  // namespace

ResourceLoader* ResourceLoader::sharedResourceLoader() {
    static ResourceLoader* loader = new ResourceLoader();
    return loader;
}

void ResourceLoader::BeginLoadImage(const std::string& file, engine::Ref* target, engine::SEL_CallFuncO selector) {
    BeginLoadImages(file, arrayOf(file), target, selector);
}

void ResourceLoader::BeginLoadImages(engine::Array* files, engine::Ref* target, engine::SEL_CallFuncO selector) {
    BeginLoadImages("", files, target, selector);
}

void ResourceLoader::BeginLoadImages(const std::string& name, engine::Array* files, engine::Ref* target,
                                     engine::SEL_CallFuncO selector) {
    // Tested before the kind is set, so a refused call cannot change how the running batch is
    // read.
    if (m_busy) return;
    m_kind = kImages;
    beginLoadResources(name, files, target, selector);
}

void ResourceLoader::BeginLoadResourcesByPlistFile(const std::string& plist, engine::Ref* target,
                                                   engine::SEL_CallFuncO selector) {
    BeginLoadResourcesByPlistFiles(plist, arrayOf(plist), target, selector);
}

void ResourceLoader::BeginLoadResourcesByPlistFiles(engine::Array* plists, engine::Ref* target,
                                                    engine::SEL_CallFuncO selector) {
    BeginLoadResourcesByPlistFiles("", plists, target, selector);
}

void ResourceLoader::BeginLoadResourcesByPlistFiles(const std::string& name, engine::Array* plists, engine::Ref* target,
                                                    engine::SEL_CallFuncO selector) {
    if (m_busy) return;
    m_kind = kSheets;
    for (const std::string& plist : namesIn(plists)) {
        // The textures are listed before the load starts, because complete reads this list, not
        // the plists, for sheets.
        const std::string texture = getTextureFromPlist(plist);
        m_textureFiles.push_back(texture);
        m_sheetTextures[plist] = texture;
    }
    beginLoadResources(name, plists, target, selector);
}

void ResourceLoader::beginLoadResources(const std::string& name, engine::Array* files, engine::Ref* target,
                                        engine::SEL_CallFuncO selector) {
    if (m_busy) return;
    m_startMs = TimeManager::GetInstance()->getCurrentTimeInMs();
    m_target = target;
    m_selector = selector;
    m_name = name;
    m_count = files ? files->count() : 0;
    // Held until complete releases it, so the array outlives the caller's own reference.
    if (files) files->retain();
    m_files = files;
    m_busy = true;
    complete();
}

void ResourceLoader::complete() {
    const std::vector<std::string> files = m_kind == kImages ? namesIn(m_files) : m_textureFiles;
    // The key is the name as listed, not the resolved path, so textureOf must be asked with the
    // same text.
    for (const std::string& file : files)
        m_textures[file] =
            engine::TextureCache::getInstance()->addImage(engine::FileUtils::getInstance()->fullPathForFilename(file));
    // Cleared before the callback, which may therefore start the next batch itself.
    m_busy = false;
    if (m_files) m_files->release();
    m_files = nullptr;
    if (m_target && m_selector) (m_target->*m_selector)(engine::String::create(m_name));
}

void ResourceLoader::releaseTextures() {
    // The list would otherwise carry over: later sheet batches go through the names still in it
    // again.
    m_textureFiles.clear();
    m_textures.clear();
    m_sheetTextures.clear();
}

std::string ResourceLoader::getTextureFromPlist(const std::string& plist) {
    const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(plist);
    engine::Dictionary* root = path.empty() ? nullptr : engine::Dictionary::createWithContentsOfFile(path);
    engine::Dictionary* metadata = root ? root->dictionaryForKey("metadata") : nullptr;
    const std::string named = metadata ? metadata->valueForKey("textureFileName")->getString() : "";
    const std::string& base = path.empty() ? plist : path;
    // With the base sheets/hero.plist, a texture named a.png gives sheets/a.png; without a name
    // the result is sheets/hero.png.
    if (!named.empty()) {
        const auto slash = base.find_last_of('/');
        return (slash == std::string::npos ? "" : base.substr(0, slash + 1)) + named;
    }
    const auto dot = base.find_last_of('.');
    const auto slash = base.find_last_of('/');
    // A dot before the last slash belongs to a folder: v1.2/hero has no extension and becomes
    // v1.2/hero.png.
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? base.substr(0, dot) : base) + ".png";
}

engine::Texture2D* ResourceLoader::textureOf(const std::string& file) const {
    auto found = m_textures.find(file);
    return found == m_textures.end() ? nullptr : found->second.get();
}
