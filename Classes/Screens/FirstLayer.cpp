/*
 * Builds the hall and turns taps and page snaps into a hero choice or a scene change. init() lays
 * out the background, logo, icon bar, arrows and start button, then calls ViewLoadingImage(),
 * which adds the carousel and reveals the start button. The carousel reports back through two
 * callbacks: a tap runs gogo(), a snap runs refreshPage(), and both go through chooseHero() to set
 * the current hero. Page numbers count from 1 and become hero numbers through HeroOrder. The icons
 * and the start button do nothing while DataManager's needsServerData is set.
 */
#include "FirstLayer.h"

#include "AdvertManager.h"
#include "ArtKit.h"
#include "DataManager.h"
#include "HeroOrder.h"
#include "HttpServerManager.h"
#include "LoadingCommand.h"
#include "PbLayer.h"
#include "QKSoundManager.h"
#include "SceneManager.h"
#include "ScreenSize.h"
#include "SpAnim.h"
#include "UserInfo.h"
#include "Utility.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/String.h"
#include "engine/label/LabelAtlas.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"
#include "scrollViewLayer.h"

using ArtKit::place;
using engine::Vec2;

namespace {

// Page centres, the opening offset and the content width are all worked out from this one width.
constexpr float kPageWidth = 480;
constexpr float kCarouselHeight = 800 - 83.3f;
const char* const kConnecting = "正在连接服务器，获取信息";

// Shared by the start button and the shine that shan() lays on it, so the two stay aligned.
Vec2 startPoint() { return {halfW(), halfH() - 208.25f}; }

// The page of the current hero when the carousel lists it, else the first.
int startPage(int pages) {
    const int hero = UserInfo::GetInstance()->currentHero;
    for (int page = 1; page <= pages; ++page)
        if (HeroOrder::heroAt(page) == hero) return page;
    // Reached when the current hero is on none of the listed pages; the carousel still needs a
    // valid page to open on.
    return 1;
}

// The node is put at its start point at once and then moved for half a second, so it does not
// flash at its final place first.
void slideTo(engine::Node* node, const Vec2& from, const Vec2& to) {
    node->setPosition(from);
    node->runAction(engine::MoveTo::create(0.5f, to));
}

}  // namespace

FirstLayer* FirstLayer::create() { return engine::createObject<FirstLayer>(); }

// The carousel's pages in the heroes' order.
int FirstLayer::pageCount() { return HeroOrder::listed(); }

int FirstLayer::heroOfPage(int page) { return HeroOrder::heroAt(page); }

// Hero 2's lock is at index 0 and hero 7's at index 5. The range test keeps hero 1, which gets no
// lock, and hero 0 out of the array.
engine::Sprite* FirstLayer::lockOf(int hero) const { return hero >= 2 && hero <= 7 ? m_locks[hero - 2] : nullptr; }

bool FirstLayer::init() {
    if (!BaseLayer::init()) return false;
    setKeypadEnabled(true);

    place(this, ArtKit::image("First_bg"), {halfW(), halfH()}, 0);
    engine::Sprite* logo = ArtKit::frame("first_logo.png");
    addChild(logo, 1);
    slideTo(logo, {halfW(), float(SCREEN_HIGH) + 108.29f}, {halfW(), float(SCREEN_HIGH) - 108.29f});
    addBottomBar();
    addArrows();
    addStart();
    addStamina();
    // addStart() has to run before this line and before ViewLoadingImage(), as both use
    // m_startMenu. The button stays hidden until there is a carousel to read the page from.
    m_startMenu->setVisible(false);

    if (Singleton<HttpServerManager>::GetInstance()->advopen == 1) schedule(schedule_selector(FirstLayer::adv), 0.2f);
    // Posted while the hall is being built, so it lands on the scene being left: never seen.
    LoadingCommand::create()->postOB_ON(kConnecting);
    scheduleOnce(schedule_selector(FirstLayer::shan), 0.2f);
    ViewLoadingImage(false);
    return true;
}

engine::MenuItem* FirstLayer::icon(const char* frame, engine::SEL_MenuHandler handler) {
    // One frame serves both states, but as two sprites, since a node can have only one parent.
    engine::MenuItem* item = engine::MenuItemSprite::create(ArtKit::frame(frame), ArtKit::frame(frame), this, handler);
    SpAnim::setScaleParam(item);
    return item;
}

