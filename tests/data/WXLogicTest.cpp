/*
 * Pins the lookup tables that turn a pet id into picture names, bullet type and king family, and
 * the shortened text for large numbers.
 */
#include <gtest/gtest.h>

#include "WXLogic.h"

namespace {

TEST(PetTables, PictureNames) {
    struct Case {
        int id;
        const char *battle, *list, *listNoFood, *tier;
        int bullet;
        int kingFamily;
    };
    // An empty string or 0 means the id has no such entry. 2002 and 2003 have a list picture but
    // none for battle, while 107, 600, 999 and 2004, just outside the known ids, get nothing at
    // all.
    const Case cases[] = {
        {101, "b_ice_01_03.png", "b_ice_01_02.png", "b_ice_01_02.png", "pet_t_2", 99991, 0},
        {203, "b_water_03_03.png", "b_water_03_02.png", "b_water_03_02.png", "pet_t_2", 99992, 0},
        {406, "b_el_06_03.png", "b_el_06_02.png", "b_el_06_02.png", "pet_t_4", 100004, 4},
        {506, "b_pl_06_03.png", "b_pl_06_02.png", "b_pl_06_02.png", "pet_t_4", 100005, 5},
        {1001, "b_boss_01_03.png", "b_boss_01_02.png", "b_boss_01_02.png", "pet_t_5", 100006, 0},
        {2002, "", "b_m_02_02.png", "", "pet_t_1", 1, 0},
        {2003, "", "b_m_03_02.png", "", "pet_t_1", 1, 0},
        {107, "", "", "", "", 0, 0},
        {999, "", "", "", "", 0, 0},
        {600, "", "", "", "", 0, 0},
        {2004, "", "", "", "", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WXLogic::getBBSpName(c.id), c.battle) << c.id;
        EXPECT_EQ(WXLogic::getBBSpName_1(c.id), c.list) << c.id;
        EXPECT_EQ(WXLogic::getBBSpName_2(c.id), c.listNoFood) << c.id;
        EXPECT_EQ(WXLogic::getPuXiJiWangSheng(c.id), c.tier) << c.id;
        EXPECT_EQ(WXLogic::getBBBulletType(c.id), c.bullet) << c.id;
        EXPECT_EQ(WXLogic::kingFamily(c.id), c.kingFamily) << c.id;
    }
}

TEST(PetTables, LargeNumberText) {
    // Whole units only, with the rest cut off: 123456 / 10000 gives 12. 万 starts at exactly 10000,
    // but 亿 only above 100000000, so that value itself is still "10000万". A negative number gets
    // spaces around its sign.
    const std::pair<int, const char*> cases[] = {{9999, "9999"},         {10000, "1万"},     {123456, "12万"},
                                                 {100000000, "10000万"}, {100000001, "1亿"}, {0, "0"},
                                                 {-3, " - 3"},           {INT32_MAX, "21亿"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(WXLogic::getGQW(n), text) << n;
}

}  // namespace
