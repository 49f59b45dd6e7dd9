#pragma once

// The design size every layout is computed from; the launch stores 480 and 800 here.
extern int SCREEN_WIDTH;
extern int SCREEN_HIGH;

// The integer halves of the design size, as layout coordinates.
inline float halfW() { return static_cast<float>(SCREEN_WIDTH / 2); }
inline float halfH() { return static_cast<float>(SCREEN_HIGH / 2); }
