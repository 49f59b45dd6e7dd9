/*
 * Shows the fusion pages side by side and turns five owned pets into one for gems. recipe is the
 * one source of a page's ingredients, result, level and price; the pictures, the tests and the
 * fusion itself all read it. The way to a fusion runs from goToHecheng through the prompt to fuse,
 * then through the gem purchase to completeFusion, and the pets are looked up afresh at each of
 * these stages because they can change in between. m_offerPage carries the page from the prompt to
 * its OK. The ingredient popup is separate and only borrows the hub's touch switch.
 */
#include "PetHechengLayer.h"

#include <algorithm>

#include "ArtKit.h"
#include "BaseLayer.h"
#include "BaseScene.h"
#include "ConfigManager.h"
#include "CounterRefresh.h"
#include "DataManager.h"
#include "GemSpend.h"
#include "HttpServerManager.h"
#include "QKSoundManager.h"
#include "SceneManager.h"
#include "ScreenAlerts.h"
#include "ScreenSize.h"
#include "SpAnim.h"
#include "UserInfo.h"
#include "Utility.h"
#include "WXLogic.h"
#include "engine/label/LabelTTF.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"
#include "scrollViewLayer.h"

using ArtKit::place;
using engine::Vec2;

namespace {

// The five places of a page's ingredients, the level tags under them, the result and its plate.
const Vec2 kIngredientAt[5] = {{0, 199.92f}, {146.25f, 91.63f}, {90, -74.97f}, {-90, -74.97f}, {-146.25f, 91.63f}};
// Each tag lies 33.32 below its ingredient in the table above, so the two tables have to be moved
// together.
const Vec2 kLevelTagAt[5] = {{0, 166.6f}, {146.25f, 58.31f}, {90, -108.29f}, {-90, -108.29f}, {-146.25f, 58.31f}};
const Vec2 kResultAt(0, 66.64f);
const Vec2 kPlateAt(0, -8.33f);
const Vec2 kFuseButtonAt(0, -208.25f);
constexpr int kPopupZ = 40;

// The pet hub's screen layer while it is the running scene.
BaseLayer* runningHub() {
    // On any other scene the result is null, and setScreenTouch then does nothing.
    if (SceneManager::getCurrentSceneId() != kScenePet) return nullptr;
    auto* scene = dynamic_cast<BaseScene*>(SceneManager::getCurrentScene());
    return scene ? dynamic_cast<BaseLayer*>(scene->getBaseLayer()) : nullptr;
}

void setScreenTouch(bool on) {
    if (BaseLayer* hub = runningHub()) hub->ssssetTouch(on);
}

engine::Menu* menuAt(engine::Node* parent, int z) {
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(Vec2(0, 0));
    parent->addChild(menu, z);
    return menu;
}

}  // namespace

PetHechengLayer::Recipe PetHechengLayer::recipe(int page) {
    Recipe r{};
    // A page out of range gets the nearest page's recipe, so callers that must refuse one test the
    // range themselves, as fuse does.
    page = std::clamp(page, 1, kPages);
    // An ordinary page 3 takes 301 to 305 and yields 306. The boss page takes 106, 206, 306, 406
    // and 506, the number pattern of the ordinary pages' results.
    for (int n = 1; n <= 5; ++n) r.ingredients[n - 1] = page == kBossPage ? n * 100 + 6 : page * 100 + n;
    r.result = page == kBossPage ? 1001 : page * 100 + 6;
    // 25, 50 and 75 for pages 1 to 3, then 100 from page 4 on.
    r.level = std::min(25 * page, 100);
    r.price = page == kBossPage ? 200 : 100;
    return r;
}

std::array<int, 5> PetHechengLayer::ingredientKeys(int page) {
    const Recipe r = recipe(page);
    std::array<int, 5> keys{};
    // Searches at the recipe's level, which is below 100 on the first pages. The keys keep the
    // ingredients' order, and a negative one marks an ingredient the player lacks. The five types
    // of a recipe differ, so one pet is not asked for twice.
    for (int i = 0; i < 5; ++i) keys[i] = UserInfo::GetInstance()->BB_getLv100Id(r.ingredients[i], r.level);
    return keys;
}

bool PetHechengLayer::complete(const std::array<int, 5>& keys) {
    // Only a negative key means missing; 0 is a valid pet key.
    return std::none_of(keys.begin(), keys.end(), [](int key) { return key < 0; });
}

PetHechengLayer* PetHechengLayer::create() { return engine::createObject<PetHechengLayer>(); }

