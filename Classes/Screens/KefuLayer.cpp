/*
 * Lays out the page in two steps. init() places the pictures and text lines, measured from the
 * screen's centre, and attaches the holder; initCall() hands its menu to that holder, so it has to
 * come second. The texts are read from the server facade once, during init(), so a later reply
 * does not change lines already built.
 */
#include "KefuLayer.h"

#include "ArtKit.h"
#include "HttpServerManager.h"
#include "ScreenSize.h"
#include "engine/label/LabelTTF.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"

namespace {

// The contact lines shown when the server sent none: this build has no service contacts.
const char* const kBuiltInLines[3] = {"客服QQ群：暂无", "客服微信：暂无", "(加群请注明游戏建议或问题)"};
// Offsets from the screen's centre in line order: three lines above it and four below, 24.99 apart
// within each group.
constexpr float kLineY[KefuLayer::kLines] = {74.97f, 49.98f, 24.99f, -49.98f, -74.97f, -99.96f, -124.95f};

}  // namespace

KefuLayer* KefuLayer::create() { return engine::createObject<KefuLayer>(); }

bool KefuLayer::init() {
    if (!engine::Layer::init()) return false;
    m_holder.attach(this);
    auto centred = [this](const char* key, float y, int z) {
        engine::Sprite* sprite = ArtKit::image(key);
        ArtKit::place(this, sprite, engine::Vec2(halfW(), halfH() + y), z);
        return sprite;
    };
    centred("rank_sbg2", -99.96f, 1);
    centred("kefu_mBg", 141.61f, 2);
    engine::Sprite* feedback = centred("kefu_fankui", 154.105f, 2);
    centred("kefu_mBg", -8.33f, 2);
    centred("kefu_shangwu", -8.33f, 2)->setVisible(false);
    engine::Sprite* bottom = centred("kefu_bottomBg", -249.9f, 2);

    const HttpServerManager* server = Singleton<HttpServerManager>::GetInstance();
    const std::string* texts[kLines] = {&server->kefu1, &server->kefu2, &server->kefu3, &server->kefu4,
                                        &server->kefu5, &server->kefu6, &server->kefu7};
    for (int k = 0; k < kLines; ++k) {
        std::string text = *texts[k];
        // Only the first three lines have a fallback, and k < 3 also keeps the index inside
        // kBuiltInLines. An empty text 5 is passed on as it is.
        if (text.empty() && k < 3) text = kBuiltInLines[k];
        m_lines[k] = engine::LabelTTF::create(text, "Arial", 20);
        // The last line of each group, 3 and 7, has its own colour.
        if (k == 2 || k == 6) m_lines[k]->setColor(engine::Color3B(179, 77, 9));
        ArtKit::place(this, m_lines[k], engine::Vec2(halfW(), halfH() + kLineY[k]), 2);
    }
    // Hidden rather than left out, so line(1) to line(3) still reach their labels.
    for (int k = 0; k < 3; ++k) m_lines[k]->setVisible(false);
    bottom->setVisible(false);
    feedback->setVisible(false);
    return true;
}

void KefuLayer::initCall() {
    // btnCallBack() has an empty body, so a tap would do nothing even with the menu shown.
    engine::MenuItem* rate = ArtKit::button("kefu_btn_pingfen", this, menu_selector(KefuLayer::btnCallBack));
    rate->setPosition(halfW(), halfH() - 316.54f);
    engine::Menu* menu = engine::Menu::create(rate, nullptr);
    menu->setPosition(0, 0);
    m_holder.show(menu, 11);
    menu->setVisible(false);
}
