#pragma once
// The game started as the app starts it (tests/frame's AppFixture: the Java doubles, the built
// asset pack, a fresh save folder, recorded sounds), from a save a case describes, and driven
// to the hall through the loading screen. Taps and keys go in as the platform's.
#include <functional>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "engine/input/TouchDispatcher.h"

class FirstLayer;
class UserInfo;

class HallFixture : public AppFixture {
protected:
    // A button's callback runs when its 0.2 s bounce ends.
    static constexpr int kBounce = 12;
    // The hall's pictures: the icons (heroes, upgrades, pets, honors, shop), arrows and start.
    static constexpr const char* kIcons[] = {"first_userinfo.png", "first_lvup.png", "first_pet.png",
                                             "first_honnor.png", "first_prop.png"};
    static constexpr const char* kLeft = "pet_hecheng_left";
    static constexpr const char* kRight = "pet_hecheng_right";
    static constexpr const char* kStart = "First_btn_start_1";
    // The start button's centre, for a hall without pictures.
    static constexpr float kStartX = 240, kStartY = 191.75f;

    // Writes a save made by an earlier run: the new player's record with `edit` applied.
    void writeSave(const std::function<void(UserInfo&)>& edit);
    // Launches and runs until the hall is on stage and its pieces have slid in.
    void enterHall();
    // Leaves for a screen and comes back, so that the hall is built again from the record.
    void reenterHall();
    FirstLayer* hall() const;
    // The heroes of the carousel's pages, left to right, and the page its content offset shows.
    std::vector<int> pageHeroes() const;
    int shownPage() const;

    using Phase = engine::TouchDispatcher::Phase;
    void touch(Phase phase, float x, float y);
    void tap(float x, float y);
    // Taps and runs until a bounced button's callback has run.
    void press(float x, float y);
    // The same aimed at the nth shown node drawn from the image key or frame.
    void tap(const std::string& image, int nth = 1);
    void press(const std::string& image);
    // A finger from one point to another, in one move.
    void drag(float fromX, float toX, float y);
    void back();

    std::string savedText(const char* key) const;
    int savedNumber(const char* key) const;
    bool saveFilesAgree() const;
    // Clears the sound recording and the Java call log.
    void forgetCalls();
};
