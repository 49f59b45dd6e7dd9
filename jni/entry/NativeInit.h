#pragma once
// The renderer's native init: the first call of the process starts the game; a later one
// follows a lost GL context and rebuilds only GL state.
void nativeInit(int width, int height);
