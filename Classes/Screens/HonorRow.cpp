/*
 * Builds one finished honor row from art pieces and returns it for the page to place. The plate,
 * title, shine and prize are laid for every entry, and only the last piece depends on the player's
 * record. That record is read once, during the call, so the state piece stays as built and a claim
 * shows only when the page builds the row again.
 */
#include "HonorRow.h"

#include "ArtKit.h"
#include "ScreenSize.h"
#include "SpAnim.h"
#include "UserInfo.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"

namespace HonorRow {

engine::Layer* create(int list, int i, const std::string& titleKey, engine::Node* prize, engine::Ref* target,
                      engine::SEL_MenuHandler claim) {
    engine::Layer* row = engine::Layer::create();
    engine::Sprite* back = ArtKit::image("honnor_listBg");
    // The bottom-centre anchor puts the background's lower edge at y = 0, so the heights below
    // count up from there.
    back->setAnchorPoint(engine::Vec2(0.5f, 0));
    ArtKit::place(row, back, engine::Vec2(halfW(), 0), 1);
    ArtKit::place(row, ArtKit::image("honnor_wordBg"), engine::Vec2(337.5f, 124.95f), 2);
    ArtKit::place(row, ArtKit::image(titleKey), engine::Vec2(337.5f, 141.61f), 3);

    const engine::Vec2 prizeAt(142.5f, 108.29f);
    engine::Sprite* shine = ArtKit::image("levelup_shine");
    shine->setScale(0.5f);
    ArtKit::place(row, shine, prizeAt, 3);
    SpAnim::runRotat(shine, 2, 180, 0, true);
    ArtKit::place(row, prize, prizeAt, 4);

    const engine::Vec2 state(337.5f, 41.65f);
    UserInfo* user = UserInfo::GetInstance();
    // Completion is tested before the award flag, so an unfinished entry shows as open whatever
    // its flag says.
    if (!user->isComplete(list, i)) {
        ArtKit::place(row, ArtKit::image("honnor_notComplete"), state, 4);
    } else if (user->isAward(list, i)) {
        ArtKit::place(row, ArtKit::image("honnor_isAwarded"), state, 4);
    } else {
        engine::MenuItem* button = ArtKit::button("honnor_btn_award", target, claim);
        button->setTag(i);
        button->setPosition(state);
        engine::Menu* menu = engine::Menu::create(button, nullptr);
        // With the menu at the origin, the button's position is in the row's own coordinates.
        menu->setPosition(0, 0);
        row->addChild(menu, 4);
    }
    return row;
}

}  // namespace HonorRow
