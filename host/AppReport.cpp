/*
 * Gathers what the game shows, plays and traces into members of the shared state report.
 * addAppReport hooks in the collectors: SoundLog wraps the audio back end, SceneLog ticks in the
 * scheduler and a trace listener takes the lines, and all three append to the one Logs object as
 * things happen. The alerts, the busy message and the save errors are instead read from the game
 * when their callback runs. watchTrace extends the list that the trace listener walks.
 */
#include "AppReport.h"

#include <memory>
#include <vector>

#include "AlertLayer.h"
#include "BaseScene.h"
#include "JavaBridge.h"
#include "LoadingCommand.h"
#include "NodeReport.h"
#include "SaveFailures.h"
#include "SceneManager.h"
#include "StateReport.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/label/LabelTTF.h"
#include "engine/menu/MenuItem.h"

namespace host {

namespace {

using engine::Director;

Json::Int64 currentFrame() { return static_cast<Json::Int64>(Director::getInstance()->getTotalFrames()); }

// Stamps every sound call with its frame and passes it on to the back end that plays it.
class SoundLog : public engine::AudioBackend {
public:
    // The calls use inner unchecked, so a back end must already be set when this wraps it. The log
    // is held by reference and must outlive this object.
    SoundLog(std::unique_ptr<engine::AudioBackend> inner, Json::Value& log) : inner_(std::move(inner)), log_(log) {}

    // Preloads and stopEffect go straight through and leave no entry.
    void preloadMusic(const std::string& path) override { inner_->preloadMusic(path); }
    bool playMusic(const std::string& path, bool loop) override {
        // Noted before the back end is asked, so the entry stands even when playMusic returns
        // false.
        add("play_music", path);
        return inner_->playMusic(path, loop);
    }
    void stopMusic(bool releaseData) override {
        add("stop_music", "");
        inner_->stopMusic(releaseData);
    }
    void pauseMusic() override {
        add("pause_music", "");
        inner_->pauseMusic();
    }
    void resumeMusic() override {
        add("resume_music", "");
        inner_->resumeMusic();
    }
    void preloadEffect(const std::string& path) override { inner_->preloadEffect(path); }
    unsigned playEffect(const std::string& path) override {
        add("play_effect", path);
        return inner_->playEffect(path);
    }
    void stopEffect(unsigned id) override { inner_->stopEffect(id); }
    void pauseAllEffects() override {
        add("pause_effects", "");
        inner_->pauseAllEffects();
    }
    void resumeAllEffects() override {
        add("resume_effects", "");
        inner_->resumeAllEffects();
    }

private:
    void add(const char* call, const std::string& path) {
        Json::Value entry(Json::objectValue);
        entry["frame"] = currentFrame();
        entry["call"] = call;
        // Keeps what follows the last slash: "music/a.mp3" gives "a.mp3". Without a slash, npos +
        // 1 wraps to 0 and the whole name stays. Calls that pass no path get no "file".
        if (!path.empty()) entry["file"] = path.substr(path.find_last_of('/') + 1);
        log_.append(entry);
    }

