/*
 * Wipes the battle's shared power-up state, running effects and on-screen drops alike.
 */
#include "BattleCfg.h"

namespace BattleCfg {

void clearPowerUps() {
    MyStat_speedup = MyStat_doubleatk = MyStat_xiprop = MyStat_cjb = 0;
    ItemStat_speedup = ItemStat_doubleatk = ItemStat_xiprop = ItemStat_cjb = 0;
}

}  // namespace BattleCfg
