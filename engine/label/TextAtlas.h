#pragma once
#include <cstddef>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture2D.h"

namespace engine {

// The rendered texts of labels, packed into shared pages: labels draw from one texture, so
// consecutive labels batch into one draw call (20 labels are not 20 calls). Each text keeps a
// transparent margin, so filtering at a scale never reads a neighbour; its pixels are those it
// would have in a texture of its own. A text too big for the atlas is refused: its label keeps
// its own texture. Pages keep a copy of their pixels, so a new GL context gets them again.
namespace textatlas {

struct Slot {
    RefPtr<Texture2D> page;  // null while the slot holds nothing
    Rect rect;               // the text's pixels on the page
    Rect room;               // what the slot takes of the page, margins included
};

// Copies the text in, white with its coverage as alpha; false when it is too big.
bool add(const TextBitmap& bitmap, Slot& slot);
// Gives the slot's room back and empties it; an empty slot is left as it is.
void remove(Slot& slot);
std::size_t pageCount();

}  // namespace textatlas
}  // namespace engine
