#pragma once
#include "engine/base/Geometry.h"

namespace engine {

class GLView;

// What every GL view does around a frame: beginFrame clears the whole surface, sets the default
// state, the view's show-all viewport and the design-space projection; endFrame draws what is
// still batched and closes the frame's draw-call count. Window and offscreen views share them.
void beginGLFrame(const GLView& view);
void endGLFrame();

// Clips drawing to a rectangle given in design points (through the view's viewport and scale),
// inside whatever clip is already on; pop restores the one before.
void pushScissorInPoints(const GLView& view, const Rect& designRect);
void popScissor();

}  // namespace engine