bool PetHechengLayer::init() {
    if (!TabPage::init()) return false;
    // The arrows belong to the tab and not to the page view, so they outlive each rebuild in
    // initCall, and their z of 40 keeps them above the view's 15.
    engine::Menu* arrows = menuAt(this, 40);
    engine::MenuItemSprite* left = ArtKit::button("pet_hecheng_left", this, menu_selector(PetHechengLayer::goToLeft));
    left->setPosition(Vec2(halfW() - 96, halfH() - 83.3f));
    arrows->addChild(left);
    engine::MenuItemSprite* right =
        ArtKit::button("pet_hecheng_right", this, menu_selector(PetHechengLayer::goToRight));
    right->setPosition(Vec2(halfW() + 96, halfH() - 83.3f));
    arrows->addChild(right);
    return true;
}

void PetHechengLayer::initCall() {
    if (m_pageView) removeChild(m_pageView, true);
    m_pageView = nullptr;
    createMainLayer();
}

engine::Node* PetHechengLayer::buildPage(int page) {
    const Recipe r = recipe(page);
    const std::array<int, 5> keys = ingredientKeys(page);
    engine::Layer* layer = engine::Layer::create();
    place(layer, ArtKit::image("pet_hecheng_bg"), Vec2(0, 0), 1);

    engine::Menu* pets = menuAt(layer, 2);
    const std::string levelTag = "pet_hecheng_lv" + std::to_string(r.level);
    for (int i = 0; i < 5; ++i) {
        const std::string picture = WXLogic::getBBSpName_1(r.ingredients[i]);
        // The normal and the pressed state each need a sprite of their own, hence the same frame
        // twice.
        engine::MenuItemSprite* pet = engine::MenuItemSprite::create(
            ArtKit::frame(picture), ArtKit::frame(picture), this, menu_selector(PetHechengLayer::createXqLayer));
        // The tag holds the pet type, which createXqLayer reads back to fill its popup.
        pet->setTag(r.ingredients[i]);
        pet->setAnchorPoint(Vec2(0.5f, 0.5f));
        pet->setScale(0.5f);
        pet->setPosition(kIngredientAt[i]);
        pets->addChild(pet);
        engine::Sprite* cover = ArtKit::image("pet_hecheng_zz");
        // Visible only over an ingredient the player lacks. It is a plain sprite, so the pet
        // button under it still opens the popup.
        cover->setVisible(keys[i] < 0);
        place(layer, cover, kIngredientAt[i], 3);
        place(layer, ArtKit::image(levelTag), kLevelTagAt[i], 4);
    }

    place(layer, ArtKit::frame(WXLogic::getBBSpName_1(r.result)), kResultAt, 2);
    place(layer, ArtKit::image("pet_hecheng_boss_dt"), kPlateAt, 3);
    const BaobaoCfg cfg = ConfigManager::getBaobaoCfg(r.result, 1);
    place(layer,
          engine::LabelTTF::create(
              "攻击: " + Utility::intToString(cfg.atk) + " 成长: " + Utility::intToString(cfg.growth), "Arial", 20),
          kPlateAt, 4);

    // With an ingredient missing, a plain picture stands in the button's place and takes no press.
    if (complete(keys)) {
        engine::MenuItemSprite* fuse =
            ArtKit::button("pet_hecheng_btn_1", this, menu_selector(PetHechengLayer::goToHecheng));
        fuse->setPosition(kFuseButtonAt);
        menuAt(layer, 5)->addChild(fuse);
    } else {
        place(layer, ArtKit::image("pet_hecheng_btn_2"), kFuseButtonAt, 5);
    }
    return layer;
}

void PetHechengLayer::createMainLayer() {
    const float width = static_cast<float>(SCREEN_WIDTH), height = static_cast<float>(SCREEN_HIGH) - 41.65f;
    engine::Layer* content = engine::Layer::create();
    for (int page = 1; page <= kPages; ++page) {
        engine::Node* layer = buildPage(page);
        // Each page is laid out around its own middle, so page 1 sits at half a screen width and
        // page 2 at one and a half.
        layer->setPosition(Vec2(width * (static_cast<float>(page) - 0.5f), halfH() - 95.795f));
        content->addChild(layer, 1, page);
    }
    m_pageView = scrollViewLayer::create();
    m_pageView->build(content, engine::Size(width * kPages, height), engine::Size(width, height), Vec2(0, 0),
                      Vec2(0, 0), engine::ScrollViewDirection::Horizontal);
    m_pageView->setPageMax(kPages);
    // A rebuild therefore lands on page 1, also after a fusion on a later page.
    m_pageView->setPageNow(1);
    addChild(m_pageView, 15);
}

void PetHechengLayer::goToLeft(engine::Ref*) {
    if (m_pageView) m_pageView->goToLeft();
}

void PetHechengLayer::goToRight(engine::Ref*) {
    if (m_pageView) m_pageView->goToRight();
}

