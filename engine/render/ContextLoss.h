#pragma once

namespace engine {

// The two halves of surviving a lost GL context. Before (or right after) the old context
// goes, every program, texture and batch buffer forgets its GL names, which are dead and may
// be reused by the new context. Once the new context is current, every cached program is
// rebuilt from its sources and every live texture is uploaded again, all in place, so holders
// keep their objects; the batch makes its buffers again at its next draw.
void forgetRenderObjects();
void reloadRenderObjects();

}  // namespace engine
