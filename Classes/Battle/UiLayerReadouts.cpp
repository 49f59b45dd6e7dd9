// The HUD's readouts: health, run coins, the distance in rows of 亿, 万 and metres with its
// pop-up every 1000 m, the shockwave stock, the heal potion and the countdown.
#include "UiLayer.h"

#include "ArtKit.h"
#include "ConfigManager.h"
#include "FlickerProgressBar.h"
#include "ScreenSize.h"
#include "SpAnim.h"
#include "TarvuAndroid.h"
#include "UserInfo.h"
#include "Utility.h"
#include "battle_data.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/label/LabelAtlas.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"

#include <cstring>
#include <vector>

using ArtKit::place;

namespace {

constexpr int kHeroWithMoreHealth = 4;
constexpr int kPotionItem = 6;

float top() { return static_cast<float>(SCREEN_HIGH); }

// Passes a null label through, so the result of ArtKit::digits can be wrapped directly; code that
// uses the stored labels later checks them for null.
engine::LabelAtlas* anchored(engine::LabelAtlas* label, const engine::Vec2& anchor) {
    if (label) label->setAnchorPoint(anchor);
    return label;
}

// Creates one sprite for each button state. buildReadouts and useHfhp both come through here, so
// the normal and pressed pictures cannot drift apart.
void setPotionPicture(engine::MenuItemSprite* button, const char* key) {
    button->setNormalImage(ArtKit::image(key));
    button->setSelectedImage(ArtKit::image(key));
}

}  // namespace

void UiLayer::buildReadouts() {
    // m_hudMenu must exist before this runs, because the potion button is added to it rather than
    // to the layer.
    const UserInfo* user = UserInfo::GetInstance();
    const battle_data* data = battle_data::getInstance();
    place(this, ArtKit::image("ui_hp_bg"), {halfW(), top() - 24.99f}, 22);
    // The two empty sprites only give the button something to hold; the next call puts in the
    // coloured or grey picture according to the stock.
    m_potionButton = engine::MenuItemSprite::create(engine::Sprite::create(), engine::Sprite::create(), this,
                                                    menu_selector(UiLayer::useHfhp));
    setPotionPicture(m_potionButton, user->item6 >= 1 ? "ui_hp" : "ui_hp_hui");
    SpAnim::setScaleParam(m_potionButton);
    m_potionButton->setPosition(engine::Vec2(halfW() + 3.75f, top() - 24.99f));
    m_hudMenu->addChild(m_potionButton);
    place(this, ArtKit::image("shop_gb"), {22.5f, top() - 24.99f}, 10);
    m_coinLabel = anchored(ArtKit::digits(Utility::intToString(data->runCoins), "num_yellow", 19, 24, '0'), {0, 0.5f});
    place(this, m_coinLabel, {41.25f, top() - 24.99f}, 11);
    // The title shows the absolute distance, the start of the current map plus the metres within
    // it. This first call also creates the three rows.
    viewTitleRecord(ConfigManager::GetInstance()->getMapValue(user->recodeLevel) + user->mapDistance);
    place(this, ArtKit::image("battle_prop_bg"), {halfW() - 172.5f, 41.65f}, 10);
    m_shockwaveCount =
        anchored(ArtKit::digits(Utility::intToString(user->item5), "num_yellow2", 12, 19, '0'), {0.5f, 0.5f});
    place(this, m_shockwaveCount, {halfW() - 150, 41.65f}, 11);
    place(this, ArtKit::image("battle_hp_bg"), {halfW(), top() - 12.495f}, 10);
    if ((m_hpBar = FlickerProgressBar::create(ArtKit::image("battle_hp_progress")))) {
        m_hpBar->setType(engine::ProgressTimer::Type::Bar);
        // A midpoint at x 0 with a change rate of (1, 0) makes the bar shrink and grow along x
        // alone, with its left end fixed.
        m_hpBar->setMidpoint(engine::Vec2(0, 0));
        m_hpBar->setBarChangeRate(engine::Vec2(1, 0));
        m_hpBar->setPercentage(100);
        place(this, m_hpBar, {halfW(), top() - 12.495f}, 11);
    }
    if ((m_thousandPopup = anchored(ArtKit::digits("", "num_m", 19, 24, '0'), {0.5f, 0.5f}))) {
        // Scale 0 keeps the label out of sight until viewRecord gives it a number and starts its
        // animation.
        m_thousandPopup->setScale(0);
        place(this, m_thousandPopup, {halfW(), static_cast<float>(SCREEN_HIGH / 2)}, 10);
    }
}

