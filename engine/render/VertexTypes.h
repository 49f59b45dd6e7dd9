#pragma once
#include <cstdint>

#include "engine/base/Geometry.h"

namespace engine {

struct Vertex2F {
    float x = 0, y = 0;
};
struct Vertex3F {
    float x = 0, y = 0, z = 0;
};
struct Tex2F {
    float u = 0, v = 0;
};

// Sprite vertex: 24 bytes, position, normalised colour bytes, texture coordinate.
struct V3F_C4B_T2F {
    Vertex3F vertices;
    Color4B colors;
    Tex2F texCoords;
};
static_assert(sizeof(V3F_C4B_T2F) == 24, "sprite vertices are 24 bytes");

// The four corners of a sprite, in the order a triangle strip takes them.
struct V3F_C4B_T2F_Quad {
    V3F_C4B_T2F tl, bl, tr, br;
};

// Progress-timer vertex: 20 bytes.
struct V2F_C4B_T2F {
    Vertex2F vertices;
    Color4B colors;
    Tex2F texCoords;
};
static_assert(sizeof(V2F_C4B_T2F) == 20, "progress vertices are 20 bytes");

}  // namespace engine
