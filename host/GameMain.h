#pragma once

namespace host {

class FrameDriver;

// The program `game` on its command line (see README.md); its exit code. With --monkey, a
// `planted` driver (a test build's fault) runs on each frame before the monkey's checks.
int runGame(int argc, char** argv, FrameDriver* planted = nullptr);

}  // namespace host
