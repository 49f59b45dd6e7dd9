/*
 * Maps list places to hero numbers and reads ownership from heroOwned, which is indexed by hero
 * number minus one.
 */
#include "HeroOrder.h"

#include "UserInfo.h"

namespace HeroOrder {

int heroAt(int place) {
    static const int kOrder[] = {1, 4, 5, 6, 7, 2, 3};
    return place >= 1 && place <= 7 ? kOrder[place - 1] : 0;
}

bool owned(int hero) {
    return hero == 1 || (hero >= 1 && hero <= 7 && UserInfo::GetInstance()->heroOwned[hero - 1] > 0);
}

int listed() {
    const UserInfo* user = UserInfo::GetInstance();
    // Heroes 2 and 3 hold places 6 and 7, so a count of 5 leaves out exactly those two.
    return user->heroOwned[1] > 0 || user->heroOwned[2] > 0 ? 7 : 5;
}

}  // namespace HeroOrder
