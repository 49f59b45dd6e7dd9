// The boss's drops: jumps of their own, short and low or long and up to 2500 points high.
#include "PropLayer.h"

#include "PropObj.h"
#include "ScreenSize.h"
#include "battle_data.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Array.h"

#include <cstdlib>

namespace {

// Tenths of a second of a long jump of height e: the higher, the longer.
long longJumpTenths(long e) {
    if (e <= 199) return lrand48() % 6 + 5;
    if (e <= 499) return lrand48() % 6 + 10;
    if (e <= 999) return lrand48() % 6 + 15;
    if (e <= 1999) return lrand48() % 11 + 20;
    return lrand48() % 11 + 30;
}

}  // namespace

// The random numbers are drawn as the jump reads: the landing x, then the short jump's time and
// height, or the long jump's height and time.
PropObj* PropLayer::Create2(int kind, int x, int y, bool shortJump) {
    PropObj* drop = place(kind, static_cast<float>(x), static_cast<float>(y));
    const float landingX = static_cast<float>(lrand48() % SCREEN_WIDTH);
    float seconds, height;
    if (shortJump) {
        seconds = static_cast<float>(lrand48() % 6 + 5) / 10;
        height = static_cast<float>(lrand48() % 101 + 100) * 0.833f;
    } else {
        const long e = lrand48() % 2901 + 100;
        height = static_cast<float>(e) * 0.833f;
        seconds = static_cast<float>(longJumpTenths(e)) / 10;
    }
    drop->runAction(engine::JumpTo::create(seconds, {landingX, -50}, height, 1));
    battle_data::getInstance()->propList->addObject(drop);
    return drop;
}
