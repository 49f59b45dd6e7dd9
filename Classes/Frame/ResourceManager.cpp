/*
 * Turns keys into texts and image paths through two replaceable tables, and moves groups of sprite
 * sheets into and out of the sprite-frame cache. The groups come from one dictionary that init()
 * reads and the manager retains. Order matters: setImageType() comes before init(), because the
 * name of the list file is itself looked up in the image table, and init() comes before any call
 * that takes a list name.
 */
#include "ResourceManager.h"

#include "ResourceLoader.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"
#include "engine/sprite/SpriteFrameCache.h"

namespace {
// The lookups return references, so their empty result has to outlive the call.
const std::string kEmpty;

// Entries that are not strings are skipped, and a null array counts as an empty one.
template <class Each>
void forEachName(engine::Array* names, Each each) {
    if (!names) return;
    for (engine::Ref* entry : *names)
        if (auto* name = dynamic_cast<engine::String*>(entry)) each(name->getString());
}
}  // namespace

ResourceManager::ResourceManager() { setLocale(kLocaleChinese); }

ResourceManager::~ResourceManager() {
    if (m_resourceLists) m_resourceLists->release();
}

void ResourceManager::setLocale(Locale locale) {
    m_locale = locale;
    // The old table is destroyed here, so a text reference kept from before the change may no
    // longer be valid.
    m_language = std::make_unique<LanguageManager>(locale);
}

void ResourceManager::setImageType(ImageType type) {
    m_imageType = type;
    m_images = std::make_unique<ImageManager>(type);
}

const std::string& ResourceManager::getLocalizedString(const std::string& key) const {
    return m_language ? m_language->getLocalizedString(key) : kEmpty;
}

const std::string& ResourceManager::getLocalImageString(const std::string& key) const {
    return m_images ? m_images->getLocalizedString(key) : kEmpty;
}

std::map<std::string, std::string> ResourceManager::imageKeysByPath() const {
    std::map<std::string, std::string> keys;
    if (!m_images) return keys;
    for (const std::string& key : m_images->keys()) {
        const std::string path = fullPathFromRelativePath(getLocalImageString(key));
        // emplace() keeps the entry already there: if two keys lead to the same path, the one that
        // keys() gives first wins.
        if (!path.empty()) keys.emplace(path, key);
    }
    return keys;
}

engine::NodeQuery imageQuery(const std::string& name) {
    // Both the name as given and its image table entry go into the query, so a frame name or file
    // that is no key can still match.
    return engine::NodeQuery::image({name, ResourceManager::GetInstance()->getLocalImageString(name)});
}

std::string ResourceManager::fullPathFromRelativePath(const std::string& name) const {
    return engine::FileUtils::getInstance()->fullPathForFilename(name);
}

bool ResourceManager::init() {
    const std::string path = fullPathFromRelativePath(getLocalImageString("LoadingPlist"));
    engine::Dictionary* lists = path.empty() ? nullptr : engine::Dictionary::createWithContentsOfFile(path);
    // A failed read returns before anything is replaced, so lists from an earlier init() stay in
    // use.
    if (!lists) return false;
    lists->retain();
    // Arrays handed out by getResList() belong to the old dictionary, so a caller that keeps one
    // across init() needs its own reference.
    if (m_resourceLists) m_resourceLists->release();
    m_resourceLists = lists;
    return true;
}

engine::Array* ResourceManager::getResList(const std::string& name) const {
    return m_resourceLists ? m_resourceLists->arrayForKey(name) : nullptr;
}

void ResourceManager::loadResourcesFromPList(engine::Array* sheets) {
    forEachName(sheets, [this](const std::string& sheet) { loadResourceFromPList(sheet); });
}

void ResourceManager::unloadResourcesFromPList(engine::Array* sheets) {
    forEachName(sheets, [](const std::string& sheet) {
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet);
    });
    // One purge serves the whole list, and it comes last so that the frames are already out of the
    // cache.
    engine::Director::getInstance()->purgeCachedData();
}

void ResourceManager::loadResourceFromPList(const std::string& sheet) {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
}

void ResourceManager::unloadResourceFromPList(const std::string& sheet) {
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet);
    engine::Director::getInstance()->purgeCachedData();
}

bool ResourceManager::loadResource() {
    engine::Array* battle = getResList("battle");
    // Only a missing list gives false; an empty list, or a sheet that fails to load, still ends in
    // true.
    if (!battle) return false;
    loadResourcesFromPList(battle);
    return true;
}

bool ResourceManager::unloadResource(const std::string& name) {
    engine::Array* list = getResList(name);
    if (!list) return false;
    unloadResourcesFromPList(list);
    return true;
}

bool ResourceManager::loadResourcesAsyn(const std::string& name, engine::Array*, engine::Ref* target,
                                        engine::SEL_CallFuncO selector) {
    engine::Array* list = getResList(name);
    if (!list) return false;
    // True says that the list exists, not that its sheets were loaded.
    ResourceLoader::sharedResourceLoader()->BeginLoadResourcesByPlistFiles(name, list, target, selector);
    return true;
}
