/*
 * Checks the rectangle tests and matrix helpers on plain values, without a director or a window.
 */
#include <gtest/gtest.h>

#include "engine/base/Mat4.h"

namespace {

using engine::Mat4;
using engine::Rect;
using engine::Vec2;

TEST(Geometry, RectContainsItsEdgesAndIntersectsOnOverlapOnly) {
    const Rect r(10, 10, 20, 20);
    EXPECT_TRUE(r.containsPoint({10, 10}));
    EXPECT_TRUE(r.containsPoint({30, 30}));
    EXPECT_FALSE(r.containsPoint({30.01f, 20}));
    // Overlaps r by one unit, from 29 to 30 on both axes; the next one starts at 31, past r's
    // right edge.
    EXPECT_TRUE(r.intersectsRect(Rect(29, 29, 5, 5)));
    EXPECT_FALSE(r.intersectsRect(Rect(31, 10, 5, 5)));
}

TEST(Geometry, AffineInverseUndoesTheTransform) {
    const Mat4 t = Mat4::translation(40, -7) * Mat4::rotationZ(0.6f) * Mat4::scaling(2, 0.5f);
    const Vec2 p(13, 21);
    const Vec2 back = t.inverseAffine().transformPoint(t.transformPoint(p));
    EXPECT_NEAR(back.x, p.x, 1e-4);
    EXPECT_NEAR(back.y, p.y, 1e-4);
}

TEST(Geometry, OrthographicMapsTheDesignAreaToClipSpace) {
    const Mat4 o = Mat4::orthographic(0, 480, 0, 800, -1024, 1024);
    // Each axis maps to 2 · v / size - 1, so 480 and 800 give 1 and zero gives -1.
    const Vec2 corner = o.transformPoint({480, 800});
    EXPECT_NEAR(corner.x, 1, 1e-6);
    EXPECT_NEAR(corner.y, 1, 1e-6);
    const Vec2 origin = o.transformPoint({0, 0});
    EXPECT_NEAR(origin.x, -1, 1e-6);
}

}  // namespace
