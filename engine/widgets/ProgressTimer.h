#pragma once
#include <vector>

#include "engine/render/ColoredRGBA.h"
#include "engine/render/VertexTypes.h"
#include "engine/scene/Node.h"
#include "engine/sprite/Sprite.h"

namespace engine {

// Shows part of a sprite by percentage, 0 to 100.
//  - Radial: a sweep clockwise from twelve o'clock about the midpoint (counter-clockwise in
//    reverse), drawn as one triangle fan.
//  - Bar: the part of the sprite around the midpoint that grows along the change rate's axes
//    ((1, 0) with midpoint (0, y) fills from the left), drawn as one triangle strip; in
//    reverse the bar shows the rest of the sprite instead, as two strips of 4 vertices.
// Midpoint and change rate are in the sprite's unit square. The vertex data (position,
// colour, texture coordinate, 20 bytes a vertex) is exposed for draw overrides.
class ProgressTimer : public Node, public ColoredRGBA {
public:
    enum class Type { Radial, Bar };

    // Null without a sprite.
    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);

    void setType(Type type);
    Type getType() const { return type_; }
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    void setReverseDirection(bool reverse);
    void setReverseProgress(bool reverse) { setReverseDirection(reverse); }
    bool isReverseDirection() const { return reverse_; }
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_.get(); }

    const V2F_C4B_T2F* getVertexData() const { return vertices_.empty() ? nullptr : vertices_.data(); }
    int getVertexDataCount() const { return static_cast<int>(vertices_.size()); }

    void draw(const Mat4& transform) override;

protected:
    ProgressTimer() = default;
    void colorChanged() override { updateProgress(); }

private:
    void updateProgress();
    void updateRadial();
    void updateBar();
    // A vertex at a point of the sprite's unit square.
    V2F_C4B_T2F vertexAt(const Vec2& alphaPoint) const;

    RefPtr<Sprite> sprite_;
    Type type_ = Type::Radial;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    bool reverse_ = false;
    std::vector<V2F_C4B_T2F> vertices_;
};

}  // namespace engine
