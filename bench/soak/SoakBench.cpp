// Five minutes of game time (16,800 frames) of a battle drawn headless, as the game program
// runs it (`game --headless --no-java --start-scene 3 --bot --seed 7`), with a hero too tough
// to fall. Prints the frame times (from one frame's start to the next's: logic, drawing and
// the wait for the frame before) and the process's memory: peak, after the first minute and
// at the end. Fails when the battle did not run its five minutes.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BattleDriver.h"
#include "DeviceClock.h"
#include "GameLibrary.h"
#include "Host.h"
#include "SceneManager.h"
#include "SceneStart.h"
#include "UserInfo.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"

namespace {

constexpr int kFrames = 16800;
constexpr int kMinute = 3360;

// A field of /proc/self/status in MB ("VmRSS", "VmHWM").
double statusMB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.compare(0, key.size(), key) == 0) return std::stod(line.substr(key.size())) / 1024;
    return 0;
}

// Runs each frame, first of the frame's updates: notes the time since the last one in battle.
class FrameClock : public engine::Ref {
public:
    void update(float) {
        if (!toughened_) {
            // The record is loaded by the launch, before the first frame; the battle reads it.
            for (int32_t& level : UserInfo::GetInstance()->hpLevel) level = 10000000;
            toughened_ = true;
        }
        const auto now = Clock::now();
        if (SceneManager::getCurrentSceneId() != kSceneBattle) return;
        if (started_) frames_.push_back(std::chrono::duration<double, std::milli>(now - last_).count());
        started_ = true;
        last_ = now;
        if (frames_.size() == kMinute) rssAtMinute_ = statusMB("VmRSS");
        if (frames_.size() == kFrames) engine::Director::getInstance()->end();
    }
    const std::vector<double>& frames() const { return frames_; }
    double rssAtMinute() const { return rssAtMinute_; }

private:
    using Clock = std::chrono::steady_clock;
    std::vector<double> frames_;
    Clock::time_point last_;
    bool started_ = false, toughened_ = false;
    double rssAtMinute_ = 0;
};

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

}  // namespace

int main() {
    const std::filesystem::path saves = std::filesystem::temp_directory_path() / "soak_bench_saves";
    std::filesystem::remove_all(saves);
    host::HostOptions options;
    options.headless = true;
    options.noJava = true;
    options.bot = true;
    options.seed = 7;
    options.startScene = "3";
    options.assets = GAME_ASSET_PACK;
    options.dataDir = saves.string();
    options.frames = kFrames * 2;  // the clock ends the run once the battle had its frames
    host::runDeviceClockOnFrames();
    host::addBattleBot();
    host::addSceneStart(kSceneBattle);
    auto* clock = new FrameClock();
    engine::Director::getInstance()->getScheduler()->scheduleUpdateForTarget(
        clock, schedule_selector(FrameClock::update), engine::Scheduler::kSystemPriority);
    host::Host game(options, host::InputScript(), host::appLibrary());
    const int code = game.run();
    const std::vector<double>& frames = clock->frames();
    std::printf("frame ms p50 %.2f p99 %.2f max %.2f\n", percentile(frames, 0.5), percentile(frames, 0.99),
                frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end()));
    if (!frames.empty())
        std::printf("the longest is battle frame %td\n",
                    std::max_element(frames.begin(), frames.end()) - frames.begin() + 1);
    std::printf("peak RSS %.0f MB\n", statusMB("VmHWM"));
    std::printf("RSS after 1 min %.0f MB, at the end %.0f MB; %zu battle frames\n", clock->rssAtMinute(),
                statusMB("VmRSS"), frames.size());
    std::filesystem::remove_all(saves);
    return code == 0 && frames.size() >= kFrames ? 0 : 1;
}
