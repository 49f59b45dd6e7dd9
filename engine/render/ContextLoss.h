#pragma once

namespace engine {

// The two halves of surviving a lost GL context. Before (or right after) the old context
// goes, every program and texture forgets its GL names, which are dead and may be reused
// by the new context. Once the new context is current, the default programs are rebuilt
// and every live texture is uploaded again, all in place, so holders keep their objects.
void forgetRenderObjects();
void reloadRenderObjects();

}  // namespace engine
