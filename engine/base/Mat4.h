/*
 * Builds and combines the transforms that place 2D content. The factories start from an identity
 * matrix and overwrite just the entries they need, the product chains them, and the point,
 * rectangle and inverse methods read the x and y part of the result. Points are column vectors, so
 * in a product the right-hand matrix acts first.
 */
#pragma once
#include <cmath>

#include "engine/base/Geometry.h"

namespace engine {

// Column-major 4 × 4 matrix, the layout GL uniforms take: m[column * 4 + row].
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 identity() { return Mat4(); }
    static Mat4 translation(float x, float y, float z = 0) {
        Mat4 t;
        t.m[12] = x;
        t.m[13] = y;
        t.m[14] = z;
        return t;
    }
    static Mat4 scaling(float x, float y, float z = 1) {
        Mat4 t;
        t.m[0] = x;
        t.m[5] = y;
        t.m[10] = z;
        return t;
    }
    // Rotation about z by an angle in radians, counter-clockwise for positive angles.
    static Mat4 rotationZ(float radians) {
        Mat4 t;
        const float c = std::cos(radians), s = std::sin(radians);
        t.m[0] = c;
        t.m[1] = s;
        t.m[4] = -s;
        t.m[5] = c;
        return t;
    }
    // Maps the given box to -1..1 on each axis. With left 0 and right 800, m[0] is 0.0025 and
    // m[12] is -1, so x = 800 lands on 2 - 1 = 1. The two bounds of an axis must differ, as their
    // difference is a divisor.
    static Mat4 orthographic(float left, float right, float bottom, float top, float nearZ, float farZ) {
        Mat4 t;
        t.m[0] = 2 / (right - left);
        t.m[5] = 2 / (top - bottom);
        t.m[10] = -2 / (farZ - nearZ);
        t.m[12] = -(right + left) / (right - left);
        t.m[13] = -(top + bottom) / (top - bottom);
        t.m[14] = -(farZ + nearZ) / (farZ - nearZ);
        return t;
    }

    // The order matters: translation(10, 0) * scaling(2, 2) takes (1, 1) to (12, 2), while the
    // reverse product takes it to (22, 2).
    Mat4 operator*(const Mat4& o) const {
        Mat4 r;
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row) {
                float sum = 0;
                for (int k = 0; k < 4; ++k) sum += m[k * 4 + row] * o.m[c * 4 + k];
                r.m[c * 4 + row] = sum;
            }
        return r;
    }

    Vec2 transformPoint(const Vec2& p) const {
        return {m[0] * p.x + m[4] * p.y + m[12], m[1] * p.x + m[5] * p.y + m[13]};
    }

    // The axis-aligned rectangle that (0, 0) to (size.width, size.height) covers once transformed.
    Rect boundsOf(const Size& size) const {
        // Rotation or mirroring can make any corner the extreme one, so all four are measured. A
        // quarter turn of a 4 × 2 size gives, up to rounding, x from -2 to 0 and y from 0 to 4.
        const Vec2 corners[4] = {transformPoint({0, 0}), transformPoint({size.width, 0}),
                                 transformPoint({0, size.height}), transformPoint({size.width, size.height})};
        float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
        for (const Vec2& p : corners) {
            minX = std::fmin(minX, p.x);
            maxX = std::fmax(maxX, p.x);
            minY = std::fmin(minY, p.y);
            maxY = std::fmax(maxY, p.y);
        }
        return Rect(minX, minY, maxX - minX, maxY - minY);
    }

    // Inverse of a 2D affine matrix (rotation, scale, skew, translation in x and y).
    Mat4 inverseAffine() const {
        const float a = m[0], b = m[1], c = m[4], d = m[5], tx = m[12], ty = m[13];
        const float det = a * d - b * c;
        Mat4 r;
        // A zero determinant means the matrix flattens the plane to a line or a point and has no
        // inverse; the caller gets the identity and no other sign of it.
        if (det == 0) return r;
        const float inv = 1 / det;
        r.m[0] = d * inv;
        r.m[1] = -b * inv;
        r.m[4] = -c * inv;
        r.m[5] = a * inv;
        // The translation is undone through the inverted 2 × 2 part. For scale 2 and tx 10, det is
        // 4 and m[12] becomes -20 / 4 = -5, so x = 12 goes back to 6 - 5 = 1.
        r.m[12] = (c * ty - d * tx) * inv;
        r.m[13] = (b * tx - a * ty) * inv;
        // z is inverted on its own, with 1 standing in for the reciprocal of a zero scale. m[14]
        // uses this value, so it has to be set second.
        r.m[10] = m[10] != 0 ? 1 / m[10] : 1;
        r.m[14] = -m[14] * r.m[10];
        return r;
    }
};

}  // namespace engine
