// From process start to the first frame of the hall: `game --headless` with a fresh save,
// run for exactly the frames that reach scene 5 (the pack's two hall sheets: the hall comes
// at frame 15), then ended. With and without the in-process JVM of the Java side, and the
// host's own demo for the same frames as the floor that the program itself costs.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

void runGame(benchmark::State& state, bool java, bool demo = false) {
    const std::string data = (std::filesystem::temp_directory_path() / "startup_bench_data").string();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(data);
        std::vector<std::string> args = {GAME_PROGRAM, "--headless", "--frames", "16", "--data-dir", data};
        if (!java) args.push_back("--no-java");
        if (demo) args.insert(args.end(), {"--start-scene", "demo"});
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        state.ResumeTiming();

        pid_t pid = 0;
        int status = 0;
        if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0 || waitpid(pid, &status, 0) != pid ||
            !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("the game did not run");
        posix_spawn_file_actions_destroy(&quiet);
    }
    std::filesystem::remove_all(data);
}

void BM_StartToHall(benchmark::State& state) { runGame(state, true); }
void BM_StartToHallWithoutJava(benchmark::State& state) { runGame(state, false); }
void BM_DemoWithoutJava(benchmark::State& state) { runGame(state, false, true); }

}  // namespace

BENCHMARK(BM_StartToHall)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_StartToHallWithoutJava)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_DemoWithoutJava)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK_MAIN();
