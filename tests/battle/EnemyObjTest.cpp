/*
 * Checks, through static functions and without a battle, which body number and overlay name each
 * enemy kind gets.
 */
#include <gtest/gtest.h>

#include "EnemyObj.h"

namespace {

TEST(EnemyLooks, BodyAndOverlayFollowTheKind) {
    struct Case {
        int kind, body;
        const char* overlay;
    };
    // Kind 30 is 25 + 5, giving body 5 with e1, and 175 is 6 * 25 + 25, giving body 25 with e6.
    // The rows from 180 on leave this pattern.
    const Case cases[] = {{1, 1, ""},      {25, 25, ""},    {26, 1, "e1"},  {30, 5, "e1"},   {51, 1, "e2"},
                          {175, 25, "e6"}, {180, 1, "e0"},  {181, 1, "e1"}, {1000, 1, "e4"}, {1001, 101, ""},
                          {1002, 102, ""}, {1003, 103, ""}, {2001, 1, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(EnemyObj::bodyOf(c.kind), c.body) << c.kind;
        EXPECT_EQ(EnemyObj::overlayOf(c.kind), c.overlay) << c.kind;
    }
}

}  // namespace
