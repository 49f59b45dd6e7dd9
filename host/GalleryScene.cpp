/*
 * Lays out the UI kit's widgets at fixed places on one page, all within init(). Most go onto a
 * base layer through place(), which sets the position, adds the node and passes it back for
 * further set-up. The countdown and the coin offer are added to the scene itself, above that page.
 * A widget that place() receives as null is skipped, so the rest of the page still appears.
 */
#include "GalleryScene.h"

#include "AlertLayer.h"
#include "BaseLayer.h"
#include "DT.h"
#include "FlickerProgressBar.h"
#include "FlickerSprite.h"
#include "GraySprite.h"
#include "ImageTextButton.h"
#include "NSprite.h"
#include "NSpriteLayer.h"
#include "PbLayer.h"
#include "QKFlicker.h"
#include "ResourceManager.h"
#include "SpAnim.h"
#include "createStroke.h"
#include "engine/actions/CompositeActions.h"
#include "engine/menu/Menu.h"
#include "engine/widgets/RenderTexture.h"

namespace host {

using namespace engine;

namespace {

const std::string& image(const char* key) { return ResourceManager::GetInstance()->getLocalImageString(key); }

// Returns the node, or null when there was none, so a caller can create, place and test it in one
// condition. The node keeps its own type, which gives access to its special setters.
template <class N>
N* place(Node* parent, N* node, float x, float y, int z = 1) {
    if (!node) return nullptr;
    node->setPosition(Vec2(x, y));
    parent->addChild(node, z);
    return node;
}

}  // namespace

GalleryScene* GalleryScene::create() { return createObject<GalleryScene>(); }

bool GalleryScene::init() {
    // The page chrome, the line-up strip and the shiny button effects.
    BaseLayer* page = BaseLayer::create();
    addChild(page, 0);
    // createBg() is given no parent, so the page is made PbLayer's base layer before it is called.
    PbLayer::setBaseLayer(page);
    PbLayer::createBg(kScenePet);
    PbLayer::createChuzhanList(page, false, nullptr, nullptr);
    PbLayer::chuzhanListSelected(1);
    PbLayer::createBtnS(page, Vec2(120, 440));

    // Blinking, highlighted and grey pictures.
    if (FlickerSprite* blinking = place(page, FlickerSprite::create(image("honnor_av_1").c_str()), 60, 330))
        blinking->runAction(RepeatForever::create(QKFlicker::create(1.0f, 3)));
    if (FlickerSprite* bright = place(page, FlickerSprite::create(image("honnor_av_2").c_str()), 150, 330))
        bright->setHighlight(true);
    if (GraySprite* grey = place(page, GraySprite::create(image("honnor_av_3").c_str()), 240, 330)) grey->setGray(true);
    if (Sprite* outlined = Sprite::create(image("honnor_av_4"))) {
        outlined->setPosition(Vec2(330, 330));
        RenderTexture* stroke = createStroke(outlined, 3, Color3B(255, 220, 0), 255);
        // The stroke lies at depth 1 and the picture at depth 2, so the picture covers the middle
        // and the outline shows around it. Without a stroke the plain picture is still shown.
        if (stroke) page->addChild(stroke, 1);
        page->addChild(outlined, 2);
    }

    // A blinking health bar, a nine-slice panel, a tooltip frame and a text button.
    if (FlickerProgressBar* bar = FlickerProgressBar::create(Sprite::create(image("battle_hp_progress")))) {
        bar->setType(ProgressTimer::Type::Bar);
        // A midpoint at the left edge and a change rate along x alone make the bar fill from left
        // to right; 60 percent shows its left three fifths.
        bar->setMidpoint(Vec2(0, 0));
        bar->setBarChangeRate(Vec2(1, 0));
        bar->setPercentage(60);
        bar->setHighlight(true);
        place(page, bar, 240, 260);
    }
    place(page, NSprite::Create9Sprite(image("roundRect"), Rect(0, 0, 60, 30), Size(140, 60)), 90, 190);
    if (NSpriteLayer* tips = NSpriteLayer::Create_type_A(Size(140, 60))) place(page, tips, 180, 160);
    if (ImageTextButton* button = ImageTextButton::itemFromNormalImage(image("alert_qd_a"), image("alert_qd_a"), "",
                                                                       image("shop_btn_buy"), nullptr, nullptr)) {
        SpAnim::setScaleParam(button);
        Menu* menu = Menu::createWithItems({button});
        // With the menu at the origin, the button's own position below reads as page coordinates.
        place(page, menu, 0, 0, 2);
        button->setPosition(Vec2(400, 190));
    }

    // The distance readout, the countdown and a coin offer.
    Layer* readout = Layer::create();
    SpAnim::spYIWANMI(readout, 12345);
    place(page, readout, 0, 100, 2);
    DT* countdown = DT::create();
    // Depth 22 on the scene keeps the countdown above the offer at 12 and the page at 0.
    addChild(countdown, 22);
    countdown->setType(DT_TYPE_FULL);
    countdown->setScale(0.3f);  // in a corner, centred on (400, 100)
    // Scaling about the middle of a 480 x 800 layer leaves that middle at the position plus (240,
    // 400): 160 + 240 = 400 and -300 + 400 = 100.
    countdown->setPosition(Vec2(160, -300));
    AlertLayer* offer = AlertLayer::create();
    offer->CreateMsgBox("", "金币不足", nullptr, nullptr, false, kAlertBuyCoins);
    offer->setScale(0.45f);
    place(this, offer, 330, 440, 12);
    return true;
}

}  // namespace host
