/*
 * Builds interface parts for the screens: the page frame with its title, counters and buttons, the
 * shiny button effects, and the scrolling line-up strips. createBg() works on the layer
 * m_BaseLayer points at, so that must be set beforehand, and it leaves the labels and the menu in
 * that layer's fields. Both strip makers describe their strip in a StripLayout and go through
 * buildStrip(), which refills the static highlight table; chuzhanListSelected() therefore acts on
 * the strip built last.
 */
#include "PbLayer.h"

#include "ArtKit.h"
#include "BaseLayer.h"
#include "HeroOrder.h"
#include "QKSprite.h"
#include "ScreenSize.h"
#include "SpAnim.h"
#include "UserInfo.h"
#include "Utility.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Dictionary.h"
#include "engine/label/LabelAtlas.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"
#include "scrollViewLayer.h"

using namespace engine;

// A plain pointer with no reference taken here: it must be null, which makes createBg() do
// nothing, or point at a live layer.
BaseLayer* PbLayer::m_BaseLayer = nullptr;
// Maps a place, written as text from "1" up, to the highlight sprite of that cell.
Dictionary* PbLayer::m_chuzhanListSelected = nullptr;

namespace {

const char* titleKey(SceneID id) {
    switch (id) {
        case kSceneShop: return "shop_title";
        case kSceneUserinfo: return "userinfo_title";
        case kSceneChar: return "char_title";
        case kSceneCheck: return "check_title";
        case kSceneHonnor: return "honnor_title";
        default: return "pet_title";
    }
}

// Anchored at the middle of its left edge, so the number grows to the right as digits are added.
LabelAtlas* counter(int value) {
    LabelAtlas* label = ArtKit::digits(Utility::intToString(value), "num_yellow2", 12, 19, '0');
    if (label) label->setAnchorPoint(Vec2(0, 0.5f));
    return label;
}

// The two stars sit at opposite corners: a dx of 67.5 puts them at (-67.5, 20.825) and (67.5,
// -20.825).
void addShinyStars(Node* layer, float dx) {
    for (const Vec2& at : {Vec2(-dx, 20.825f), Vec2(dx, -20.825f)}) {
        Sprite* star = ArtKit::frame("btn_s_star.png");
        ArtKit::place(layer, star, at, 2);
        SpAnim::spBtnPopForver(star);
    }
}

Node* shinyLayer(Node* parent, const Vec2& point) {
    Layer* layer = Layer::create();
    parent->addChild(layer, 110);
    layer->setPosition(point);
    return layer;
}

// The sprite is returned already running, which lets createBtnSS() hide it afterwards.
QKSprite* shinyAnimation(Node* layer, const char* name, int frames) {
    QKSprite* sprite = ArtKit::animated(1, name, name, frames, 0.1f);
    sprite->runAnimationByName(name, false, false, true, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr);
    layer->addChild(sprite, 1);
    return sprite;
}

}  // namespace

// What differs between the strips: the number of cells, whether a panel is drawn behind, the
// scroll view's size and position, and the container's place in the parent.
struct PbLayer::StripLayout {
    int cells;
    bool background;
    Size view;
    Vec2 viewPosition;
    Vec2 place;
};

void PbLayer::createBg(SceneID id) {
    BaseLayer* layer = m_BaseLayer;
    if (!layer) return;
    const float H = static_cast<float>(SCREEN_HIGH);

    Sprite* background = ArtKit::image("pet_bg");
    background->setPosition(halfW(), halfH());
    layer->addChild(background, 0);

    MenuItemSprite* home = ArtKit::button("goHome", layer, menu_selector(BaseLayer::goHomeCallback));
    home->setPosition(37.5f, H - 41.65f);

    Layer* titleBar = Layer::create();
    // Starts 66.64 above the top edge; the MoveTo below slides it down to 41.65 under that edge in
    // 0.3 s.
    titleBar->setPosition(halfW(), H + 66.64f);
    layer->addChild(titleBar, 1);
    Sprite* strip = ArtKit::image("pet_ttbg");
    strip->setPosition(0, -16.66f);
    titleBar->addChild(strip, 1);
    Sprite* title = ArtKit::image("pet_title");
    title->setPosition(0, 0);
    titleBar->addChild(title, 2);
    titleBar->runAction(MoveTo::create(0.3f, Vec2(halfW(), H - 41.65f)));
    // The sprite was made with the pet title and is reloaded here with the scene's own; a failed
    // load puts the pet title back.
    if (!title->initWithFile(ArtKit::file(titleKey(id)))) title->initWithFile(ArtKit::file("pet_title"));

    UserInfo* user = UserInfo::GetInstance();
    layer->coinLabel = counter(user->getMyCoin());
    layer->goldLabel = counter(user->gems);
    const float counterY = halfH() + 291.55f;
    // Either label may be null when its digits could not be made, and the page is then built
    // without it.
    if (layer->coinLabel) {
        layer->coinLabel->setPosition(halfW() - 146.25f, counterY);
        layer->addChild(layer->coinLabel, 1);
    }
    if (layer->goldLabel) {
        layer->goldLabel->setPosition(halfW() + 52.5f, counterY);
        layer->addChild(layer->goldLabel, 1);
    }

    MenuItemSprite* addCoin = ArtKit::button("pet_btn_jia", layer, menu_selector(BaseLayer::addCoinCallback));
    MenuItemSprite* addGold = ArtKit::button("pet_btn_jia", layer, menu_selector(BaseLayer::addGoldCallback));
    for (MenuItemSprite* plus : {addCoin, addGold}) SpAnim::popType1(plus);
    addCoin->setPosition(halfW() - 33.75f, counterY);
    addGold->setPosition(halfW() + 165, counterY);

    layer->topMenu = Menu::createWithItems({home, addCoin, addGold});
    layer->topMenu->setPosition(0, 0);
    layer->addChild(layer->topMenu, 1);
}

