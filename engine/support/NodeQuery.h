#pragma once
// What the node tree shows, as tests and scripts see it: every node in the order it is drawn,
// with what it is drawn from (a sprite's frame name or image file, a label's text) and its
// rectangle on screen; and queries that find the shown nodes drawn from an image or showing a
// text, so that a tap can aim at a node instead of at a computed point.
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Node;

// Whether a tap at the node's centre can reach it, or what stands in the way.
enum class NodeShown {
    Shown,
    Hidden,     // the node or one of its parents is invisible
    OffScreen,  // its centre is outside the screen
    Clipped,    // its centre is outside a clipping scroll view above it
};

struct NodeInfo {
    Node* node = nullptr;
    // "sprite", "label" (true-type), "atlas" (a character-map label), "button" (a menu item),
    // "scale9", "color", "progress", "particles", "scroll", or "node" for any other.
    std::string kind = "node";
    std::string frame;  // the sprite frame shown, by its name in the frame cache
    std::string file;   // the image file of a sprite's texture, as the file search found it
    std::string text;   // a label's text
    Rect world;         // the node's content in world points (a scroll view's: its window)
    NodeShown shown = NodeShown::Shown;
};

// The root and every node under it, in drawing order (children with z < 0 before their
// parent, the rest after it), hidden subtrees included.
std::vector<NodeInfo> describeNodes(Node* root);

class NodeQuery {
public:
    // Nodes drawn from one of the names: a sprite frame's name, or an image file as a sprite
    // is made from it (found through the file search paths).
    static NodeQuery image(const std::vector<std::string>& names);
    // Labels (true-type or character-map) that show exactly this text.
    static NodeQuery text(const std::string& text);

    bool matches(const NodeInfo& node) const;
    // "image NAME" or "text TEXT", for messages.
    const std::string& description() const { return description_; }

private:
    NodeQuery() = default;
    std::vector<std::string> frames_;  // the names as given
    std::vector<std::string> files_;   // the names as the file search resolves them
    std::string text_;
    bool byText_ = false;
    std::string description_;
};

// Every node under `root` (the root too) that the query matches, in drawing order, with whether
// it is shown.
std::vector<NodeInfo> findNodes(Node* root, const NodeQuery& query);

// The nth (from 1) shown node that the query matches under `root`, in drawing order. False
// when there is none, with a one-line `why` that names the query and counts the matches that
// are hidden, off screen or clipped.
bool findShownNode(Node* root, const NodeQuery& query, int nth, NodeInfo& found, std::string& why);

// Taps the centre of the node's rectangle on screen: a touch `touchId` that begins and ends
// there, through the view's touch dispatch as the platform sends it.
void tapNodeCentre(const Node* node, int touchId);

// The same on the nth shown node that the query matches under the running scene. False, with
// `why`, when findShownNode finds none.
bool tapShownNode(const NodeQuery& query, int nth, int touchId, std::string& why);

}  // namespace engine
