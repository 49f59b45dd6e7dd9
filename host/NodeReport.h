#pragma once
#include <json/value.h>

namespace engine {
class Node;
}

namespace host {

// Adds to the state report "nodes", the running scene's visible nodes in drawing order (each
// with its kind, the image it is drawn from, a label's text, its world rectangle [x, y, w, h]
// and whether a tap at its centre reaches it), and "touch", whether the touch dispatcher hands
// touches out at all. Call once, before the first frame.
void addNodeReport();

// The visible nodes of a subtree as "nodes" lists them. An image is named by its image key
// when the image table has one for its file, else by its frame name, else by its file.
Json::Value visibleNodes(engine::Node* root);

}  // namespace host
