#pragma once
#include <string>

// Fixed pet tables (picture names, tier tags, bullet kinds) and the 万/亿 number text.
// Every name is empty (a bullet kind 0) for an id outside its table.
class WXLogic {
public:
    // Battle picture: "b_<family>_0<n>_03.png"; none for the food pets.
    static std::string getBBSpName(int id);
    // List picture: "..._02.png", the food pets included.
    static std::string getBBSpName_1(int id);
    // List picture without the food pets.
    static std::string getBBSpName_2(int id);
    // Tier tag image key: "pet_t_2" ordinary, "pet_t_4" king, "pet_t_5" boss, "pet_t_1" food.
    static std::string getPuXiJiWangSheng(int id);
    static int getBBBulletType(int id);
    // The element 1 to 5 of a king pet (106, 206, ... 506); 0 for any other id.
    static int kingFamily(int id);
    // The next wave of the running battle: five enemy kinds joined by ",", lane 1 first; it
    // retunes the battle's spawn clock on the way. Defined by the battle library.
    static std::string RandEnemy();
    // Up to 9999 the number; then whole 万 up to 100000000; then whole 亿.
    static std::string getGQW(int n);
};
