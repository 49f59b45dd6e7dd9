#pragma once
#include <string>

#include "engine/actions/FrameDisplay.h"
#include "engine/render/ColoredRGBA.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLState.h"
#include "engine/render/Texture2D.h"
#include "engine/render/VertexTypes.h"
#include "engine/scene/Node.h"
#include "engine/sprite/SpriteFrame.h"

namespace engine {

// A textured quad placed by its anchor (the centre by default). The quad holds the node's own
// coordinates, so a draw override can hand it to GL with the node's model-view on the stack.
class Sprite : public Node, public ColoredRGBA, public FrameDisplay {
public:
    static Sprite* create();
    // Null when the image cannot be loaded, or no frame has the name.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    // Also serve to re-image an existing sprite: position, scale, colour and the rest stay.
    bool init() override;
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithFile(const std::string& file, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& name);

    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }

    // The frame shown, by its name in the frame cache; empty when the sprite shows a texture
    // of its own choosing (a file, a rectangle of one) or a frame without a name.
    const std::string& getFrameName() const { return frameName_; }
    // Showing the frame already shown changes nothing and costs nearly nothing (idle loops
    // re-show their one frame every round).
    void setDisplayFrame(SpriteFrame* frame);
    bool isFrameDisplayed(SpriteFrame* frame) const;
    SpriteFrame* displayFrame() const;
    void showAnimationFrame(Ref* spriteFrame) override;

    void setFlipX(bool flip) override;
    void setFlipY(bool flip) override;
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    void setShaderProgram(GLProgram* program);
    GLProgram* getShaderProgram() const;

    const V3F_C4B_T2F_Quad& getQuad() const { return quad_; }

    void draw(const Mat4& transform) override;

protected:
    Sprite();
    // Allocates, runs init on the new sprite, and autoreleases it; null when init fails.
    template <class Init>
    static Sprite* createWith(Init init);
    void colorChanged() override;
    void updateQuadTexCoords();
    void updateQuadVertices();

    RefPtr<Texture2D> texture_;
    RefPtr<GLProgram> program_;
    Rect rect_;
    bool rectRotated_ = false;
    Vec2 offsetPosition_;
    Vec2 frameOffset_;
    Size untrimmedSize_;
    bool flipX_ = false, flipY_ = false;
    BlendFunc blend_ = kBlendAlpha;
    V3F_C4B_T2F_Quad quad_;
    std::string frameName_;
    // The frame the quad was last laid out from; dropped by anything else that lays it out.
    RefPtr<SpriteFrame> shownFrame_;
};

}  // namespace engine
