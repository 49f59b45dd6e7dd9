/*
 * Simulates a particle effect configured by a plist and draws it as quads. update emits the
 * particles that are due, ages all of them, removes the expired and moves the rest through
 * advance; draw then builds one quad for each. emit picks a particle's random values once and
 * turns start and end values into rates per second, which advance merely applies. Emitter type 1
 * moves particles by angle and radius around the node's origin, any other type by velocity and
 * acceleration, so the two modes use different fields of a particle.
 */
#include "engine/widgets/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

constexpr float kRadians = 3.14159265358979f / 180;

// The fallback stands in for an entry that is missing or empty.
float number(Dictionary* d, const std::string& key, float fallback = 0) {
    String* value = d->valueForKey(key);
    return value && !value->getString().empty() ? value->floatValue() : fallback;
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    const std::string path = FileUtils::getInstance()->fullPathForFilename(plistFile);
    Dictionary* dictionary = path.empty() ? nullptr : Dictionary::createWithContentsOfFile(path);
    if (!dictionary) return nullptr;
    auto* system = new ParticleSystem();
    return finishCreate(system, system->initWithDictionary(dictionary, FileUtils::folderOf(path)));
}

bool ParticleSystem::initWithDictionary(Dictionary* d, const std::string& folder) {
    if (!d) return false;
    // Clamped while still a float, because converting a negative one to an unsigned type is
    // undefined.
    maxParticles_ = static_cast<std::size_t>(std::clamp(number(d, "maxParticles"), 0.f, 10000.f));
    // A negative duration, the default, makes update emit without end.
    duration_ = number(d, "duration", -1);
    emitterType_ = static_cast<int>(number(d, "emitterType"));
    // Reads a base and its spread: "speed" takes the entries "speed" and "speedVariance".
    auto range = [&](const char* key) { return Range{number(d, key), number(d, std::string(key) + "Variance")}; };
    angle_ = range("angle");
    speed_ = range("speed");
    life_ = range("particleLifespan");
    startSize_ = range("startParticleSize");
    endSize_ = range("finishParticleSize");
    startSpin_ = range("rotationStart");
    endSpin_ = range("rotationEnd");
    radialAccel_ = range("radialAcceleration");
    tangentialAccel_ = range("tangentialAcceleration");
    // A particle starts at the maximum radius and ends at the minimum, so it normally spirals
    // inwards.
    startRadius_ = range("maxRadius");
    endRadius_ = range("minRadius");
    rotatePerSecond_ = range("rotatePerSecond");
    gravity_ = Vec2(number(d, "gravityx"), number(d, "gravityy"));
    positionVariance_ = Vec2(number(d, "sourcePositionVariancex"), number(d, "sourcePositionVariancey"));
    // The prefix "startColor" leads to "startColorRed", "startColorRedVariance" and so on for each
    // channel.
    auto colour = [&](const std::string& prefix) {
        return Colour{range((prefix + "Red").c_str()), range((prefix + "Green").c_str()),
                      range((prefix + "Blue").c_str()), range((prefix + "Alpha").c_str())};
    };
    startColour_ = colour("startColor");
    endColour_ = colour("finishColor");
    const float life = std::max(life_.base, 0.001f);
    // Without a given rate, the system fills up over one lifespan: 100 particles living 2 seconds
    // make 50 a second. The floor on life keeps the division from hitting zero.
    emissionRate_ = d->objectForKey("emissionRate") ? number(d, "emissionRate") : maxParticles_ / life;
    // One factor alone is not enough to replace the default blending.
    if (d->objectForKey("blendFuncSource") && d->objectForKey("blendFuncDestination"))
        blend_ = {static_cast<GLenum>(number(d, "blendFuncSource")),
                  static_cast<GLenum>(number(d, "blendFuncDestination"))};
    String* textureName = d->valueForKey("textureFileName");
    if (textureName && !textureName->getString().empty()) {
        texture_ = TextureCache::getInstance()->addImage(folder + textureName->getString());
        // The folder of the plist is tried first, then the name by itself.
        if (!texture_) texture_ = TextureCache::getInstance()->addImage(textureName->getString());
    }
    // Drawing relies on a texture, so the cache's white one stands in when none was named or
    // loaded.
    if (!texture_) texture_ = TextureCache::getInstance()->whiteTexture();
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Spreads evenly around the base: a base of 10 with a variance of 2 gives values from 8 to 12.
float ParticleSystem::pick(const Range& range) {
    std::uniform_real_distribution<float> spread(-1.f, 1.f);
    return range.base + range.variance * spread(random_);
}

void ParticleSystem::setBlendAdditive(bool additive) { blend_ = additive ? kBlendAdditive : kBlendAlpha; }

// Ends only the emission. Living particles stay and play out their time, as update goes on ageing
// them.
void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = duration_;
    emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    // Unlike stopSystem, this drops the living particles at once.
    particles_.clear();
}

