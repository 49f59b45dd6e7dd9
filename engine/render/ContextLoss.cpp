#include "engine/render/ContextLoss.h"

#include "engine/render/GLState.h"
#include "engine/render/MatrixStack.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

void forgetRenderObjects() {
    ShaderCache::forgetGLObjects();
    Texture2D::forgetAllGLObjects();
    gl::nextContextGeneration();
    gl::invalidateStateCache();
}

void reloadRenderObjects() {
    gl::invalidateStateCache();
    matrix::reset();
    ShaderCache::getInstance()->reloadDefaultPrograms();
    TextureCache::getInstance()->reloadAllTextures();
}

}  // namespace engine
