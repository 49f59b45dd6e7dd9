#pragma once
#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/render/GLProgram.h"

namespace engine {

// Keys of the default programs.
constexpr const char* kShaderPositionTextureColor = "ShaderPositionTextureColor";
constexpr const char* kShaderPositionColor = "ShaderPositionColor";
// Texture alpha times the vertex colour: text and masks.
constexpr const char* kShaderPositionTextureA8Color = "ShaderPositionTextureA8Color";

// The vertex shader of position-texture-colour, for custom programs that share it.
extern const char* const kPositionTextureColorVert;

// Programs by key; the cache holds a reference to each.
class ShaderCache {
public:
    static ShaderCache* getInstance();
    static void destroyInstance();

    void loadDefaultPrograms();
    // Rebuilds every cached program in place, the game's own included, from the sources of its
    // last build (after the context was re-created). Does nothing before the cache exists: the
    // cache builds its programs when it is made.
    static void reloadPrograms();
    // The context is gone: every cached program forgets its GL names without deleting them.
    // Does nothing before the cache exists (it is not made for this).
    static void forgetGLObjects();

    GLProgram* getProgram(const std::string& key) const;
    void addProgram(GLProgram* program, const std::string& key);

private:
    ShaderCache() = default;
    ~ShaderCache();
    void buildDefault(const std::string& key, const char* vertexSource, const char* fragmentSource);

    std::map<std::string, RefPtr<GLProgram>> programs_;
};

}  // namespace engine
