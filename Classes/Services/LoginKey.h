#pragma once

// Build setting GAME_LOGIN_KEY (CMake cache variable): the key of the quick-login tokens,
// 20 lowercase letters and digits. Never log it.
extern const char LoginKey[21];