void PbLayer::createBtnS(Node* parent, const Vec2& point) {
    Node* layer = shinyLayer(parent, point);
    shinyAnimation(layer, "btn_s", 5);
    addShinyStars(layer, 67.5f);
}

void PbLayer::createBtnSS(Node* parent, const Vec2& point) {
    Node* layer = shinyLayer(parent, point);
    shinyAnimation(layer, "saoguang", 36)->setVisible(false);
    addShinyStars(layer, 90);
}

// Has 5 or 7 cells, as HeroOrder::listed() says. The raised form sits 62.475 higher: 191.59 above
// the middle instead of 129.115.
scrollViewLayer* PbLayer::createChuzhanList(Node* parent, bool raised, Ref* target, SEL_CallFuncO selector) {
    return buildStrip(parent,
                      {HeroOrder::listed(), true, Size(static_cast<float>(SCREEN_WIDTH) - 142.5f, 112),
                       Vec2(-150, -44.149f), Vec2(halfW(), halfH() + (raised ? 191.59f : 129.115f))},
                      target, selector);
}

// Has seven cells whatever is owned, no panel, and a view narrower than the other strip's. The
// strip is not returned, so callers reach its highlights through chuzhanListSelected().
void PbLayer::createChuzhanList_fuhuo(Node* parent, const Vec2& point, Ref* target, SEL_CallFuncO selector) {
    buildStrip(parent, {7, false, Size(static_cast<float>(SCREEN_WIDTH) - 225, 112), Vec2(-150, -49.98f), point},
               target, selector);
}

scrollViewLayer* PbLayer::buildStrip(Node* parent, const StripLayout& layout, Ref* target, SEL_CallFuncO selector) {
    // The previous strip's table is dropped here, so its highlights can no longer be switched even
    // if that strip is still on screen.
    if (m_chuzhanListSelected) {
        m_chuzhanListSelected->removeAllObjects();
        m_chuzhanListSelected->release();
    }
    m_chuzhanListSelected = Dictionary::create();
    // create() hands back an autoreleased object, so without this the static pointer would soon
    // dangle.
    m_chuzhanListSelected->retain();

    Layer* container = Layer::create();
    Layer* content = Layer::create();
    content->setAnchorPoint(Vec2(0, 0));
    UserInfo* user = UserInfo::GetInstance();
    const std::string lineUp = user->getChuzhanList();
    const int length = static_cast<int>(lineUp.size());
    constexpr float kCellWidth = 97;
    // Places count from 1. With a line-up of "14" and seven cells, places 1 and 2 show the avatars
    // of heroes 1 and 4, and places 3 to 7 show the unknown picture.
    for (int i = 1; i <= layout.cells; ++i) {
        const float x = static_cast<float>(i - 1) * kCellWidth;
        Sprite* cell;
        if (i > length) {
            // An empty place gets a plus only beyond chuzhanKeng: with two heroes lined up and a
            // value of 3, place 3 has none and places 4 onwards do.
            if (user->chuzhanKeng < i) {
                Sprite* plus = ArtKit::image("char_jia");
                plus->setAnchorPoint(Vec2(0, 0));
                plus->setPosition(x, 0);
                content->addChild(plus, 2);
            }
            cell = ArtKit::image("char_list_unknow");
        } else {
            // One character is read per place, so this works only while hero numbers have a single
            // digit.
            const std::string avatar = "honnor_av_" + lineUp.substr(static_cast<size_t>(i - 1), 1);
            cell = ArtKit::image(avatar);
            Sprite* highlight = ArtKit::image("fuhuo_selected");
            // Filled places come before empty ones, so the keys run from 1 without gaps;
            // chuzhanListSelected() relies on that when it loops up to the count.
            m_chuzhanListSelected->setObject(highlight, std::to_string(i));
            highlight->setPosition(x + 37.5f, 0);
            highlight->setAnchorPoint(Vec2(0, 0));
            highlight->setVisible(false);
            content->addChild(highlight, 2);
        }
        cell->setAnchorPoint(Vec2(0, 0));
        cell->setPosition(x, 0);
        content->addChild(cell, 1);
    }

    scrollViewLayer* strip = scrollViewLayer::create();
    // The content is 485 wide for five cells and 679 for seven, and scrolls sideways inside the
    // view.
    strip->build(content, Size(kCellWidth * static_cast<float>(layout.cells), 112), layout.view, layout.viewPosition,
                 Vec2(0, 0), ScrollViewDirection::Horizontal);
    strip->setPageMax(1);
    strip->setAnchorPoint(Vec2(0, 0));
    strip->setCallback_point(target, selector);
    strip->setTouchLimit(10);
    strip->setXPJ(false);

    if (layout.background) {
        Sprite* background = ArtKit::image("char_list_bg");
        background->setPosition(0, 0);
        container->addChild(background, 1);
    }
    container->addChild(strip, 2);
    container->setPosition(layout.place);
    parent->addChild(container, 5);
    return strip;
}

// Shows the highlight at one place and hides the rest; a place that has none, such as 0, hides
// them all. Before a strip has been built this does nothing.
void PbLayer::chuzhanListSelected(int position) {
    if (!m_chuzhanListSelected) return;
    const int entries = static_cast<int>(m_chuzhanListSelected->count());
    for (int i = 1; i <= entries; ++i)
        if (auto* highlight = dynamic_cast<Node*>(m_chuzhanListSelected->objectForKey(std::to_string(i))))
            highlight->setVisible(i == position);
}
