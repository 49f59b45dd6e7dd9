#pragma once
#include <string>

#include "engine/render/GLState.h"
#include "engine/scene/Node.h"
#include "engine/sprite/Sprite.h"

namespace engine {

// An offscreen target of w × h points that nodes are drawn into between begin() and end();
// the node shows the result through its sprite. Each end() keeps a copy of the picture (one
// read-back), so it comes back after a lost context.
class RenderTexture : public Node {
public:
    static RenderTexture* create(int width, int height);

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void clear(float r, float g, float b, float a);
    void end();

    Sprite* getSprite() const { return sprite_; }
    Texture2D* getTexture() const { return texture_.get(); }
    // Writes the target's pixels, top row first.
    bool saveToFile(const std::string& path);

protected:
    RenderTexture() = default;
    ~RenderTexture() override;

private:
    bool initWithSize(int width, int height);
    void ensureFramebuffer();
    void keepPicture();

    RefPtr<Texture2D> texture_;
    Sprite* sprite_ = nullptr;
    GLuint framebuffer_ = 0;
    unsigned generation_ = 0;
    GLint previousFramebuffer_ = 0;
    GLint previousViewport_[4] = {0, 0, 0, 0};
    Mat4 previousProjection_;
    bool drawing_ = false;
};

}  // namespace engine
