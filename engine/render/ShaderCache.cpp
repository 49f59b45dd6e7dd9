/*
 * Builds the engine's three default shader programs and keeps them, with those the game adds, in
 * one map by key. The first getInstance() creates the cache and compiles the defaults, so it needs
 * a current GL context. After a context loss, forgetGLObjects() comes first and reloadPrograms()
 * follows once a new context exists; both work on the same program objects.
 */
#include "engine/render/ShaderCache.h"

namespace engine {

// Paired with both textured fragment shaders below: its varyings must keep the same names and
// types there, or the programs do not link.
const char* const kPositionTextureColorVert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

namespace {

ShaderCache* instance = nullptr;

// GLSL ES has no default float precision in fragment shaders, so one is declared there; the guard
// hides the line from desktop GLSL.
const char* const kPositionTextureColorFrag = R"(
#ifdef GL_ES
precision lowp float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
}
)";

// Takes the colour from the vertex alone and only alpha from the texture: vertex alpha 0.5 over
// texture alpha 0.5 gives 0.25, with rgb unchanged.
const char* const kPositionTextureA8ColorFrag = R"(
#ifdef GL_ES
precision lowp float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = vec4(v_fragmentColor.rgb, v_fragmentColor.a * texture2D(u_texture, v_texCoord).a);
}
)";

const char* const kPositionColorVert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
varying vec4 v_fragmentColor;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_fragmentColor = a_color;
}
)";

const char* const kPositionColorFrag = R"(
#ifdef GL_ES
precision lowp float;
#endif
varying vec4 v_fragmentColor;
void main() {
    gl_FragColor = v_fragmentColor;
}
)";

}  // namespace

ShaderCache* ShaderCache::getInstance() {
    if (!instance) {
        instance = new ShaderCache();
        instance->loadDefaultPrograms();
    }
    return instance;
}

void ShaderCache::destroyInstance() {
    delete instance;
    instance = nullptr;
}

ShaderCache::~ShaderCache() = default;

// Builds into the program already stored under the key, if there is one, so pointers handed out by
// getProgram() stay valid across a reload.
void ShaderCache::buildDefault(const std::string& key, const char* vertexSource, const char* fragmentSource) {
    auto found = programs_.find(key);
    if (found == programs_.end()) found = programs_.emplace(key, makeRef<GLProgram>()).first;
    found->second->build(vertexSource, fragmentSource);
}

void ShaderCache::loadDefaultPrograms() {
    buildDefault(kShaderPositionTextureColor, kPositionTextureColorVert, kPositionTextureColorFrag);
    buildDefault(kShaderPositionTextureA8Color, kPositionTextureColorVert, kPositionTextureA8ColorFrag);
    buildDefault(kShaderPositionColor, kPositionColorVert, kPositionColorFrag);
}

void ShaderCache::reloadPrograms() {
    if (!instance) return;
    instance->loadDefaultPrograms();
    // The defaults were built just above; this pass picks up the programs that are still not
    // linked.
    for (auto& [key, program] : instance->programs_)
        if (!program->isLinked()) program->rebuild();
}

void ShaderCache::forgetGLObjects() {
    if (!instance) return;
    for (auto& entry : instance->programs_) entry.second->forgetGLObjects();
}

// Returns a borrowed pointer, or null for an unknown key.
GLProgram* ShaderCache::getProgram(const std::string& key) const {
    auto found = programs_.find(key);
    return found == programs_.end() ? nullptr : found->second.get();
}

void ShaderCache::addProgram(GLProgram* program, const std::string& key) {
    if (program) programs_[key] = RefPtr<GLProgram>(program);
}

}  // namespace engine
