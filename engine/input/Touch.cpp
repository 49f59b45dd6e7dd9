/*
 * Starts a touch with three equal locations and a fresh serial; each move then saves the old
 * location before overwriting it, so getDelta() covers the last move alone.
 */
#include "engine/input/Touch.h"

namespace engine {

namespace {
uint64_t nextSerial = 0;
}

Touch::Touch(int id, const Vec2& location)
    : id_(id), serial_(++nextSerial), location_(location), previous_(location), start_(location) {}

void Touch::moveTo(const Vec2& location) {
    previous_ = location_;
    location_ = location;
}

}  // namespace engine
