#pragma once
#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// One finger from down to up. Locations are in design points, origin bottom-left.
class Touch : public Ref {
public:
    Touch(int id, const Vec2& location);

    int getID() const { return id_; }
    const Vec2& getLocation() const { return location_; }
    const Vec2& getPreviousLocation() const { return previous_; }
    const Vec2& getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }
    void moveTo(const Vec2& location);
    // Unique over the process: tells two touches with the same id apart.
    uint64_t getSerial() const { return serial_; }

private:
    int id_;
    uint64_t serial_;
    Vec2 location_, previous_, start_;
};

}  // namespace engine
