/*
 * Shows the outcome of a run: three figures, the deployed pets with their experience bars, and two
 * buttons that lead on to other scenes. The figures come from battle_data, where recordR leaves
 * them, so the run has to be booked before this layer is built. init puts everything in place,
 * then two timers take over: one adds a further element after 0.1 s, the other fills the bars and
 * stops itself. addPets collects the bars in m_bars, the list that fillBars works through.
 */
#include "CheckScene.h"

#include "ArtKit.h"
#include "ConfigManager.h"
#include "PbLayer.h"
#include "SceneManager.h"
#include "ScreenSize.h"
#include "SpAnim.h"
#include "UserInfo.h"
#include "Utility.h"
#include "WXLogic.h"
#include "battle_data.h"
#include "engine/label/LabelAtlas.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"
#include "engine/widgets/ProgressTimer.h"
#include "scrollViewLayer.h"

using ArtKit::place;

namespace {

constexpr float kCellWidth = 172;
constexpr float kBarFillSeconds = 0.5f;

// Shared by the lvup button and updateView, so what the latter adds stays on the button if the
// point is moved.
engine::Vec2 lvupPoint() { return {halfW() + 93.75f, halfH() - 299.88f}; }

// A figure that ends at its x; its width (0 without the strip).
float addFigure(engine::Node* parent, int value, const engine::Vec2& at) {
    engine::LabelAtlas* label = ArtKit::digits(Utility::intToString(value), "num_m", 19, 24, '0');
    if (!label) return 0;
    // The anchor at the right edge makes longer numbers grow to the left, which keeps the figures
    // lined up in a column.
    label->setAnchorPoint(engine::Vec2(1, 0.5f));
    place(parent, label, at, 3);
    return label->getContentSize().width;
}

}  // namespace

bool CheckLayer::init() {
    if (!BaseLayer::init()) return false;
    // createBg is not handed a layer, so the base layer is set before it is called.
    PbLayer::setBaseLayer(this);
    PbLayer::createBg(kSceneCheck);
    place(this, ArtKit::image("char_bg"), {halfW(), halfH() - 62.475f}, 1);
    place(this, ArtKit::image("check_bg"), {halfW(), halfH() - 62.475f}, 2);
    addFigures();
    addPets();

    engine::MenuItem* lvup = ArtKit::button("check_btn_lvup", this, menu_selector(CheckLayer::goToLvup));
    lvup->setPosition(lvupPoint());
    engine::MenuItem* goon = ArtKit::button("check_btn_goon", this, menu_selector(CheckLayer::goToGoon));
    goon->setPosition(engine::Vec2(halfW() - 93.75f, halfH() - 299.88f));
    engine::Menu* menu = engine::Menu::create();
    // With the menu at the origin, the items' positions count from the layer's own corner, like
    // those of the pictures.
    menu->setPosition(engine::Vec2(0, 0));
    menu->addChild(lvup);
    menu->addChild(goon);
    addChild(menu, 3);

    scheduleOnce(schedule_selector(CheckLayer::updateView), 0.1f);
    return true;
}

void CheckLayer::addFigures() {
    const battle_data* data = battle_data::getInstance();
    const float right = halfW() + 157.5f;
    addFigure(this, data->resultReachedDistance, {right, halfH() + 158.27f});
    addFigure(this, data->resultRunDistance, {right, halfH() + 83.3f});
    // The width is kept because the coin icon goes left of the number. 1234 takes 4 x 19 = 76, so
    // the icon lies 76 + 11.25 left of the right edge; without the digit strip only the 11.25
    // remains.
    const float coinWidth = addFigure(this, data->resultCoins, {right, halfH() + 16.66f});
    place(this, ArtKit::image("check_mi"), {halfW() + 172.5f, halfH() + 158.27f}, 3);
    place(this, ArtKit::image("check_mi"), {halfW() + 172.5f, halfH() + 83.3f}, 3);
    place(this, ArtKit::image("pet_cell_gb"), {right - coinWidth - 11.25f, halfH() + 16.66f}, 3);

    engine::Layer* mapStart = engine::Layer::create();
    mapStart->setPosition(engine::Vec2(0, halfH() - 95.795f));
    SpAnim::spYIWANMI(mapStart, ConfigManager::GetInstance()->getMapValue(UserInfo::GetInstance()->recodeLevel));
    addChild(mapStart, 4);
}

