#pragma once
// Loads image files, or the textures of sprite-sheet plists, into the texture cache as one
// named load, and reports the load's name to a target when it is done. Loads run at once on
// the calling thread.
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/render/Texture2D.h"

namespace engine {
class Array;
}

class ResourceLoader : public engine::Ref {
public:
    static ResourceLoader* sharedResourceLoader();

    // Image files (the first names a load of one file, the second an unnamed load).
    void BeginLoadImage(const std::string& file, engine::Ref* target, engine::SEL_CallFuncO selector);
    void BeginLoadImages(engine::Array* files, engine::Ref* target, engine::SEL_CallFuncO selector);
    void BeginLoadImages(const std::string& name, engine::Array* files, engine::Ref* target,
                         engine::SEL_CallFuncO selector);
    // The textures of sprite-sheet plists.
    void BeginLoadResourcesByPlistFile(const std::string& plist, engine::Ref* target, engine::SEL_CallFuncO selector);
    void BeginLoadResourcesByPlistFiles(engine::Array* plists, engine::Ref* target, engine::SEL_CallFuncO selector);
    void BeginLoadResourcesByPlistFiles(const std::string& name, engine::Array* plists, engine::Ref* target,
                                        engine::SEL_CallFuncO selector);

    // Ignored while a load is busy.
    void beginLoadResources(const std::string& name, engine::Array* files, engine::Ref* target,
                            engine::SEL_CallFuncO selector);
    // Forgets the loaded textures and sheets. (Not named release: that is the reference count's.)
    void releaseTextures();
    void loadCallback(engine::Ref*) {}

    // The texture file of a sheet: its "metadata"/"textureFileName" beside the plist, else
    // the plist's path with ".png" for its extension.
    static std::string getTextureFromPlist(const std::string& plist);
    engine::Texture2D* textureOf(const std::string& file) const;
    bool isBusy() const { return m_busy; }

private:
    enum Kind { kImages = 0, kSheets = 1 };
    ResourceLoader() = default;
    void complete();

    std::string m_name;
    size_t m_count = 0;
    bool m_busy = false;
    Kind m_kind = kImages;
    engine::Array* m_files = nullptr;
    std::map<std::string, engine::RefPtr<engine::Texture2D>> m_textures;
    std::map<std::string, std::string> m_sheetTextures;
    std::vector<std::string> m_textureFiles;
    engine::Ref* m_target = nullptr;
    engine::SEL_CallFuncO m_selector = nullptr;
    double m_startMs = 0;
};
