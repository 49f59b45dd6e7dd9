#pragma once

namespace engine {
class Node;
}

// The hit flash: grow from nothing, hold, shrink away.
class ScaleAnim {
public:
    static void run(engine::Node* node, float hold);
};
