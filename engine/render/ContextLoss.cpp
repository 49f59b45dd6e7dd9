/*
 * Passes each half of the recovery on to the modules that own GL names.
 */
#include "engine/render/ContextLoss.h"

#include "engine/render/GLState.h"
#include "engine/render/MatrixStack.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/Texture2D.h"

namespace engine {

void forgetRenderObjects() {
    ShaderCache::forgetGLObjects();
    quadbatch::forgetGLObjects();
    Texture2D::forgetAllGLObjects();
    gl::nextContextGeneration();
    gl::invalidateStateCache();
}

void reloadRenderObjects() {
    // Makes the first binds in the new context reach GL, even when a new name equals a cached one.
    gl::invalidateStateCache();
    matrix::reset();
    ShaderCache::reloadPrograms();
    Texture2D::reloadAll();
}

}  // namespace engine
