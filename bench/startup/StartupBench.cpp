// From process start to the first frame of the hall: `game --headless` with a fresh save,
// run for exactly the frames that reach scene 5, then ended. A first run's state report tells
// which frame first draws the hall (it follows the pack's sheets). With and without the
// in-process JVM of the Java side, and the host's own demo for the same frames as the floor
// that the program itself costs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

const std::string& dataDir() {
    static const std::string data = (std::filesystem::temp_directory_path() / "startup_bench_data").string();
    return data;
}

// Runs the game with a fresh save folder; false when it did not run to a normal end.
bool spawnGame(std::vector<std::string> args) {
    std::filesystem::remove_all(dataDir());
    args.insert(args.begin(), {GAME_PROGRAM, "--headless", "--data-dir", dataDir()});
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = 0;
    const bool ran = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) == 0 &&
                     waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    posix_spawn_file_actions_destroy(&quiet);
    return ran;
}

// How many frames a run takes to draw the hall's first frame; 0 when it never comes.
long framesToHall() {
    static const long frames = [] {
        const std::string report = (std::filesystem::temp_directory_path() / "startup_bench_state.json").string();
        if (!spawnGame({"--no-java", "--frames", "200", "--state", report})) return 0L;
        std::ifstream in(report);
        std::stringstream text;
        text << in.rdbuf();
        std::filesystem::remove(report);
        // The scene log's entries: {"frame": F, "id": 5} once the hall was swapped in at frame F.
        std::smatch found;
        const std::string json = text.str();
        if (!std::regex_search(json, found, std::regex(R"("frame"\s*:\s*(\d+)\s*,\s*"id"\s*:\s*5\b)"))) return 0L;
        return std::stol(found[1]) + 1;
    }();
    return frames;
}

void runGame(benchmark::State& state, bool java, bool demo = false) {
    const long frames = framesToHall();
    if (frames == 0) {
        state.SkipWithError("the hall never came");
        return;
    }
    for (auto _ : state) {
        std::vector<std::string> args = {"--frames", std::to_string(frames)};
        if (!java) args.push_back("--no-java");
        if (demo) args.insert(args.end(), {"--start-scene", "demo"});
        if (!spawnGame(args)) state.SkipWithError("the game did not run");
    }
    state.counters["frames"] = static_cast<double>(frames);
    std::filesystem::remove_all(dataDir());
}

void BM_StartToHall(benchmark::State& state) { runGame(state, true); }
void BM_StartToHallWithoutJava(benchmark::State& state) { runGame(state, false); }
void BM_DemoWithoutJava(benchmark::State& state) { runGame(state, false, true); }

}  // namespace

BENCHMARK(BM_StartToHall)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_StartToHallWithoutJava)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_DemoWithoutJava)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK_MAIN();
