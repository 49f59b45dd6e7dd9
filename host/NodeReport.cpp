/*
 * Describes what the running scene shows as JSON: describeNodes lists the nodes, visibleNodes
 * filters them and imageName names their pictures. addNodeReport registers callbacks, so the scene
 * and the touch flag are looked up when the report calls them, not at registration.
 */
#include "NodeReport.h"

#include <map>
#include <string>

#include "ResourceManager.h"
#include "StateReport.h"
#include "engine/base/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/support/NodeQuery.h"

namespace host {

namespace {

// A frame name wins over the image table. A file without a key is cut to its path below the assets
// root, so with root "assets/" the file "assets/ui/a.png" gives "ui/a.png"; a file elsewhere keeps
// its full path. Empty means no image, and the entry then has no "image" field.
std::string imageName(const engine::NodeInfo& node, const std::map<std::string, std::string>& keys) {
    if (!node.frame.empty()) return node.frame;
    if (node.file.empty()) return "";
    if (const auto key = keys.find(node.file); key != keys.end()) return key->second;
    const std::string& root = engine::FileUtils::getInstance()->getAssetsRoot();
    return node.file.rfind(root, 0) == 0 ? node.file.substr(root.size()) : node.file;
}

}  // namespace

Json::Value visibleNodes(engine::Node* root) {
    const std::map<std::string, std::string> keys = ResourceManager::GetInstance()->imageKeysByPath();
    Json::Value nodes(Json::arrayValue);
    for (const engine::NodeInfo& node : engine::describeNodes(root)) {
        // Plain containers draw nothing of their own.
        if (node.shown == engine::NodeShown::Hidden || node.kind == "node") continue;
        Json::Value entry(Json::objectValue);
        entry["kind"] = node.kind;
        if (const std::string image = imageName(node, keys); !image.empty()) entry["image"] = image;
        if (node.kind == "label" || node.kind == "atlas") entry["text"] = node.text;
        Json::Value rect(Json::arrayValue);
        for (float value : {node.world.origin.x, node.world.origin.y, node.world.size.width, node.world.size.height})
            rect.append(value);
        entry["rect"] = rect;
        // Hidden nodes were skipped above, so false marks a listed node in some state other than
        // Shown.
        entry["shown"] = node.shown == engine::NodeShown::Shown;
        nodes.append(entry);
    }
    return nodes;
}

void addNodeReport() {
    StateReport& report = StateReport::shared();
    report.add("nodes", [] { return visibleNodes(engine::Director::getInstance()->getRunningScene()); });
    report.add("touch",
               [] { return Json::Value(engine::Director::getInstance()->getTouchDispatcher()->isDispatchEvents()); });
}

}  // namespace host
