/*
 * Builds one scrolling list: the player's header on top, then the record honors, then the best-run
 * honors. creatList() derives all positions from the two lists' counts, buildHeader() and
 * buildRow() fill the content, and the counters are set last, once the header has made their
 * labels. Both claim callbacks pass the button's tag to DataManager and then rebuild through
 * claimed(). The name field reports typing to this layer as its delegate, and the new name goes to
 * UserInfo and DataManager.
 */
#include "HonnorRecordLayer.h"

#include <initializer_list>

#include "ArtKit.h"
#include "ConfigManager.h"
#include "DataManager.h"
#include "HonorRow.h"
#include "ScreenSize.h"
#include "UserInfo.h"
#include "WXLogic.h"
#include "engine/label/LabelAtlas.h"
#include "engine/label/LabelTTF.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"
#include "scrollViewLayer.h"

namespace {

constexpr int kRecordList = 2;
constexpr int kBestRunList = 3;
constexpr float kRowPitch = 258 * 0.833f;
constexpr float kHeaderHeight = 308;
constexpr float kViewBottom = 8.33f;
constexpr float kListY = 29.155f;

// Anchors the child at the middle of its left edge, so longer text grows to the right and its
// start stays in line.
void placeLeft(engine::Node* parent, engine::Node* child, const engine::Vec2& at, int z) {
    if (child) child->setAnchorPoint(engine::Vec2(0, 0.5f));
    ArtKit::place(parent, child, at, z);
}

engine::LabelTTF* text(const std::string& value) { return engine::LabelTTF::create(value, "Arial", 22); }

}  // namespace

HonnorRecordLayer* HonnorRecordLayer::create() { return engine::createObject<HonnorRecordLayer>(); }

bool HonnorRecordLayer::init() {
    if (!TabPage::init()) return false;
    m_holder.attach(this);
    return true;
}

// The old list is cleared before the new one is built. The header's labels and name field are made
// anew as well, and their members then point to the new ones.
void HonnorRecordLayer::initCall() {
    m_holder.clear();
    creatList();
}

void HonnorRecordLayer::creatList() {
    const ConfigManager* config = ConfigManager::GetInstance();
    const int records = config->getHonnorListCount(kRecordList);
    const int bestRuns = config->getHonnorListCount(kBestRunList);
    const int rows = records + bestRuns;

    engine::Layer* content = engine::Layer::create();
    content->addChild(buildHeader(rows), 1);
    for (int i = 1; i <= records; ++i) {
        engine::Node* row = buildRow(kRecordList, i);
        // Records are lifted by the number of best runs so they sit above them. With 3 records and
        // 2 best runs, record 1 is at 4 pitches, record 3 at 2, best run 1 at 1 and best run 2 at
        // 0.
        row->setPosition(0, static_cast<float>(records - i + bestRuns) * kRowPitch);
        content->addChild(row, 1, i);
    }
    for (int i = 1; i <= bestRuns; ++i) {
        engine::Node* row = buildRow(kBestRunList, i);
        row->setPosition(0, static_cast<float>(bestRuns - i) * kRowPitch);
        // Tags start again at 1 here, so a tag alone does not identify a row in the content; each
        // list needs its own claim callback.
        content->addChild(row, 1, i);
    }

    // The list opens with its top (the player's figures) at the top of the view.
    const float contentHeight = static_cast<float>(rows) * kRowPitch + kHeaderHeight;
    const float viewHeight = static_cast<float>(SCREEN_HIGH) - 265;
    // Just the width of this size is used; its height of 0 is a filler.
    const engine::Size width(static_cast<float>(SCREEN_WIDTH), 0);
    scrollViewLayer* list = scrollViewLayer::create();
    list->build(content, engine::Size(width.width, contentHeight), engine::Size(width.width, viewHeight),
                engine::Vec2(0, kViewBottom), engine::Vec2(0, viewHeight - contentHeight),
                engine::ScrollViewDirection::Vertical);
    list->setPosition(0, kListY);
    list->setPageMax(0);
    m_holder.show(list, 10);

    UserInfo* user = UserInfo::GetInstance();
    // The counters cover both lists together, matching rows, which is also their sum.
    const int claimed = user->getHadCompleteNum(kRecordList) + user->getHadCompleteNum(kBestRunList);
    if (m_claimedLabel) m_claimedLabel->setString(std::to_string(claimed));
    if (m_totalLabel) m_totalLabel->setString(std::to_string(rows));
}

