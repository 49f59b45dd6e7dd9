#pragma once
// Runs the `game` program headless, as scripts and CI do, and reads its state report.
#include <json/reader.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "TempDir.h"

struct GameRun {
    int code = -1;
    std::string errors;
    Json::Value state;
};

// The data directory, the state report and the error output are files in `dir`; the launcher
// is the program with its way of running (headless by default).
inline GameRun runProgram(const testsupport::TempDir& dir, const std::string& arguments,
                          const std::string& launcher = std::string(GAME_PROGRAM) + " --headless") {
    const std::string command = launcher + " --data-dir " + dir.file("data") + " --state " + dir.file("s.json") + " " +
                                arguments + " 2>" + dir.file("err.txt");
    GameRun run;
    const int status = std::system(command.c_str());
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.errors = testsupport::readFile(dir.file("err.txt"));
    std::istringstream json(testsupport::readFile(dir.file("s.json")));
    std::string ignored;
    Json::parseFromStream(Json::CharReaderBuilder(), json, &run.state, &ignored);
    return run;
}
