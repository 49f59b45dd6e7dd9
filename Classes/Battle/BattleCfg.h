#pragma once
#include <cstdint>

// The battle's global values. The power-up bytes: MyStat_* while that effect runs, ItemStat_*
// while a drop of that kind is on the screen.
namespace BattleCfg {

inline int back_ground_speed = 5;
inline int back_ground_speed_recover = 5;
inline float BULLET_SPEED = 0.04f;   // the main gun's interval in seconds
constexpr int ENEMY_MEMBER_MAX = 5;  // enemies per wave, and lanes
inline int ENEMY_SPEED = 7;          // fall speed of the enemies born now

inline uint8_t MyStat_speedup = 0;
inline uint8_t MyStat_doubleatk = 0;
inline uint8_t MyStat_xiprop = 0;
inline uint8_t MyStat_cjb = 0;
inline uint8_t ItemStat_speedup = 0;
inline uint8_t ItemStat_doubleatk = 0;
inline uint8_t ItemStat_xiprop = 0;
inline uint8_t ItemStat_cjb = 0;

// All eight power-up bytes to 0.
void clearPowerUps();

}  // namespace BattleCfg