    std::unique_ptr<engine::AudioBackend> inner_;
    Json::Value& log_;
};

// Notes each scene as it comes on stage, checked at the start of every frame's tick: the
// scene that a frame swapped in is seen by the next one. Entries are told by the director's
// count, not by the scene's address, which a new scene may take over from one just freed.
class SceneLog : public engine::Ref {
public:
    explicit SceneLog(Json::Value& log) : log_(log) {}
    void update(float) {
        const Director* director = Director::getInstance();
        // If the count rose by more than one since the last tick, only the scene now current is
        // noted.
        if (!director->getRunningScene() || director->getSceneEntries() == seen_) return;
        seen_ = director->getSceneEntries();
        Json::Value entry(Json::objectValue);
        entry["id"] = SceneManager::getCurrentSceneId();
        // The swap happened in the frame before this tick, so a count of 11 is logged as 10.
        entry["frame"] = currentFrame() - 1;
        entry["entry"] = static_cast<Json::UInt64>(seen_);
        log_.append(entry);
    }

private:
    Json::Value& log_;
    uint64_t seen_ = 0;
};

// The texts shown by a node and its children, in drawing order.
void textsOf(engine::Node* node, Json::Value& texts) {
    if (auto* label = dynamic_cast<engine::LabelTTF*>(node)) texts.append(label->getString());
    for (const auto& child : node->getChildren()) textsOf(child.get(), texts);
}

// The images of the buttons under a node, in drawing order, by their normal image.
void buttonsOf(engine::Node* node, Json::Value& buttons) {
    // An item without a normal image is not listed itself, but its children are still searched.
    if (auto* item = dynamic_cast<engine::MenuItemSprite*>(node); item && item->getNormalImage()) {
        const Json::Value images = visibleNodes(item->getNormalImage());
        // A button with nothing visible in its image still adds "", so later buttons keep their
        // places in the list.
        buttons.append(images.empty() ? Json::Value("") : images[0].get("image", ""));
        return;
    }
    for (const auto& child : node->getChildren()) buttonsOf(child.get(), buttons);
}

Json::Value saveErrors() {
    Json::Value list(Json::arrayValue);
    for (const SaveFailure& failure : SaveFailures::list()) {
        Json::Value entry;
        entry["file"] = failure.file;
        entry["error"] = failure.error;
        entry["frame"] = static_cast<Json::UInt64>(failure.frame);
        list.append(entry);
    }
    return list;
}

Json::Value alertsOfRunningScene() {
    Json::Value alerts(Json::arrayValue);
    // No scene, or one that is not a BaseScene, fails the cast and gives an empty list.
    auto* scene = dynamic_cast<BaseScene*>(SceneManager::getCurrentScene());
    if (!scene) return alerts;
    for (const auto& node : scene->getAlertLayer()->getChildren()) {
        Json::Value alert(Json::objectValue);
        auto* box = dynamic_cast<AlertLayer*>(node.get());
        alert["kind"] = box ? "alert" : "busy";
        // Set before textsOf appends, so that a node without labels reports [] and not null.
        alert["texts"] = Json::Value(Json::arrayValue);
        textsOf(node.get(), alert["texts"]);
        if (box) {
            alert["type"] = static_cast<int>(box->getType());
            alert["title"] = box->getTitle();
            alert["text"] = box->getMessage();
            alert["buttons"] = Json::Value(Json::arrayValue);
            buttonsOf(box, alert["buttons"]);
        }
        alerts.append(alert);
    }
    return alerts;
}

Json::Value busyOverlay() {
    // An empty message is still reported as ""; null means that no message is shown.
    const std::optional<std::string> message = LoadingCommand::shownMessage();
    return message ? Json::Value(*message) : Json::Value(Json::nullValue);
}

struct Logs {
    Json::Value scenes{Json::arrayValue};
    Json::Value sounds{Json::arrayValue};
    Json::Value trace{Json::arrayValue};
    std::vector<std::function<void(const std::string&)>> traceWatchers;
};

Logs& logs() {
    // Stays at one address once built, which the references held by SoundLog, SceneLog and the
    // report's callbacks rely on.
    static Logs shared;
    return shared;
}

}  // namespace

void addAppReport() {
    Logs& logs = host::logs();
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    // setBackend(nullptr) takes the current back end out of the engine, so that the log can own it
    // and stand in its place. A second call would wrap the log in another log and enter each sound
    // twice.
    audio->setBackend(std::make_unique<SoundLog>(audio->setBackend(nullptr), logs.sounds));
    setTraceListener([](const std::string& line) {
        // Stored first, so a watcher that reads the report finds the line there. A watcher must
        // not call watchTrace, as growing the vector would break the loop over it.
        host::logs().trace.append(line);
        for (const auto& watcher : host::logs().traceWatchers) watcher(line);
    });

    static SceneLog* scenes = new SceneLog(logs.scenes);
    Director::getInstance()->getScheduler()->scheduleUpdateForTarget(scenes, schedule_selector(SceneLog::update),
                                                                     engine::Scheduler::kSystemPriority);

    StateReport& report = StateReport::shared();
    report.add("scene", [] { return Json::Value(static_cast<int>(SceneManager::getCurrentSceneId())); });
    report.add("resourcesLoaded", [] {
        // Before the first scene the && stops here, and the SceneManager singleton is not asked
        // for.
        return Json::Value(SceneManager::getCurrentSceneId() != kSceneNone &&
                           Singleton<SceneManager>::GetInstance()->resourcesLoaded);
    });
    // The captured reference is bound to the static Logs, so it stays valid after this function
    // returns. Each call returns a copy of the log.
    report.add("scenes", [&logs] { return logs.scenes; });
    report.add("alerts", alertsOfRunningScene);
    report.add("busy", busyOverlay);
    report.add("trace", [&logs] { return logs.trace; });
    report.add("sounds", [&logs] { return logs.sounds; });
    report.add("saveErrors", saveErrors);
}

void watchTrace(std::function<void(const std::string& line)> watcher) {
    // Lines passed on earlier are not replayed to a new watcher.
    logs().traceWatchers.push_back(std::move(watcher));
}

}  // namespace host