void PetHechengLayer::goToHecheng(engine::Ref*) {
    QKSoundManager::sharedManager()->playUiButton();
    if (!m_pageView) return;
    // The pages' buttons share this callback, so the page comes from the view and not from the
    // sender.
    const int page = m_pageView->getNowPage();
    // The button was made when the page was built; the pets may have gone since.
    if (!complete(ingredientKeys(page))) return;
    const bool boss = page == kBossPage;
    // The prices 200 and 100 are written into these texts, while the charge comes from recipe:
    // change both together.
    AlertLayer* box = ScreenAlerts::post(
        boss ? "合成需要200钻石，是否继续?" : "合成需要100钻石，是否继续?", this,
        boss ? menu_selector(PetHechengLayer::hechengBoss_1) : menu_selector(PetHechengLayer::hechengWang_1), true);
    // Remembered only when the box is really shown, as only its OK reads the page.
    if (box) m_offerPage = page;
}

void PetHechengLayer::hechengWang_1(engine::Ref*) { fuse(m_offerPage); }

void PetHechengLayer::hechengBoss_1(engine::Ref*) { fuse(m_offerPage); }

void PetHechengLayer::fuse(int page) {
    // Cleared first, so a second OK arrives with page 0 and ends at the range test below.
    m_offerPage = 0;
    if (page < 1 || page > kPages) return;
    if (!Singleton<HttpServerManager>::GetInstance()->getNetWorkIsOk()) {
        ScreenAlerts::postText("not_net");
        return;
    }
    const int price = recipe(page).price;
    if (!GemSpend::afford(price)) return;
    // A pet sold or fused away since the box opened: nothing is spent.
    if (!complete(ingredientKeys(page))) return;
    // The layer lives until the purchase ends, so gems taken always buy the pet.
    engine::RefPtr<PetHechengLayer> self(this);
    // The page goes along by value because m_offerPage is already 0 by now.
    GemSpend::start(nullptr, price, GemSpend::Timeout::Silent, [self, page] { self->completeFusion(page); });
}

void PetHechengLayer::completeFusion(int page) {
    if (BaseLayer* hub = runningHub()) refreshCounters(hub);
    const std::array<int, 5> keys = ingredientKeys(page);
    if (!complete(keys)) return;
    UserInfo* user = UserInfo::GetInstance();
    // All slots are freed before any pet is removed: finding a pet's hero needs the pet still in
    // the record.
    for (int key : keys) user->BB_SafeCleanChuzhan(key, 0);  // the pet names its own hero
    for (int key : keys) user->BB_subBaobao(key);
    // Only after the removals, as the keys found above are not used past this point.
    user->BB_sort();
    // Only an ordinary page is passed on to setUpLevelS_2; the boss page skips it.
    const bool king = page != kBossPage;
    if (king) user->setUpLevelS_2(page);
    // The pet list's save then holds the freed slots and the gems spent too.
    DataManager::GetInstance()->storeUserInfo();
    user->BB_addBaobao(recipe(page).result);
    // The exchange is complete here, so a tab that has left the stage skips just the message and
    // the redraw.
    if (!isRunning()) return;
    ScreenAlerts::post("合成成功", nullptr, nullptr, true);
    // Built again so that the covers and the fuse buttons match the pets that are left.
    if (m_pageView) initCall();
}

void PetHechengLayer::createXqLayer(engine::Ref* sender) {
    auto* pet = dynamic_cast<engine::Node*>(sender);
    // Tested before the screen's touch goes off, so a refused tap leaves nothing to undo and a
    // second popup cannot cover the first.
    if (m_detailPopup || !pet) return;
    setScreenTouch(false);
    const int id = pet->getTag();
    engine::Layer* popup = engine::Layer::create();
    popup->setAnchorPoint(Vec2(0.5f, 0.5f));
    popup->setPosition(Vec2(halfW(), halfH()));
    addChild(popup, kPopupZ);
    SpAnim::FlyToRight(popup, 0);
    m_detailPopup = popup;

    place(popup, ArtKit::image("pet_hecheng_debg"), Vec2(0, 0), 1);
    engine::MenuItemSprite* close = ArtKit::button("btn_close", this, menu_selector(PetHechengLayer::cleanXqLayer));
    close->setPosition(Vec2(112.5f, 149.94f));
    menuAt(popup, 5)->addChild(close);
    engine::Sprite* name = ArtKit::frame("petName_" + std::to_string(id) + ".png");
    name->setAnchorPoint(Vec2(0.5f, 0.5f));
    place(popup, name, Vec2(0, 141.61f), 1);
    place(popup, ArtKit::frame(WXLogic::getBBSpName_1(id)), Vec2(0, 8.33f), 1);
}

void PetHechengLayer::cleanXqLayer(engine::Ref*) {
    // Touch is given back only for a popup that took it; a repeated call changes nothing.
    if (!m_detailPopup) return;
    setScreenTouch(true);
    removeChild(m_detailPopup, true);
    m_detailPopup = nullptr;
}
