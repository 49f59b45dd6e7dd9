/*
 * Lays out nine sprite-frame pieces as a 3 by 3 grid over a given size. Create_type_A() measures
 * two opposite corners, derives three column widths and three row heights from them, and walks the
 * rows upwards, giving each piece its cell through addPiece().
 */
#include "NSpriteLayer.h"

#include <algorithm>
#include <string>

#include "NSprite.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"

using namespace engine;

namespace {

SpriteFrame* piece(const char* name) { return SpriteFrameCache::getInstance()->spriteFrameByName(name); }

// A frame missing from the cache counts as zero size, so a lost corner collapses its row and
// column instead of failing.
Size sizeOf(SpriteFrame* frame) { return frame ? frame->getRect().size : Size(); }

// A piece stretched as a whole to fill `place` (lower-left corner first), added to the layer.
void addPiece(Node* layer, SpriteFrame* frame, const Rect& place) {
    if (!frame || place.size.width <= 0 || place.size.height <= 0) return;
    const Rect rect = frame->getRect();
    NSprite* sprite = NSprite::create(frame->getTexture(), rect, Rect(Vec2(), rect.size), place.size);
    if (!sprite) return;
    // Anchored at the lower-left corner because the cell's origin is that corner.
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(place.origin);
    layer->addChild(sprite);
}

}  // namespace

NSpriteLayer* NSpriteLayer::Create_type_A(const Size& size) {
    auto* layer = new NSpriteLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    layer->setContentSize(size);
    // The bottom row comes first, since y grows upwards in the loop below.
    const char* names[3][3] = {{"tips_bot_l.png", "tips_bot_m.png", "tips_bot_r.png"},
                               {"tips_mid_l.png", "tips_mid_m.png", "tips_mid_r.png"},
                               {"tips_top_l.png", "tips_top_m.png", "tips_top_r.png"}};
    // Column widths and row heights come from the corners; the middle ones take the rest.
    const Size bottomLeft = sizeOf(piece(names[0][0])), topRight = sizeOf(piece(names[2][2]));
    // With corners 20 wide, a width of 200 leaves 160 for the middle. A width of 40 or less leaves
    // 0, and addPiece() then skips the middle column while the corners keep their size.
    const float widths[3] = {bottomLeft.width, std::max(0.f, size.width - bottomLeft.width - topRight.width),
                             topRight.width};
    const float heights[3] = {bottomLeft.height, std::max(0.f, size.height - bottomLeft.height - topRight.height),
                              topRight.height};
    float y = 0;
    for (int row = 0; row < 3; ++row) {
        float x = 0;
        for (int column = 0; column < 3; ++column) {
            addPiece(layer, piece(names[row][column]), Rect(x, y, widths[column], heights[row]));
            x += widths[column];
        }
        y += heights[row];
    }
    return layer;
}
