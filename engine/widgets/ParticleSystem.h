#pragma once
#include <random>
#include <string>
#include <vector>

#include "engine/render/GLState.h"
#include "engine/render/Texture2D.h"
#include "engine/render/VertexTypes.h"
#include "engine/scene/Node.h"

namespace engine {

class Dictionary;

// Particles emitted from the node, configured by a particle plist with the usual keys:
// maxParticles, duration (-1 for ever), emitterType (0 gravity, 1 radius), angle, speed,
// gravityx/y, radialAcceleration, tangentialAcceleration, particleLifespan, start/finish
// ParticleSize, start/finishColorRed/Green/Blue/Alpha, sourcePositionVariancex/y,
// rotationStart/End, maxRadius/minRadius, rotatePerSecond, blendFuncSource/Destination and
// textureFileName (beside the plist); each with its "Variance" twin where it has one.
// A finite system stops emitting after its duration and, when auto-remove is on, leaves its
// parent once the last particle has died. Its randomness is its own, so it never disturbs
// the game's random sequence.
class ParticleSystem : public Node {
public:
    // Null when the file is missing or holds no particle dictionary.
    static ParticleSystem* create(const std::string& plistFile);
    bool initWithDictionary(Dictionary* dictionary, const std::string& folder);

    void onEnter() override;
    void update(float dt) override;
    void draw(const Mat4& transform) override;

    void stopSystem();
    void resetSystem();
    bool isActive() const { return active_; }
    std::size_t getParticleCount() const { return particles_.size(); }
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    void setBlendAdditive(bool additive);
    bool isBlendAdditive() const { return blend_ == kBlendAdditive; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    float getDuration() const { return duration_; }
    Texture2D* getTexture() const { return texture_.get(); }

protected:
    ParticleSystem() = default;

private:
    struct Range {
        float base = 0, variance = 0;
    };
    struct Colour {
        Range r, g, b, a;
    };
    struct Particle {
        Vec2 position, direction;
        float radialAcceleration = 0, tangentialAcceleration = 0;
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
        float size = 0, deltaSize = 0, rotation = 0, deltaRotation = 0;
        Color4F colour, deltaColour;
        float life = 0;
    };
    float pick(const Range& range);
    void emit();
    void advance(Particle& p, float dt) const;

    std::minstd_rand random_{20240601u};
    std::vector<Particle> particles_;
    std::vector<V3F_C4B_T2F_Quad> quads_;
    RefPtr<Texture2D> texture_;
    BlendFunc blend_ = kBlendAlpha;
    std::size_t maxParticles_ = 0;
    float duration_ = -1, elapsed_ = 0, emitCounter_ = 0, emissionRate_ = 0;
    bool active_ = true, autoRemove_ = false;
    int emitterType_ = 0;
    Range angle_, speed_, life_, startSize_, endSize_, startSpin_, endSpin_, radialAccel_, tangentialAccel_;
    Range startRadius_, endRadius_, rotatePerSecond_;
    Vec2 gravity_, positionVariance_;
    Colour startColour_, endColour_;
};

}  // namespace engine
