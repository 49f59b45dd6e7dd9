#include "ShaderManager.h"

#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/render/ShaderCache.h"

namespace {

// Shared by both fragment shaders; the grey one declares u_power without using it.
#define EX_FRAGMENT_HEADER            \
    "#ifdef GL_ES\n"                  \
    "precision lowp float;\n"         \
    "#endif\n"                        \
    "varying vec4 v_fragmentColor;\n" \
    "varying vec2 v_texCoord;\n"      \
    "uniform sampler2D u_texture;\n"  \
    "uniform float u_power;\n"

// Brightens the colours (not alpha) by u_power, then applies the vertex colour.
const char* const kHighlightFrag = EX_FRAGMENT_HEADER R"(
void main() {
    vec4 c = texture2D(u_texture, v_texCoord);
    c.rgb *= u_power;
    gl_FragColor = v_fragmentColor * c;
}
)";

// Luminance grey; the vertex colour and opacity are deliberately not applied.
const char* const kGrayFrag = EX_FRAGMENT_HEADER R"(
void main() {
    vec4 c = texture2D(u_texture, v_texCoord);
    float grey = c.r * 0.299 + c.g * 0.587 + c.b * 0.114;
    gl_FragColor = vec4(grey, grey, grey, c.a);
}
)";

#undef EX_FRAGMENT_HEADER

}  // namespace

ShaderManager::ShaderManager() {
    loadExShaderAll();
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(ShaderManager::comeToForeground),
                                                           "event_come_to_foreground");
}

ShaderManager::~ShaderManager() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

void ShaderManager::loadExShaderAll() {
    loadExShader(kShaderExHighlight, engine::kPositionTextureColorVert, kHighlightFrag);
    loadExShader(kShaderExGray, engine::kPositionTextureColorVert, kGrayFrag);
}

void ShaderManager::loadExShader(const char* key, const char* vertexSource, const char* fragmentSource) {
    engine::ShaderCache* cache = engine::ShaderCache::getInstance();
    engine::GLProgram* program = cache->getProgram(key);
    if (program) {
        program->reset();  // the same object is rebuilt, so its holders stay valid
    } else {
        program = new engine::GLProgram();
        cache->addProgram(program, key);
        program->release();
    }
    // A driver that rejects the source leaves an unusable program; say so instead of drawing
    // nothing without a word.
    if (!program->build(vertexSource, fragmentSource)) engine::logWarning("ShaderManager", "%s failed to build", key);
}

void ShaderManager::comeToForeground(engine::Ref*) { loadExShaderAll(); }