void CheckLayer::addPets() {
    const std::map<int32_t, BaobaoInfo*> pets = UserInfo::GetInstance()->getChuzhanBB();
    // Without deployed pets there is no strip, no scroll view and no fill timer.
    if (pets.empty()) return;
    engine::Node* strip = engine::Node::create();
    strip->setAnchorPoint(engine::Vec2(0, 0));
    float x = 0;
    // The map is sorted by slot, so the cells run from left to right in slot order, at x 0, 172,
    // 344 and so on.
    for (const auto& [slot, pet] : pets) {
        const BaobaoCfg cfg = ConfigManager::getBaobaoCfg(pet->type, pet->exp);
        engine::Node* cell = engine::Node::create();
        place(strip, cell, {x, 0}, 1);
        x += kCellWidth;
        place(cell, ArtKit::image("pet_cell_t_1"), {41.25f, 66.64f}, 4);
        engine::Sprite* picture = ArtKit::frame(WXLogic::getBBSpName_1(pet->type));
        picture->setScale(0.5f);
        place(cell, picture, {41.25f, 66.64f}, 4);
        place(cell, ArtKit::image("pet_lv"), {108.75f, 41.65f}, 4);
        // The strip begins at '/', the character just before '0', so the digit 0 is its second
        // cell. A missing strip only costs the pet its level number.
        if (engine::LabelAtlas* level = ArtKit::digits(Utility::intToString(cfg.level), "pet_lv_num", 17, 21, '/')) {
            level->setAnchorPoint(engine::Vec2(0, 0.5f));
            place(cell, level, {123.75f, 41.65f}, 4);
        }
        place(cell, ArtKit::image("check_pet_exp_bg"), {131.25f, 83.3f}, 4);
        if (engine::ProgressTimer* bar = engine::ProgressTimer::create(ArtKit::image("check_pet_exp_progress"))) {
            bar->setType(engine::ProgressTimer::Type::Bar);
            bar->setMidpoint(engine::Vec2(0, 0.5f));
            bar->setBarChangeRate(engine::Vec2(1, 0));
            bar->setPercentage(0);
            place(cell, bar, {131.25f, 83.3f}, 5);
            // The bar starts at 0 and its final percentage is stored beside it, for fillBars to
            // scale.
            m_bars.push_back({bar, static_cast<float>(cfg.percent)});
        }
    }
    scrollViewLayer* view = scrollViewLayer::create();
    // The content is as wide as the cells together, 516 for three pets, while the visible window
    // is the screen's width less 120, starting at x 60.
    view->build(strip, engine::Size(kCellWidth * static_cast<float>(pets.size()), 300),
                engine::Size(static_cast<float>(SCREEN_WIDTH - 120), 300), engine::Vec2(60, 141.61f),
                engine::Vec2(0, 0), engine::ScrollViewDirection::Horizontal);
    view->setPageMax(1);
    view->setXPJ(false);
    view->setAnchorPoint(engine::Vec2(0, 0));
    addChild(view, 2);
    // The timer starts only when there is a bar to fill.
    if (!m_bars.empty()) schedule(schedule_selector(CheckLayer::fillBars));
}

void CheckLayer::fillBars(float dt) {
    m_fillTime += dt;
    // The share of the fill time that has passed, capped at 1 so that a late frame can't
    // overshoot. After 0.25 s it is 0.5, and a bar meant for 80 percent stands at 40.
    const float done = m_fillTime >= kBarFillSeconds ? 1.0f : m_fillTime / kBarFillSeconds;
    for (const Bar& bar : m_bars) bar.bar->setPercentage(bar.percent * done);
    // Comes after the loop, so the bars have already been set to their exact final values when the
    // timer stops.
    if (done >= 1.0f) unschedule(schedule_selector(CheckLayer::fillBars));
}

void CheckLayer::goToLvup(engine::Ref*) { SceneManager::GetInstance()->goToScene(kSceneUserinfo); }

void CheckLayer::goToGoon(engine::Ref*) { SceneManager::GetInstance()->goToScene(kSceneReadybattle); }

// Runs once, 0.1 s after init, when the lvup button is already in place at the same point.
void CheckLayer::updateView(float) { PbLayer::createBtnS(this, lvupPoint()); }