void UiLayer::viewTitleRecord(int d) {
    int32_t yi = 0, wan = 0, rest = 0;
    Utility::numFormat(d, yi, wan, rest);
    // The rows are created on the first call and reused afterwards; their units start hidden until
    // the loop below knows which ones are needed.
    if (!m_distanceRows[0]) {
        const float heights[3] = {top() - 24.99f, top() - 58.31f, top() - 91.63f};
        for (int row = 0; row < 3; ++row) {
            m_distanceRows[row] = anchored(ArtKit::digits("", "num_m", 19, 24, '0'), {1, 0.5f});
            place(this, m_distanceRows[row], {halfW() + 202.5f, heights[row]}, 10);
            m_distanceUnits[row] = ArtKit::image("num_mi");
            place(this, m_distanceUnits[row], {halfW() + 221.25f, heights[row]}, 10);
            m_distanceUnits[row]->setVisible(false);
        }
    }
    // Rows from the top: the highest unit first; rows below the metres stay empty.
    std::vector<std::pair<std::string, const char*>> rows;
    // A zero 万 row is kept when there is a 亿 row, so that the units do not skip a step: 1, 0 and 5
    // fill three rows, while 0, 12 and 3456 give 12 万, then 3456 metres, then an empty row.
    if (yi > 0) rows.emplace_back(Utility::intToString(yi), "num_yi");
    if (yi > 0 || wan > 0) rows.emplace_back(Utility::intToString(wan), "num_wan");
    rows.emplace_back(Utility::intToString(rest), "num_mi");
    // Padding to three entries clears the text and hides the unit of rows that are no longer used,
    // for instance when a later value needs fewer of them.
    rows.resize(3, {"", nullptr});
    for (int row = 0; row < 3; ++row) {
        const auto& [text, unit] = rows[static_cast<size_t>(row)];
        if (m_distanceRows[row]) m_distanceRows[row]->setString(text);
        m_distanceUnits[row]->setVisible(unit != nullptr);
        // Re-imaged only for another unit: the readout changes five times a second.
        if (unit && (!m_distanceUnitShown[row] || std::strcmp(unit, m_distanceUnitShown[row]) != 0)) {
            m_distanceUnits[row]->initWithFile(ArtKit::file(unit));
            // Keeping the bare pointer is fine because the keys are string literals. A hidden unit
            // keeps its picture and its key, so showing the same unit again needs no reload.
            m_distanceUnitShown[row] = unit;
        }
    }
}

void UiLayer::viewRecord(int d) {
    if (!m_thousandPopup) return;
    m_thousandPopup->setString(Utility::intToString(d));
    // The last pop-up faded out: without its opacity back this one would stay unseen until
    // its own fade began.
    m_thousandPopup->setOpacity(255);
    SpAnim::popType5(m_thousandPopup, 0);
}

void UiLayer::incCoin(int n) {
    battle_data* data = battle_data::getInstance();
    // The coins are counted before the label is checked, so the run's total is right even without
    // a label.
    data->runCoins += n;
    if (!m_coinLabel) return;
    m_coinLabel->setString(Utility::intToString(data->runCoins));
    // Both scales are absolute, so the bounce ends at 1.0 even when another coin arrives in the
    // middle of it.
    m_coinLabel->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.1f, 2.0f), engine::ScaleTo::create(0.1f, 1.0f)}));
}

void UiLayer::updatesHp(int h) {
    const int hero = battle_data::getInstance()->getChuzhanId();
    int maximum = UserInfo::GetInstance()->getHpValue_o(hero);
    // The same factor as in battle_data::recove_BattleHp; if the two differed, a full recovery for
    // this hero would not show as 100 percent. With a base of 200 the maximum is 300, and h = 150
    // gives 50.
    if (hero == kHeroWithMoreHealth) maximum = static_cast<int>(maximum * 1.5);
    // A maximum of 0 or less would make the division below meaningless or crash it, so the bar is
    // left as it was.
    if (!m_hpBar || maximum <= 0) return;
    // Integer arithmetic drops the fraction: 100 of 300 shows as 33.
    m_hpBar->setPercentage(static_cast<float>(h * 100 / maximum));
    m_hpBar->flicker(1, 1);
}

void UiLayer::recoveHp() {
    // Stops the red warning first, even when there is no bar. This method changes the display
    // only; the health value itself lives in battle_data.
    flickLayerOff();
    if (!m_hpBar) return;
    m_hpBar->setPercentage(100);
    m_hpBar->flicker(1, 1);
}

void UiLayer::useHfhp(engine::Ref*) {
    UserInfo* user = UserInfo::GetInstance();
    battle_data* data = battle_data::getInstance();
    // Needs a potion in stock and potionAvailable at 1. The flag is cleared on use, so further
    // taps do nothing until it is set again, whatever the stock.
    if (user->item6 <= 0 || data->potionAvailable != 1) return;
    data->potionAvailable = 0;
    user->item6 -= 1;
    // The health value is restored before it is read back for the bar; the other way round the bar
    // would show the old health.
    data->recove_BattleHpWithProp();
    updatesHp(data->get_BattleHp());
    setPotionPicture(m_potionButton, "ui_hp_hui");
    TarvuAndroid::GetInstance()->useItem(kPotionItem, 1);
}

void UiLayer::runDT(DT_TYPE type) {
    // A countdown still on screen is removed first, so the new one does not run on top of it.
    if (m_countdown) m_countdown->removeFromParentAndCleanup(true);
    m_countdown = DT::create();
    m_countdown->setType(type);
    addChild(m_countdown, 22);
}
