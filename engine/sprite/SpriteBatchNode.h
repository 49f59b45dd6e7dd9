#pragma once
#include <string>

#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

// A parent for sprites of one texture. Sprites batch on their own whenever they draw one after
// another with the same texture; this node only keeps the texture and groups them.
class SpriteBatchNode : public Node {
public:
    static SpriteBatchNode* create(const std::string& imageFile, unsigned capacity = 29);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, unsigned capacity = 29);

    Texture2D* getTexture() const { return texture_.get(); }

private:
    SpriteBatchNode() = default;
    RefPtr<Texture2D> texture_;
};

}  // namespace engine
