/*
 * Flattens a node tree into a list of records and searches that list. walk visits the nodes in
 * drawing order and describe fills in each one's kind, source, world rectangle and visibility.
 * findNodes filters the list by a query, findShownNode picks the nth shown match, and tapShownNode
 * sends a touch to its centre. The records hold plain node pointers, so they are good only while
 * those nodes live.
 */
#include "engine/support/NodeQuery.h"

#include <algorithm>

#include "engine/base/Director.h"
#include "engine/label/LabelAtlas.h"
#include "engine/label/LabelTTF.h"
#include "engine/menu/MenuItem.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/LayerColor.h"
#include "engine/sprite/Sprite.h"
#include "engine/widgets/ParticleSystem.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/Scale9Sprite.h"
#include "engine/widgets/ScrollView.h"

namespace engine {

namespace {

// A scroll view's rectangle is its window, not the content it scrolls.
Rect worldRect(const Node* node) {
    const auto* scroll = dynamic_cast<const ScrollView*>(node);
    return node->nodeToWorldTransform().boundsOf(scroll ? scroll->getViewSize() : node->getContentSize());
}

Vec2 centreOf(const Rect& rect) { return {rect.getMidX(), rect.getMidY()}; }

template <class T>
bool is(Node* node) {
    return dynamic_cast<T*>(node) != nullptr;
}

// The kinds that carry nothing but their kind, most derived first.
const struct {
    const char* kind;
    bool (*test)(Node*);
} kPlainKinds[] = {{"button", is<MenuItem>},        {"scale9", is<Scale9Sprite>},      {"color", is<LayerColor>},
                   {"progress", is<ProgressTimer>}, {"particles", is<ParticleSystem>}, {"scroll", is<ScrollView>}};

NodeInfo describe(Node* node, bool hidden) {
    NodeInfo info;
    info.node = node;
    // Kinds that also carry a text, a frame or a file are tried before the plain table, and the
    // first cast that succeeds decides.
    if (auto* label = dynamic_cast<LabelTTF*>(node)) {
        info.kind = "label";
        info.text = label->getString();
    } else if (auto* atlas = dynamic_cast<LabelAtlas*>(node)) {
        info.kind = "atlas";
        info.text = atlas->getString();
    } else if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        info.kind = "sprite";
        info.frame = sprite->getFrameName();
        // A sprite without a texture keeps an empty file, which matches no image query.
        if (sprite->getTexture()) info.file = sprite->getTexture()->getPath();
    } else {
        // A node that passes none of the tests keeps the default kind "node".
        for (const auto& plain : kPlainKinds)
            if (plain.test(node)) {
                info.kind = plain.kind;
                break;
            }
    }
    info.world = worldRect(node);
    const Vec2 centre = centreOf(info.world);
    const Size screen = Director::getInstance()->getWinSize();
    // The first obstacle found is the one reported: an invisible node beyond the screen's edge
    // counts as Hidden, and scroll views are asked only about a centre that is on screen.
    if (hidden)
        info.shown = NodeShown::Hidden;
    else if (!Rect(Vec2(), screen).containsPoint(centre))
        info.shown = NodeShown::OffScreen;
    else if (!ScrollView::isVisibleThroughScrollViews(node, centre))
        info.shown = NodeShown::Clipped;
    return info;
}

void walk(Node* node, bool hidden, std::vector<NodeInfo>& out) {
    // The flag is passed down by value, so an invisible node hides its whole subtree but not its
    // siblings.
    hidden = hidden || !node->isVisible();
    const auto& children = node->sortedChildren();
    size_t i = 0;
    // The index carries on into the second loop, which relies on the children being sorted by z:
    // with z of -1, 0 and 2, the first is listed before the parent and the other two after it.
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i) walk(children[i].get(), hidden, out);
    out.push_back(describe(node, hidden));
    for (; i < children.size(); ++i) walk(children[i].get(), hidden, out);
}

}  // namespace

std::vector<NodeInfo> describeNodes(Node* root) {
    std::vector<NodeInfo> nodes;
    // walk looks only from the root downwards, so an invisible ancestor above the root has to be
    // counted here.
    if (root) walk(root, !root->isVisibleWithAncestors(), nodes);
    return nodes;
}

NodeQuery NodeQuery::image(const std::vector<std::string>& names) {
    NodeQuery query;
    for (const std::string& name : names) {
        if (name.empty()) continue;
        // A name may be a frame or an image file, so it is kept as given and, if the file search
        // finds it, as a path too.
        query.frames_.push_back(name);
        const std::string path = FileUtils::getInstance()->fullPathForFilename(name);
        if (!path.empty()) query.files_.push_back(path);
    }
    query.description_ = "image " + (names.empty() ? std::string() : names.front());
    return query;
}

NodeQuery NodeQuery::text(const std::string& text) {
    NodeQuery query;
    query.text_ = text;
    query.byText_ = true;
    query.description_ = "text \"" + text + "\"";
    return query;
}

bool NodeQuery::matches(const NodeInfo& node) const {
    const auto among = [](const std::vector<std::string>& names, const std::string& name) {
        // Nodes that are no sprites have empty frame and file fields; these must not count as a
        // match.
        return !name.empty() && std::find(names.begin(), names.end(), name) != names.end();
    };
    // The check of the kind matters for an empty text, which would otherwise match every node that
    // has none.
    if (byText_) return (node.kind == "label" || node.kind == "atlas") && node.text == text_;
    return among(frames_, node.frame) || among(files_, node.file);
}

std::vector<NodeInfo> findNodes(Node* root, const NodeQuery& query) {
    std::vector<NodeInfo> found;
    for (NodeInfo& node : describeNodes(root))
        if (query.matches(node)) found.push_back(std::move(node));
    return found;
}

bool findShownNode(Node* root, const NodeQuery& query, int nth, NodeInfo& found, std::string& why) {
    // Indexed by NodeShown: Shown 0, Hidden 1, OffScreen 2, Clipped 3. Another value in that enum
    // needs another slot.
    int counts[4] = {};
    for (NodeInfo& node : findNodes(root, query)) {
        // Only shown matches advance the count: with nth 2 and matches that are shown, hidden,
        // shown, the third is returned. An nth below 1 finds nothing, as the first count is 1.
        if (node.shown == NodeShown::Shown && ++counts[0] == nth) {
            found = std::move(node);
            return true;
        }
        if (node.shown != NodeShown::Shown) ++counts[static_cast<int>(node.shown)];
    }
    why = "no shown node " + std::to_string(nth) + " of " + query.description() + " (" + std::to_string(counts[0]) +
          " shown, " + std::to_string(counts[1]) + " hidden, " + std::to_string(counts[2]) + " off screen, " +
          std::to_string(counts[3]) + " clipped)";
    return false;
}

// Does not ask whether the node is shown; tapShownNode settles that first.
void tapNodeCentre(const Node* node, int touchId) {
    GLView* view = Director::getInstance()->getOpenGLView();
    const Vec2 centre = centreOf(worldRect(node));
    view->handleTouch(TouchDispatcher::Phase::Began, touchId, centre);
    view->handleTouch(TouchDispatcher::Phase::Ended, touchId, centre);
}

bool tapShownNode(const NodeQuery& query, int nth, int touchId, std::string& why) {
    NodeInfo node;
    // A null scene gives an empty list, so the call fails with all counts at 0.
    if (!findShownNode(Director::getInstance()->getRunningScene(), query, nth, node, why)) return false;
    tapNodeCentre(node.node, touchId);
    return true;
}

}  // namespace engine
