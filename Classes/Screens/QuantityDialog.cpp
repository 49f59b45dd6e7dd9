/*
 * Sells a prop in a chosen quantity against the player's gems. Opening fills in the goods and the
 * owner's callbacks, builds the labels and buttons, and only then puts the box on the parent and
 * turns the screen's input off. The plus and minus buttons change one shared count, from which the
 * total is worked out each time it is needed. Buying and closing both end in the same close step,
 * which gives the input back once however many paths reach it.
 */
#include "QuantityDialog.h"

#include "ArtKit.h"
#include "UserInfo.h"
#include "Utility.h"
#include "engine/label/LabelAtlas.h"
#include "engine/label/LabelTTF.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"

using ArtKit::place;

namespace {

// A box is found again by this tag alone, so no other child of the parent may use it.
constexpr int kDialogTag = 0x5143;  // marks the box among its parent's children

}  // namespace

QuantityDialog::Goods QuantityDialog::propGoods(bool healPotion, int unitPrice) {
    if (healPotion) return {"血瓶", "血量回满！每局只能用一次！", "prop_6_0000.png", unitPrice};
    return {"冲击波", "发射强大的冲击波，击溃所有敌人，持续5秒。点击图标，或者向前滑动触发。", "prop_5_0000.png",
            unitPrice};
}

QuantityDialog* QuantityDialog::open(engine::Node* parent, const engine::Vec2& centre, int z, const Goods& goods,
                                     Owner owner) {
    // The old box goes first because closing it calls its screenInput(true); run after the new
    // box's screenInput(false), that would leave the screen live under the open box.
    if (QuantityDialog* previous = openOn(parent)) previous->closeBuyLayer(nullptr);
    auto* dialog = engine::createObject<QuantityDialog>();
    dialog->m_goods = goods;
    dialog->m_owner = std::move(owner);
    // Needs m_goods, which the labels read, so the goods are set before it.
    dialog->build();
    dialog->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    dialog->setPosition(centre);
    dialog->setTag(kDialogTag);
    parent->addChild(dialog, z);
    if (dialog->m_owner.screenInput) dialog->m_owner.screenInput(false);
    return dialog;
}

QuantityDialog* QuantityDialog::openOn(const engine::Node* parent) {
    // The cast gives null both when no child has the tag and when the child is of another type.
    return dynamic_cast<QuantityDialog*>(parent->getChildByTag(kDialogTag));
}

void QuantityDialog::build() {
    place(this, ArtKit::image("buy_lc_bg"), {0, 0}, 1);
    place(this, engine::LabelTTF::create(m_goods.title, "Arial", 25), {0, 133.28f}, 2);
    place(this,
          engine::LabelTTF::create(m_goods.description, "Arial", 18, engine::Size(217.5f, 166.6f),
                                   engine::TextHAlignment::Left),
          {30, 12.495f}, 2);
    engine::Sprite* icon = ArtKit::frame(m_goods.iconFrame);
    icon->setScale(0.85f);
    place(this, icon, {-112.5f, 66.64f}, 2);
    place(this, ArtKit::image("buy_lc_num_bg"), {0, -49.98f}, 1);
    m_countLabel = engine::LabelTTF::create("1", "Arial", 25);
    place(this, m_countLabel, {0, -49.98f}, 2);
    place(this, ArtKit::image("shop_mb"), {-22.5f, -8.33f}, 2);
    m_totalLabel = ArtKit::digits(Utility::intToString(m_goods.unitPrice), "num_yellow2", 12, 19, '0');
    // Anchored at its left edge, the total grows to the right, away from the picture beside it.
    if (m_totalLabel) m_totalLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
    place(this, m_totalLabel, {0, -8.33f}, 2);

    engine::Menu* menu = engine::Menu::create();
    const struct {
        const char* key;
        engine::SEL_MenuHandler handler;
        engine::Vec2 at;
    } buttons[] = {
        {"pet_chuzhan_+", menu_selector(QuantityDialog::buyLayerAdd), {48.75f, -8.33f}},
        {"pet_chuzhan_-", menu_selector(QuantityDialog::buyLayerSub), {-48.75f, -8.33f}},
        {"shop_btn_buy", menu_selector(QuantityDialog::goToBuy2), {0, -83.3f}},
        {"btn_close", menu_selector(QuantityDialog::closeBuyLayer), {150, 191.59f}},
    };
    for (const auto& button : buttons) {
        engine::MenuItem* item = ArtKit::button(button.key, this, button.handler);
        item->setPosition(button.at);
        menu->addChild(item);
    }
    // The menu's own offset adds to each button's: plus and minus at -8.33 end up at -49.98, level
    // with the count.
    place(this, menu, {0, -41.65f}, 2);
}

void QuantityDialog::showCount() {
    if (m_totalLabel) m_totalLabel->setString(Utility::intToString(getTotal()));
    m_countLabel->setString(Utility::intToString(m_count));
}

void QuantityDialog::buyLayerAdd(engine::Ref*) {
    // Tests the price of the next count, not the present one: at 30 gems each and a count of 2, 90
    // gems are needed, and with 89 the count stays at 2.
    if (UserInfo::GetInstance()->gems < m_goods.unitPrice * (m_count + 1)) return;
    ++m_count;
    showCount();
}

void QuantityDialog::buyLayerSub(engine::Ref*) {
    if (m_count < 2) return;
    --m_count;
    showCount();
}

void QuantityDialog::goToBuy2(engine::Ref*) {
    if (!GemSpend::afford(getTotal())) return;
    // The callbacks hold this reference, so the object outlives its removal from the parent while
    // the purchase is pending.
    engine::RefPtr<QuantityDialog> self(this);
    // Fixed at the press, so the amount credited matches the total charged even if the count
    // changes while waiting.
    const int count = m_count;
    GemSpend::start(
        m_owner.host, getTotal(), m_owner.timeout,
        [self, count] {
            const auto bought = self->m_owner.bought;
            // Closes before crediting, so the screen has its input back and the box is off the
            // parent when the owner's callback runs.
            self->closeBuyLayer(nullptr);
            if (bought) bought(count);
        },
        [self] { self->closeBuyLayer(nullptr); });
}

void QuantityDialog::closeBuyLayer(engine::Ref*) {
    // A box already removed stops here, so a purchase ending after the player closed it does not
    // switch the input on again.
    if (!getParent()) return;
    // Removal may drop the last other reference, and m_owner is still read after it.
    engine::RefPtr<QuantityDialog> self(this);
    removeFromParentAndCleanup(true);
    if (m_owner.screenInput) m_owner.screenInput(true);
}
