#pragma once
// Taps aimed at nodes instead of at computed points, and the visible nodes a query finds, for
// every test built on the engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// The nodes under the root (the root too) that the query matches and that are visible, they and
// every parent, on the screen or not (scrolled out of a list, say); in drawing order.
inline std::vector<engine::Node*> visibleNodes(const engine::Node* root, const engine::NodeQuery& query) {
    std::vector<engine::Node*> visible;
    for (const engine::NodeInfo& node : engine::findNodes(const_cast<engine::Node*>(root), query))
        if (node.shown != engine::NodeShown::Hidden) visible.push_back(node.node);
    return visible;
}

}  // namespace testsupport
