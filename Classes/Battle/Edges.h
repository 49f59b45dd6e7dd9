#pragma once
// A rectangle by its edges: a pass that tests one rectangle against many adds nothing per test.
// Overlap is as Rect::intersectsRect has it (rectangles that only share an edge do not overlap).
#include <algorithm>
#include <limits>

#include "engine/base/Geometry.h"

struct Edges {
    float minX, minY, maxX, maxY;

    static constexpr float kFar = std::numeric_limits<float>::infinity();

    // Covers nothing, so it overlaps nothing until it takes something in.
    Edges() : minX(kFar), minY(kFar), maxX(-kFar), maxY(-kFar) {}
    explicit Edges(const engine::Rect& r)
        : minX(r.getMinX()), minY(r.getMinY()), maxX(r.getMaxX()), maxY(r.getMaxY()) {}
    bool overlaps(const Edges& o) const { return !(maxX < o.minX || o.maxX < minX || maxY < o.minY || o.maxY < minY); }
    // Grows to cover o too, so what misses this misses every rectangle taken in.
    void takeIn(const Edges& o) {
        minX = std::min(minX, o.minX);
        minY = std::min(minY, o.minY);
        maxX = std::max(maxX, o.maxX);
        maxY = std::max(maxY, o.maxY);
    }
};
