#pragma once
#include <string>

#include "engine/render/ColoredRGBA.h"
#include "engine/render/Texture2D.h"
#include "engine/render/VertexTypes.h"
#include "engine/scene/Node.h"

namespace engine {

// A nine-slice panel: a rectangle of an image cut by its cap insets into corners that keep
// their size, edges that stretch along one axis and a centre that stretches both ways.
// The rectangle and the insets are in image pixels from the top-left; the insets rectangle
// is the stretchable centre, relative to the rectangle. An empty insets rectangle means the
// middle third. When the size is smaller than the corners, the corners shrink to fit.
class Scale9Sprite : public Node, public ColoredRGBA {
public:
    // Null when the image cannot be loaded.
    static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* create(const std::string& file);
    bool initWithTexture(Texture2D* texture, const Rect& rect, const Rect& capInsets);

    void setContentSize(const Size& size) override;
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Rect& getCapInsets() const { return capInsets_; }

    void draw(const Mat4& transform) override;

protected:
    Scale9Sprite() = default;
    void colorChanged() override { updateQuads(); }

private:
    void updateQuads();

    RefPtr<Texture2D> texture_;
    Rect rect_;
    Rect capInsets_;
    V3F_C4B_T2F_Quad quads_[9];
};

}  // namespace engine
