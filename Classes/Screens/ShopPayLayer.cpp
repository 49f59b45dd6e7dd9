/*
 * Builds the list of gem packs anew on each initCall: creatList stacks the cells from gemPacks()
 * and hands them to a scroll list held by m_root. init only attaches that holder, so it has to
 * come first. A buy button carries its pack's item id to goToPay, which passes it on to
 * GlobleUnits.
 */
#include "ShopPayLayer.h"

#include <algorithm>
#include <string>

#include "ArtKit.h"
#include "GemPacks.h"
#include "GlobleUnits.h"
#include "ScreenSize.h"
#include "Utility.h"
#include "engine/label/LabelAtlas.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"
#include "scrollViewLayer.h"

using ArtKit::place;

namespace {

constexpr float kScaleY = 0.833f;
constexpr int kCellDesignHeight = 145;
// buildCell reads gemPacks() at indexes 0 to 8, so the table needs at least nine entries.
constexpr int kPacks = 9;

// The price atlas draws its first glyph, '/', as the decimal point.
std::string priceText(const GemPack& pack) {
    // For example, "0.99" becomes "0/99".
    std::string text = pack.price;
    std::replace(text.begin(), text.end(), '.', '/');
    return text;
}

}  // namespace

ShopPayLayer* ShopPayLayer::create() { return engine::createObject<ShopPayLayer>(); }

bool ShopPayLayer::init() {
    if (!TabPage::init()) return false;
    m_root.attach(this);
    return true;
}

void ShopPayLayer::initCall() {
    m_root.clear();
    creatList();
}

engine::Vec2 ShopPayLayer::getCellCcp(int i) {
    // Integer division makes the half height 72, so y starts at -59.976 and rises 120.785 per
    // step: pack 1 is at 60.809 and pack 9 at 1027.089.
    float y = -static_cast<float>(kCellDesignHeight / 2) * kScaleY;
    for (int step = 0; step < i; ++step) y += static_cast<float>(kCellDesignHeight) * kScaleY;
    return engine::Vec2(halfW(), y);
}

engine::Node* ShopPayLayer::buildCell(int pack) {
    const GemPack& offer = gemPacks()[pack - 1];
    engine::Layer* cell = engine::Layer::create();
    place(cell, ArtKit::image("pet_cell_bg_1"), {0, 0}, 1);
    place(cell, ArtKit::image("pet_cell_t_1"), {-150, 0}, 2);
    place(cell, ArtKit::image("shop_mb"), {-150, 0}, 3);
    engine::LabelAtlas* gems = ArtKit::digits(Utility::intToString(offer.gems), "shop_num_1", 19, 28, '0');
    if (gems) gems->setAnchorPoint(engine::Vec2(0, 0.5f));
    place(cell, gems, {-105, 0}, 2);
    place(cell, ArtKit::image("shop_Y"), {0, 0}, 3);
    // '/' comes just before '0' in ASCII, so the strip runs from the point straight into the
    // digits.
    engine::LabelAtlas* price = ArtKit::digits(priceText(offer), "pet_lv_num", 17, 21, '/');
    if (price) price->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    place(cell, price, {48.75f, 0}, 3);

    engine::MenuItemSprite* buy = ArtKit::button("shop_btn_buy", this, menu_selector(ShopPayLayer::goToPay));
    // The tag is the item id that payment needs, not the pack number that tags the cell.
    buy->setTag(offer.itemId);
    buy->setPosition(150, 0);
    engine::Menu* menu = engine::Menu::create();
    menu->addChild(buy);
    menu->setPosition(0, 0);
    cell->addChild(menu, 10);
    return cell;
}

void ShopPayLayer::creatList() {
    engine::Layer* content = engine::Layer::create();
    for (int pack = 1; pack <= kPacks; ++pack) {
        engine::Node* cell = buildCell(pack);
        cell->setPosition(getCellCcp(pack));
        content->addChild(cell, 1, pack);
    }
    const float cellHeight = static_cast<float>(kCellDesignHeight) * kScaleY;
    const float width = static_cast<float>(SCREEN_WIDTH);
    scrollViewLayer* list = scrollViewLayer::create();
    // The content is 9 * 120.785 = 1087.065 high. The last point also depends on kPacks: 5 *
    // -108.29 = -541.45.
    list->build(content, engine::Size(width, kPacks * cellHeight),
                engine::Size(width, static_cast<float>(SCREEN_HIGH) - 262.395f), engine::Vec2(0, 8.33f),
                engine::Vec2(0, (kPacks - 4) * -108.29f), engine::ScrollViewDirection::Vertical);
    list->setPosition(0, 33.32f);
    list->setPageMax(0);
    m_root.show(list, 10);
}

void ShopPayLayer::goToPay(engine::Ref* sender) {
    // A sender that is null or not a node starts no payment.
    if (auto* button = dynamic_cast<engine::Node*>(sender)) GlobleUnits::getInstance()->payitemById(button->getTag());
}