void ParticleSystem::emit() {
    Particle p;
    // The rates below divide by life, so it must stay above zero.
    p.life = std::max(pick(life_), 0.001f);
    p.position = Vec2(pick({0, positionVariance_.x}), pick({0, positionVariance_.y}));
    auto colourOf = [&](const Colour& c) {
        return Color4F(std::clamp(pick(c.r), 0.f, 1.f), std::clamp(pick(c.g), 0.f, 1.f),
                       std::clamp(pick(c.b), 0.f, 1.f), std::clamp(pick(c.a), 0.f, 1.f));
    };
    const Color4F start = colourOf(startColour_), end = colourOf(endColour_);
    p.colour = start;
    // The whole change spread over the life: alpha going from 1 to 0 in 2 seconds gives -0.5 a
    // second.
    p.deltaColour = Color4F((end.r - start.r) / p.life, (end.g - start.g) / p.life, (end.b - start.b) / p.life,
                            (end.a - start.a) / p.life);
    p.size = std::max(0.f, pick(startSize_));
    // A negative base for the end size means that the particle keeps its start size.
    p.deltaSize = endSize_.base < 0 ? 0 : (std::max(0.f, pick(endSize_)) - p.size) / p.life;
    p.rotation = pick(startSpin_);
    p.deltaRotation = (pick(endSpin_) - p.rotation) / p.life;
    const float angle = pick(angle_) * kRadians;
    // In this mode advance computes the position from angle and radius and so overwrites the one
    // picked above.
    if (emitterType_ == 1) {
        p.radius = pick(startRadius_);
        p.deltaRadius = (pick(endRadius_) - p.radius) / p.life;
        p.angle = angle;
        // Holds radians per second from here on, despite the field's name, to match p.angle.
        p.degreesPerSecond = pick(rotatePerSecond_) * kRadians;
    } else {
        p.direction = Vec2(std::cos(angle), std::sin(angle)) * pick(speed_);
        p.radialAcceleration = pick(radialAccel_);
        p.tangentialAcceleration = pick(tangentialAccel_);
    }
    particles_.push_back(p);
}

void ParticleSystem::advance(Particle& p, float dt) const {
    if (emitterType_ == 1) {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        // The minus signs put the particle opposite its angle: angle 0 with radius 10 lies at
        // (-10, 0).
        p.position = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
    } else {
        const float length = p.position.length();
        // At the origin itself there is no outward direction; the zero vector avoids a division by
        // zero.
        const Vec2 radial = length > 0 ? p.position / length : Vec2();
        // The outward direction turned by 90° counter-clockwise: (1, 0) becomes (0, 1).
        const Vec2 tangential(-radial.y, radial.x);
        // The velocity changes first, and the position then moves by the new velocity.
        p.direction += (radial * p.radialAcceleration + tangential * p.tangentialAcceleration + gravity_) * dt;
        p.position += p.direction * dt;
    }
    p.colour = Color4F(p.colour.r + p.deltaColour.r * dt, p.colour.g + p.deltaColour.g * dt,
                       p.colour.b + p.deltaColour.b * dt, p.colour.a + p.deltaColour.a * dt);
    p.size = std::max(0.f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

void ParticleSystem::update(float dt) {
    if (active_ && emissionRate_ > 0) {
        emitCounter_ += dt;
        // Seconds for each particle, despite the name. At 50 a second this is 0.02, so a step of
        // 0.05 emits 2 and leaves about 0.01 in the counter for the next update.
        const float rate = 1 / emissionRate_;
        while (particles_.size() < maxParticles_ && emitCounter_ > rate) {
            emit();
            emitCounter_ -= rate;
        }
        if (particles_.size() >= maxParticles_) emitCounter_ = 0;  // no burst once room frees up
        elapsed_ += dt;
        if (duration_ >= 0 && elapsed_ >= duration_) stopSystem();
    }
    for (auto it = particles_.begin(); it != particles_.end();) {
        // Particles emitted in this same update are aged and moved by the full step too.
        it->life -= dt;
        if (it->life <= 0) {
            // erase returns the following element, so the iterator advances by itself only for
            // survivors.
            it = particles_.erase(it);
            continue;
        }
        advance(*it, dt);
        ++it;
    }
    // Has to stay the last statement: removal from the parent may free this system, after which no
    // member may be touched.
    if (!active_ && particles_.empty() && autoRemove_ && getParent()) removeFromParentAndCleanup(true);
}

void ParticleSystem::draw(const Mat4& transform) {
    quads_.clear();
    for (const Particle& p : particles_) {
        const float half = p.size / 2;
        // The negated angle makes a positive rotation turn clockwise, with y pointing up.
        const float c = std::cos(-p.rotation * kRadians), s = std::sin(-p.rotation * kRadians);
        // Turns a corner given relative to the particle's centre, then shifts it to the particle's
        // position.
        auto corner = [&](float x, float y) {
            return Vertex3F{p.position.x + x * c - y * s, p.position.y + x * s + y * c, 0};
        };
        // Stepwise changes can carry a channel slightly past its end value, so it is clamped
        // before the narrowing cast.
        const Color4B colour(static_cast<uint8_t>(std::clamp(p.colour.r, 0.f, 1.f) * 255),
                             static_cast<uint8_t>(std::clamp(p.colour.g, 0.f, 1.f) * 255),
                             static_cast<uint8_t>(std::clamp(p.colour.b, 0.f, 1.f) * 255),
                             static_cast<uint8_t>(std::clamp(p.colour.a, 0.f, 1.f) * 255));
        V3F_C4B_T2F_Quad q;
        // The lower corners take v = 1, as the texture's first row is its top.
        q.bl = {corner(-half, -half), colour, {0, 1}};
        q.br = {corner(half, -half), colour, {1, 1}};
        q.tl = {corner(-half, half), colour, {0, 0}};
        q.tr = {corner(half, half), colour, {1, 0}};
        quads_.push_back(q);
    }
    quadbatch::add(texture_.get(), ShaderCache::getInstance()->getProgram(kShaderPositionTextureColor), blend_,
                   quads_.data(), quads_.size(), transform);
}

}  // namespace engine