void FirstLayer::addBottomBar() {
    engine::Layer* bar = engine::Layer::create();
    addChild(bar, 10);
    // The icon menu is a child of the bar, so the icons slide up from below the screen with it.
    slideTo(bar, {0, -166.6f}, {0, 0});
    place(bar, ArtKit::frame("first_d.png"), {halfW(), 91.63f}, 1);

    // The order here is the left-to-right order on screen and the index in m_icons, so the table,
    // the loop's 5 and the array size must agree.
    const struct {
        const char* frame;
        engine::SEL_MenuHandler handler;
    } icons[] = {
        {"first_userinfo.png", menu_selector(FirstLayer::icon_1_c)},
        {"first_lvup.png", menu_selector(FirstLayer::icon_2_c)},
        {"first_pet.png", menu_selector(FirstLayer::icon_3_c)},
        {"first_honnor.png", menu_selector(FirstLayer::icon_4_c)},
        {"first_prop.png", menu_selector(FirstLayer::icon_5_c)},
    };
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(Vec2(0, 0));
    for (int i = 0; i < 5; ++i) {
        m_icons[i] = icon(icons[i].frame, icons[i].handler);
        // The third icon (i = 2) is centred; the others stand at -180, -90, 90 and 180 from the
        // middle.
        m_icons[i]->setPosition(Vec2(halfW() + 90.0f * float(i - 2), 66.64f));
        menu->addChild(m_icons[i]);
    }
    bar->addChild(menu, 2);
}

void FirstLayer::addArrows() {
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(Vec2(0, 0));
    const struct {
        const char* key;
        float dx;
        engine::SEL_MenuHandler handler;
    } arrows[] = {
        {"pet_hecheng_left", -165, menu_selector(FirstLayer::goToLeft)},
        {"pet_hecheng_right", 165, menu_selector(FirstLayer::goToRight)},
    };
    for (const auto& arrow : arrows) {
        const Vec2 at(halfW() + arrow.dx, halfH() - 133.28f);
        engine::Sprite* ring = ArtKit::image("first_q");
        ring->setScale(1.5f);
        // Depth 119 keeps the ring just behind its arrow, whose menu is added at 120.
        place(this, ring, at, 119);
        engine::MenuItem* item =
            engine::MenuItemSprite::create(ArtKit::image(arrow.key), ArtKit::image(arrow.key), this, arrow.handler);
        item->setScale(1.5f);
        item->setPosition(at);
        menu->addChild(item);
    }
    addChild(menu, 120);
}

void FirstLayer::addStart() {
    engine::MenuItem* start = engine::MenuItemSprite::create(
        ArtKit::image("First_btn_start_1"), ArtKit::image("First_btn_start_2"), this, menu_selector(FirstLayer::gogo));
    start->setPosition(startPoint());
    m_startMenu = engine::Menu::create();
    m_startMenu->setPosition(Vec2(0, 0));
    m_startMenu->addChild(start);
    addChild(m_startMenu, 110);
}

// Never shown, but reading the stamina runs its regeneration, which saves when it changes.
void FirstLayer::addStamina() {
    // getTili() is evaluated as an argument, before the null check, so the regeneration runs even
    // when no label is made.
    m_tili = ArtKit::digits(Utility::intToString(UserInfo::GetInstance()->getTili()), "first_tili_num", 36, 44, '0');
    if (!m_tili) return;
    m_tili->setAnchorPoint(Vec2(0, 0.5f));
    m_tili->setScale(0.7f);
    m_tili->setVisible(false);
    place(this, m_tili, {halfW() - 82.5f, halfH() - 208.25f}, 112);
}

