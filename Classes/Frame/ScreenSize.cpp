/*
 * Holds the shared design size; at these defaults halfW() gives 240 and halfH() 400.
 */
#include "ScreenSize.h"

int SCREEN_WIDTH = 480;
int SCREEN_HIGH = 800;