engine::Node* HonnorRecordLayer::buildHeader(int rows) {
    UserInfo* user = UserInfo::GetInstance();
    engine::Layer* header = engine::Layer::create();
    // The header's origin ends up the same distance below the content's top for any row count:
    // 214.914 + 308 - 431.2, about 91.7. Its children are placed relative to that point, so some
    // have negative heights.
    header->setPosition(halfW(), static_cast<float>(rows - 1) * kRowPitch + kHeaderHeight * 1.4f);
    ArtKit::place(header, ArtKit::image("honnor_mystat_bg"), engine::Vec2(0, -33.32f), 1);
    ArtKit::place(header, ArtKit::image("honnor_av_" + std::to_string(user->currentHero)),
                  engine::Vec2(-142.5f, 20.825f), 2);
    placeLeft(header, ArtKit::image("userinfo_list_littlebg2"), engine::Vec2(-33.75f, 37.485f), 2);
    placeLeft(header, text(user->shownId), engine::Vec2(-22.5f, 37.485f), 3);
    placeLeft(header, ArtKit::image("userinfo_list_littlebg2"), engine::Vec2(-33.75f, 0), 2);

    // An empty name falls back to a default, which is given to the field as its placeholder.
    const std::string name = user->playerName.empty() ? "Vontu0" : user->playerName;
    m_nameField = engine::TextFieldTTF::textFieldWithPlaceHolder(name, engine::Size(150, 33.32f),
                                                                 engine::TextHAlignment::Left, "Arial", 22);
    // Without the delegate the two onTextField methods below would not be called.
    m_nameField->setDelegate(this);
    placeLeft(header, m_nameField, engine::Vec2(-22.5f, 0), 3);

    ArtKit::place(header, ArtKit::image("honnor_titlebg"), engine::Vec2(0, -191.59f), 1);
    // Starts at "0"; creatList() writes the real counts after the whole list is built.
    m_claimedLabel = ArtKit::digits("0", "pet_lv_num", 17, 21, '/');
    if (m_claimedLabel) m_claimedLabel->setAnchorPoint(engine::Vec2(1, 0.5f));
    ArtKit::place(header, m_claimedLabel, engine::Vec2(30, -191.59f), 5);
    ArtKit::place(header, ArtKit::image("honnor_L"), engine::Vec2(37.5f, -191.59f), 5);
    m_totalLabel = ArtKit::digits("0", "pet_lv_num", 17, 21, '/');
    placeLeft(header, m_totalLabel, engine::Vec2(45, -191.59f), 5);

    placeLeft(header, text(std::to_string(user->weekDis2)), engine::Vec2(0, -49.98f), 2);
    placeLeft(header, text(std::to_string(user->weekDis)), engine::Vec2(0, -79.135f), 2);
    placeLeft(header, text(std::to_string(user->honorProgress(kRecordList))), engine::Vec2(0, -108.29f), 2);

    engine::Menu* menu = engine::Menu::create(
        ArtKit::button("honnor_user_change", this, menu_selector(HonnorRecordLayer::changeName)), nullptr);
    ArtKit::place(header, menu, engine::Vec2(157.5f, 0), 1);
    return header;
}

// The list number picks the prize picture, the title image and the claim callback; the rest of the
// row is the same for both lists. The target distance is read from the entry's md.
engine::Node* HonnorRecordLayer::buildRow(int list, int i) {
    const HonnorCfg cfg = ConfigManager::GetInstance()->getHonnorCfg(list, i);
    // The coin amount is not shown: every best-run prize is the same coin pile.
    engine::Sprite* prize =
        list == kRecordList ? ArtKit::frame(WXLogic::getBBSpName_2(cfg.awardValue)) : ArtKit::image("shop_biggb");
    engine::Layer* row = HonorRow::create(list, i, list == kRecordList ? "honnor_t_2" : "honnor_t_3", prize, this,
                                          list == kRecordList ? menu_selector(HonnorRecordLayer::getAward_2)
                                                              : menu_selector(HonnorRecordLayer::getAward_3));
    engine::LabelAtlas* target = ArtKit::digits(std::to_string(cfg.md), "num_m", 19, 24, '0');
    // Right-anchored, so the number ends at 382.5 whatever its length and stays clear of the unit
    // image at 397.5.
    if (target) target->setAnchorPoint(engine::Vec2(1, 0.5f));
    ArtKit::place(row, target, engine::Vec2(382.5f, 108.29f), 4);
    ArtKit::place(row, ArtKit::image("num_mi"), engine::Vec2(397.5f, 108.29f), 4);
    return row;
}

void HonnorRecordLayer::getAward_2(engine::Ref* button) {
    // The list number is fixed by the callback and the entry comes from the tag, so tag 2 here
    // means the second record honor.
    DataManager::GetInstance()->claimHonor(kRecordList, static_cast<engine::Node*>(button)->getTag());
    claimed();
}

void HonnorRecordLayer::getAward_3(engine::Ref* button) {
    DataManager::GetInstance()->claimHonor(kBestRunList, static_cast<engine::Node*>(button)->getTag());
    claimed();
}

void HonnorRecordLayer::claimed() {
    // Rebuilds only when a list is already up, which also refreshes the claimed state and the
    // counters.
    if (m_holder.part()) initCall();
}

// Empties the field as typing begins. Returning false lets the keyboard attach.
bool HonnorRecordLayer::onTextFieldAttachWithIME(engine::TextFieldTTF* sender) {
    sender->setString("");
    return false;
}

bool HonnorRecordLayer::onTextFieldInsertText(engine::TextFieldTTF* sender, const char* text, std::size_t length) {
    // The length is tested first, so text[0] is read only when there is a character. Empty input
    // and a leading line break leave the name unchanged.
    if (length == 0 || text[0] == '\n') return false;
    m_typedName.append(text, length);
    sender->setString(sender->getString().substr(0, 12));
    // Set before achiveName(), which takes no argument and so is not handed the name. This runs
    // for each accepted insertion, not once at the end of typing.
    UserInfo::GetInstance()->playerName = m_typedName;
    DataManager::GetInstance()->achiveName();
    return false;
}
