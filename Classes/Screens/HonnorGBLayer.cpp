/*
 * Shows one list of honors as claimable rows, with counters for claimed and total. init() makes
 * the fixed title strip and its two labels; initCall() drops the present list and has creatList()
 * build a new one from ConfigManager and UserInfo. A claim goes to DataManager and then through
 * initCall() again, so rows and counters are read afresh and not patched. The holder must be
 * attached, as init() does, before a list is shown in it.
 */
#include "HonnorGBLayer.h"

#include "ArtKit.h"
#include "ConfigManager.h"
#include "DataManager.h"
#include "HonorRow.h"
#include "ScreenSize.h"
#include "UserInfo.h"
#include "WXLogic.h"
#include "engine/label/LabelAtlas.h"
#include "engine/sprite/Sprite.h"
#include "scrollViewLayer.h"

namespace {

constexpr int kCoinList = 1;
constexpr float kRowPitch = 233 * 0.833f;

}  // namespace

HonnorGBLayer* HonnorGBLayer::create() { return engine::createObject<HonnorGBLayer>(); }

bool HonnorGBLayer::init() {
    if (!engine::Layer::init()) return false;
    m_holder.attach(this);
    const float line = halfH() + 124.95f;
    ArtKit::place(this, ArtKit::image("honnor_titlebg"), engine::Vec2(halfW(), line), 1);
    m_claimedLabel = ArtKit::digits("0", "pet_lv_num", 17, 21, '/');
    // Anchored at its right edge, while the total is anchored at its left, so both numbers grow
    // away from the sign between them.
    if (m_claimedLabel) m_claimedLabel->setAnchorPoint(engine::Vec2(1, 0.5f));
    ArtKit::place(this, m_claimedLabel, engine::Vec2(halfW() + 30, line), 5);
    ArtKit::place(this, ArtKit::image("honnor_L"), engine::Vec2(halfW() + 37.5f, line), 5);
    m_totalLabel = ArtKit::digits("0", "pet_lv_num", 17, 21, '/');
    if (m_totalLabel) m_totalLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
    ArtKit::place(this, m_totalLabel, engine::Vec2(halfW() + 45, line), 5);
    return true;
}

void HonnorGBLayer::initCall() {
    m_holder.clear();
    creatList();
}

void HonnorGBLayer::creatList() {
    const int n = ConfigManager::GetInstance()->getHonnorListCount(kCoinList);
    engine::Layer* content = engine::Layer::create();
    for (int i = 1; i <= n; ++i) {
        const HonnorCfg cfg = ConfigManager::GetInstance()->getHonnorCfg(kCoinList, i);
        engine::Layer* row =
            HonorRow::create(kCoinList, i, "honnor_t_1", ArtKit::frame(WXLogic::getBBSpName_2(cfg.awardValue)), this,
                             menu_selector(HonnorGBLayer::getAward));
        ArtKit::place(row, ArtKit::image("shop_gb"), engine::Vec2(277.5f, 108.29f), 4);
        engine::LabelAtlas* target = ArtKit::digits(std::to_string(cfg.md), "num_m", 19, 24, '0');
        if (target) target->setAnchorPoint(engine::Vec2(0, 0.5f));
        ArtKit::place(row, target, engine::Vec2(292.5f, 108.29f), 4);
        // Rows are placed up from the bottom: with n = 3, entry 1 lies at 2 * 194.089 = 388.178
        // and entry 3 at 0.
        row->setPosition(0, static_cast<float>(n - i) * kRowPitch);
        content->addChild(row, 1, i);
    }

    // The list opens with its first entry at the top of the view.
    const float width = static_cast<float>(SCREEN_WIDTH) * 0.75f;
    const float contentHeight = static_cast<float>(n) * kRowPitch;
    const float viewHeight = static_cast<float>(SCREEN_HIGH) - 366.52f;
    scrollViewLayer* list = scrollViewLayer::create();
    // The start offset is the view height minus the content height: content 400 taller than the
    // view starts at -400.
    list->build(content, engine::Size(width, contentHeight), engine::Size(width, viewHeight), engine::Vec2(0, 8.33f),
                engine::Vec2(0, viewHeight - contentHeight), engine::ScrollViewDirection::Vertical);
    list->setPosition(0, 49.98f);
    list->setPageMax(0);
    m_holder.show(list, 10);

    if (m_claimedLabel)
        m_claimedLabel->setString(std::to_string(UserInfo::GetInstance()->getHadCompleteNum(kCoinList)));
    if (m_totalLabel) m_totalLabel->setString(std::to_string(n));
}

void HonnorGBLayer::getAward(engine::Ref* button) {
    DataManager::GetInstance()->claimHonor(kCoinList, static_cast<engine::Node*>(button)->getTag());
    // The rebuild follows the claim so that the new rows and counter reflect it. With no list
    // built yet there is nothing to refresh.
    if (m_holder.part()) initCall();
}