// Lays the pages side by side in one content layer, then hands that to the scroll view, opened on
// the current hero's page. The locks are set from ownership at this moment, so a hero gained later
// shows as unlocked when the hall is next built.
void FirstLayer::ViewLoadingImage(bool) {
    const int pages = pageCount();
    engine::Layer* content = engine::Layer::create();
    for (int page = 1; page <= pages; ++page) {
        const int hero = HeroOrder::heroAt(page);
        engine::Layer* layer = engine::Layer::create();
        engine::Sprite* portrait = ArtKit::frame("av_" + std::to_string(hero) + "_1.png");
        place(layer, portrait, {0, 41.65f}, 1);
        // The portrait starts midway at 41.65 and then swings between 66.64 and 16.66, one second
        // each way. The lock is a sibling, so it stays still.
        portrait->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::MoveTo::create(1, Vec2(0, 66.64f)), engine::MoveTo::create(1, Vec2(0, 16.66f))})));
        if (hero >= 2) {
            // The index relies on listed heroes being 7 at most: hero 7 takes the last slot, 5.
            m_locks[hero - 2] = ArtKit::image("pet_chuzhan_locked");
            m_locks[hero - 2]->setVisible(!HeroOrder::owned(hero));
            place(layer, m_locks[hero - 2], {0, 41.65f}, 2);
        }
        layer->setTag(hero);
        // Centres the layer in its page: page 1 at 240, page 2 at 720.
        place(content, layer, {kPageWidth * (float(page) - 0.5f), halfH()}, 1);
    }

    const int first = startPage(pages);
    m_carousel = scrollViewLayer::create();
    // The last offset shifts the content left to the opening page: page 1 gives 0, page 3 gives
    // 480 * (1 - 3) = -960.
    m_carousel->build(content, engine::Size(kPageWidth * float(pages), kCarouselHeight),
                      engine::Size(kPageWidth, kCarouselHeight), Vec2(0, 8.33f), Vec2(kPageWidth * float(1 - first), 0),
                      engine::ScrollViewDirection::Horizontal);
    m_carousel->setPageMax(pages);
    // Must match the page that the offset above brings into view, since gogo() starts from
    // getNowPage().
    m_carousel->setPageNow(first);
    m_carousel->setCallback(this, callfuncO_selector(FirstLayer::gogo));
    m_carousel->setCallback_refreshPage(this, callfuncO_selector(FirstLayer::refreshPage));
    addChild(m_carousel, 10);
    slideTo(m_carousel, {kPageWidth, 0}, {0, 0});
    m_startMenu->setVisible(true);
}

void FirstLayer::openFromIcon(SceneID id) {
    // While server data is still needed the tap is dropped, without even the button sound.
    if (DataManager::GetInstance()->needsServerData) return;
    QKSoundManager::sharedManager()->playUiButton();
    Singleton<SceneManager>::GetInstance()->goToScene(id);
}

void FirstLayer::icon_1_c(engine::Ref*) { openFromIcon(kSceneChar); }
void FirstLayer::icon_2_c(engine::Ref*) { openFromIcon(kSceneUserinfo); }
void FirstLayer::icon_3_c(engine::Ref*) { openFromIcon(kScenePet); }
void FirstLayer::icon_4_c(engine::Ref*) { openFromIcon(kSceneHonnor); }
void FirstLayer::icon_5_c(engine::Ref*) { openFromIcon(kSceneShop); }

void FirstLayer::goToLeft(engine::Ref*) {
    // Null until ViewLoadingImage() has made the carousel.
    if (m_carousel) m_carousel->goToLeft();
}

void FirstLayer::goToRight(engine::Ref*) {
    if (m_carousel) m_carousel->goToRight();
}

// Ownership is tested before anything is written, so a locked hero leaves the current hero and the
// line-up as they were. refreshPage() ignores the result; gogo() uses it to pick the next scene.
bool FirstLayer::chooseHero(int hero) {
    if (!HeroOrder::owned(hero)) return false;
    UserInfo* user = UserInfo::GetInstance();
    user->currentHero = hero;
    user->chuzhanListPX(hero);
    return true;
}

void FirstLayer::gogo(engine::Ref*) {
    if (!m_carousel || DataManager::GetInstance()->needsServerData) return;
    // Read from the carousel and not from currentHero, because the arrows turn the page without
    // changing the hero.
    const int hero = heroOfPage(m_carousel->getNowPage());
    if (hero == 0) return;
    SceneManager* scenes = Singleton<SceneManager>::GetInstance();
    scenes->goToScene(chooseHero(hero) ? kSceneReadybattle : kSceneChar);
}

void FirstLayer::refreshPage(engine::Ref* pageText) {
    // Any other object casts to null and is ignored. The text "3" means page 3, whose hero becomes
    // current if owned.
    auto* text = dynamic_cast<engine::String*>(pageText);
    if (text) chooseHero(heroOfPage(text->intValue()));
}

void FirstLayer::shan(float) {
    PbLayer::createBtnSS(this, startPoint());
    LoadingCommand::create()->postOB_OFF();
}

void FirstLayer::adv(float) {
    // Returning with the timer still running is what makes the retry. After login the timer is
    // removed, so the check runs once for this layer.
    if (!Singleton<HttpServerManager>::GetInstance()->isLogin()) return;
    unschedule(schedule_selector(FirstLayer::adv));
    AdvertManager::GetInstance()->checkAdvert();
}
