/*
 * Assembles a hero's upgrade page as a tree of nodes and keeps no state of its own. build() reads
 * the levels and values from UserInfo and passes them to addBlock() once for attack and once for
 * health, with a BlockRows table setting the heights and images. The numbers are fixed when the
 * page is built, so a caller has to build a new page after a level changes.
 */
#include "UpgradePage.h"

#include "ArtKit.h"
#include "LevelUp.h"
#include "ResourceManager.h"
#include "ScreenSize.h"
#include "UserInfo.h"
#include "Utility.h"
#include "engine/label/LabelAtlas.h"
#include "engine/label/LabelTTF.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"

using ArtKit::place;

namespace {

// Heights (above the screen centre) of one stat's block.
struct BlockRows {
    float name, icon, value, price;
    const char* nameKey;
    const char* iconKey;
    const char* valueKey;
};

const BlockRows kAttackRows{120.785f,        54.145f, 70.805f, 29.155f, "userinfo_nm_atk", "userinfo_icon_atk",
                            "userinfo_n_atk"};
// Negative heights put the whole health block below the centre, from its name at 8.33 under it to
// its price row at 95.795 under it.
const BlockRows kHealthRows{-8.33f, -74.97f, -54.145f, -95.795f, "userinfo_nm_hp", "userinfo_icon_hp", "userinfo_n_hp"};

// `first` is the character of the strip's first glyph and has to match the image: '/' for
// "pet_lv_num", '0' for the green and yellow strips. The left anchor makes longer numbers grow to
// the right.
void addNumber(engine::Node* page, int value, const char* strip, int width, int height, char first,
               const engine::Vec2& at) {
    engine::LabelAtlas* label = ArtKit::digits(Utility::intToString(value), strip, width, height, first);
    if (!label) return;
    label->setAnchorPoint(engine::Vec2(0, 0.5f));
    place(page, label, at, 1);
}

// Drawn at z 0, behind the row's images and number at z 1.
void addRowBackdrop(engine::Node* page, float x, float y) {
    engine::Sprite* backdrop = ArtKit::image("userinfo_list_littlebg");
    backdrop->setAnchorPoint(engine::Vec2(0, 0.5f));
    place(page, backdrop, {x, y}, 0);
}

void addBlock(engine::Node* page, const BlockRows& rows, int level, int shownValue, const UpgradePageLayout& layout,
              LevelStat stat) {
    const float w = halfW(), h = halfH();
    place(page, ArtKit::image(rows.nameKey), {w - 165, h + rows.name}, 1);
    place(page, ArtKit::image("pet_lv"), {w - 120, h + rows.name}, 1);
    addNumber(page, level, "pet_lv_num", 17, 21, '/', {w - 97.5f, h + rows.name});
    engine::LabelTTF* next =
        engine::LabelTTF::create(ResourceManager::GetInstance()->getLocalizedString("userinfo_nextneed"), "Arial", 25);
    next->setColor(engine::Color3B(179, 77, 9));
    // The label is built hidden, and nothing in build() shows it.
    next->setVisible(false);
    place(page, next, {w + 7.5f, h + rows.name}, 1);
    place(page, ArtKit::image(rows.iconKey), {w - 153.75f, h + rows.icon}, 1);

    addRowBackdrop(page, halfW() + layout.rowBackdropDx, h + rows.value);
    place(page, ArtKit::image(rows.valueKey), {w - 82.5f, h + rows.value}, 1);
    addNumber(page, shownValue, "num_green2", 12, 19, '0', {w - 52.5f, h + rows.value});

    addRowBackdrop(page, halfW() + layout.rowBackdropDx, h + rows.price);
    place(page, ArtKit::image("userinfo_huafei"), {w - 82.5f, h + rows.price}, 1);
    place(page, ArtKit::image("shop_gb"), {w - 37.5f, h + rows.price}, 1);
    // The price is worked out from the present level, so it is what the next raise costs.
    addNumber(page, LevelUp::price(level, stat), "num_yellow2", 12, 19, '0', {w - 22.5f, h + rows.price});
}

}  // namespace

// Fields in order: backdrop shown, button x, row backdrop x. The pre-battle layout has its buttons
// 37.5 and its row backdrops 48.75 further left.
const UpgradePageLayout UpgradePage::kUpgradeScreen{true, 135, -60};
const UpgradePageLayout UpgradePage::kPreBattle{false, 97.5f, -108.75f};

engine::Node* UpgradePage::build(int hero, const UpgradePageLayout& layout, engine::Ref* target,
                                 engine::SEL_MenuHandler attack, engine::SEL_MenuHandler health, engine::Menu** menu) {
    const UserInfo* user = UserInfo::GetInstance();
    engine::Node* page = engine::Node::create();
    engine::Sprite* backdrop = ArtKit::image("userinfo_bg_1");
    backdrop->setVisible(layout.pageBackdrop);
    place(page, backdrop, {halfW(), halfH() + 8.33f}, 0);

    addBlock(page, kAttackRows, user->getAtkLevel_o(hero), user->getAtkViewValue_o(hero), layout, LevelStat::Attack);
    addBlock(page, kHealthRows, user->getHpLevel_o(hero), user->getHpValue_o(hero), layout, LevelStat::Health);
    // The frame name carries the bullet type: type 3 gives "buttle_3_0000.png". At z 2 the bullet
    // lies over the attack icon, which is at z 1.
    engine::Sprite* bullet = ArtKit::frame("buttle_" + std::to_string(user->getBulletType(hero)) + "_0000.png");
    bullet->setScale(0.95f);
    place(page, bullet, {halfW() - 153.75f, halfH() + 58.31f}, 2);

    engine::Menu* buttons = engine::Menu::create();
    buttons->setPosition(engine::Vec2(0, 0));
    // Each handler is paired with its stat's rows, so a button lines up with its own icon. Both
    // carry the same hero tag; only the handler tells attack from health.
    for (const auto& [handler, rows] : {std::pair{attack, &kAttackRows}, std::pair{health, &kHealthRows}}) {
        engine::MenuItem* button = ArtKit::button("shop_btn_lvup", target, handler);
        button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        button->setTag(hero);
        button->setPosition(engine::Vec2(halfW() + layout.buttonDx, halfH() + rows->icon));
        buttons->addChild(button);
    }
    page->addChild(buttons, 3);
    // The menu is a child of the page, so the pointer handed back is good only as long as the page
    // lives.
    if (menu) *menu = buttons;
    return page;
}
