#pragma once
// Taps aimed at nodes instead of at computed points, for every test built on the engine.
#include <gtest/gtest.h>

#include <string>

#include "engine/support/NodeQuery.h"

namespace testsupport {

// Taps the centre of the nth (from 1) shown node that the query finds on the running scene,
// through the engine's touch dispatch as FrameRunner::tap does; fails with what was found when
// no such node is shown. Game tests build image queries with imageQuery (image keys too).
inline ::testing::AssertionResult tapNode(const engine::NodeQuery& query, int nth = 1, int id = 0) {
    std::string why;
    if (engine::tapShownNode(query, nth, id, why)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << why;
}

}  // namespace testsupport
