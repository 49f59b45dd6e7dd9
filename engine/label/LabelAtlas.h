#pragma once
#include <string>
#include <vector>

#include "engine/render/ColoredRGBA.h"
#include "engine/render/GLState.h"
#include "engine/render/Texture2D.h"
#include "engine/render/VertexTypes.h"
#include "engine/scene/Node.h"

namespace engine {

// Text drawn from a character strip: the glyph of character c is cell (c - first) of the
// image, cells read left to right and wrapping into rows. A character outside the strip
// shows nothing but still takes its cell's width. Content size: length × cell width by
// the cell height.
class LabelAtlas : public Node, public ColoredRGBA {
public:
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, unsigned itemWidth,
                              unsigned itemHeight, unsigned startCharMap);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }

    Texture2D* getTexture() const { return texture_.get(); }
    void draw(const Mat4& transform) override;

private:
    LabelAtlas() = default;
    void colorChanged() override { updateQuads(); }
    void updateQuads();

    RefPtr<Texture2D> texture_;
    std::string text_;
    unsigned itemWidth_ = 0, itemHeight_ = 0, startChar_ = 0;
    std::vector<V3F_C4B_T2F_Quad> quads_;
};

}  // namespace engine
