// The desktop and headless program: runs the library's frames as the Android side would.
#include "GameMain.h"

int main(int argc, char** argv) { return host::runGame(argc, argv); }
