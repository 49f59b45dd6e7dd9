#pragma once
// Images and texts by key: the language table, the image table and the resource lists (the
// sprite sheets that belong together). A missing key never fails; it gives the empty text.
#include <map>
#include <memory>
#include <string>

#include "ImageManager.h"
#include "LanguageManager.h"
#include "Singleton.h"
#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/support/NodeQuery.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

class ResourceManager : public Singleton<ResourceManager>, public engine::Ref {
public:
    // Loads the Chinese language table at once.
    ResourceManager();
    ~ResourceManager() override;

    void setLocale(Locale locale);
    Locale getLocale() const { return m_locale; }
    void setImageType(ImageType type);
    ImageType getImageType() const { return m_imageType; }

    const std::string& getLocalizedString(const std::string& key) const;
    const std::string& getLocalImageString(const std::string& key) const;
    // The image keys by the path the file search gives their files (the first key of a file),
    // so that what a sprite shows can be named by its key.
    std::map<std::string, std::string> imageKeysByPath() const;
    // The full path the file search paths give; empty when there is no such file.
    std::string fullPathFromRelativePath(const std::string& name) const;

    // Reads the resource lists named by the image key "LoadingPlist"; false when the file is
    // missing or holds no dictionary.
    bool init();
    // The list itself (shared: what one caller removes, every later caller misses); null when
    // there is no such list.
    engine::Array* getResList(const std::string& name) const;

    // Sheets into and out of the sprite-frame cache; a null array does nothing, except that
    // unloading always purges the engine's cached data.
    void loadResourcesFromPList(engine::Array* sheets);
    void unloadResourcesFromPList(engine::Array* sheets);
    void loadResourceFromPList(const std::string& sheet);
    void unloadResourceFromPList(const std::string& sheet);
    // The list "battle"; false when it is missing.
    bool loadResource();
    // False when the list is missing.
    bool unloadResource(const std::string& name);
    // Hands the list to the resource loader (the array argument is not used); false when the
    // list is missing.
    bool loadResourcesAsyn(const std::string& name, engine::Array* unused, engine::Ref* target,
                           engine::SEL_CallFuncO selector);
    void initBattleResource() {}

private:
    Locale m_locale = kLocaleChinese;
    std::unique_ptr<LanguageManager> m_language;
    ImageType m_imageType = kImageTypeAndroid;
    std::unique_ptr<ImageManager> m_images;
    engine::Dictionary* m_resourceLists = nullptr;
};

// The query of the shown nodes drawn from a name of the image table's kind: an image key, a
// frame name or an image file. What scripts and tests tap by name.
engine::NodeQuery imageQuery(const std::string& name);
