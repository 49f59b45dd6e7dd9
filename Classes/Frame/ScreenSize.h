#pragma once

// The design size every layout is computed from; the launch stores 480 and 800 here.
extern int SCREEN_WIDTH;
extern int SCREEN_HIGH;
