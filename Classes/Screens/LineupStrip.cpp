/*
 * Turns taps on the strip into owner calls or into the sale of one more position. A sale passes
 * through three entry points: tap() leads to offerPosition(), which records the offer and posts
 * the prompt; the prompt's OK reaches buy(), which checks the offer again and starts the gem
 * purchase; its end reaches complete(). The last two arrive through the layer's own members, given
 * as handlers. m_offer carries the deal from prompt to purchase, and m_buying bars a second one
 * until complete() clears it.
 */
#include "LineupStrip.h"

#include <cmath>

#include "AlertLayer.h"
#include "BaseScene.h"
#include "CounterRefresh.h"
#include "GemSpend.h"
#include "HeroOrder.h"
#include "HttpServerManager.h"
#include "PbLayer.h"
#include "QKSoundManager.h"
#include "SceneManager.h"
#include "ScreenAlerts.h"
#include "UserInfo.h"
#include "Utility.h"
#include "scrollViewLayer.h"

namespace {

constexpr float kCellWidth = 97;
constexpr int kMostPositions = 7;

}  // namespace

// A scene other than the two named gets the hero list's rules, and `scene` then reads kSceneChar
// whatever was passed in.
LineupStripRules LineupStripRules::of(SceneID screen) {
    switch (screen) {
        case kSceneUserinfo: return {screen, true, 530, "点钻石，打开出战位", false, false};
        case kScenePet: return {screen, false, 460, "点钻石打开出战位", false, true};
        default: return {kSceneChar, true, 550, "点钻石打开出战位", true, true};
    }
}

LineupStrip::LineupStrip(engine::Layer* layer, LineupStripOwner* owner, SceneID screen, LineupStripHandlers handlers)
    : m_layer(layer), m_owner(owner), m_rules(LineupStripRules::of(screen)), m_handlers(handlers) {}

// Defined here because the header only forward-declares the classes its RefPtr members point to,
// and releasing them needs the full types.
LineupStrip::~LineupStrip() = default;

void LineupStrip::build(engine::Node* holder) {
    m_view = PbLayer::createChuzhanList(holder, m_rules.raised, m_layer, m_handlers.tap);
    m_cells = HeroOrder::listed();
}

void LineupStrip::rebuild(int z, int selected) {
    // Only a holder made by an earlier rebuild() is removed; one passed straight to build() is
    // left to the caller. m_holder is a bare pointer, so it must still be valid here.
    if (m_holder) m_holder->removeFromParentAndCleanup(true);
    m_holder = engine::Layer::create();
    m_layer->addChild(m_holder, z);
    build(m_holder);
    PbLayer::chuzhanListSelected(selected);
}

int LineupStrip::price(int openPositions) {
    // The index is the open count less one: 1 open gives 50, 3 give 200, 6 give 500. Other counts
    // cost 600 and never reach the table.
    static const int kPrices[] = {50, 100, 200, 300, 400, 500};
    return openPositions >= 1 && openPositions <= 6 ? kPrices[openPositions - 1] : 600;
}

int LineupStrip::cellAt(int x, int y) const {
    engine::Vec2 inContent;
    if (!m_view || !m_view->contentPointAt(x, y, inContent)) return 0;
    // x = 96 gives cell 1 and x = 97 cell 2. floor() matters left of the content: -10 becomes cell
    // 0 and is rejected, where a plain cast would make it cell 1.
    const int cell = static_cast<int>(std::floor(inContent.x / kCellWidth)) + 1;
    return cell >= 1 && cell <= m_cells ? cell : 0;
}

// The counted reference keeps the box object valid after it has left its parent, so it can still
// be asked here.
bool LineupStrip::promptOpen() const { return m_prompt && m_prompt->getParent() && m_prompt->isOpen(); }

void LineupStrip::tap(engine::Ref* object) {
    int x, y;
    if (!scrollViewLayer::readPoint(object, x, y) || y < m_rules.lowestTapY || !m_owner->lineupTakesTaps()) return;
    const int slot = cellAt(x, y);
    if (slot < 1) return;
    UserInfo* user = UserInfo::GetInstance();
    const std::string lineUp = user->getChuzhanList();
    // With 3 positions open and the line-up "25", cell 4 brings the offer, cell 3 is empty, and
    // cell 2 holds hero 5. Each hero is one digit character, hence the - '0'.
    if (slot > user->chuzhanKeng) {
        offerPosition();
    } else if (slot > static_cast<int>(lineUp.size())) {
        m_owner->lineupEmptySlotTapped(slot);
    } else {
        m_owner->lineupFilledSlotTapped(slot, lineUp[static_cast<size_t>(slot - 1)] - '0');
    }
}

void LineupStrip::offerPosition() {
    if (promptOpen() || m_buying) return;
    const int open = UserInfo::GetInstance()->chuzhanKeng;
    // Whichever locked cell was tapped, the next position is offered: with 3 open, a tap on cell 6
    // offers position 4 for 200.
    m_offer = {open + 1, price(open)};
    AlertLayer* box = ScreenAlerts::post("花费" + Utility::intToString(m_offer.price) + m_rules.wording, m_layer,
                                         m_handlers.buy, m_rules.promptPopOne);
    m_prompt = box;
    if (box) m_owner->lineupPromptShown();
}

void LineupStrip::buy() {
    QKSoundManager::sharedManager()->playUiButton();
    UserInfo* user = UserInfo::GetInstance();
    // The offer still names the next position, one the strip shows.
    const Offer offer = m_offer;
    // Taken and cleared at once, so a second OK finds position 0 and fails the test below. That
    // test also drops an offer of position 4 if 4 has been opened meanwhile.
    m_offer = {};
    if (m_buying || offer.position != user->chuzhanKeng + 1 || offer.position > m_cells ||
        offer.position > kMostPositions)
        return;
    if (m_rules.testsNetwork && !Singleton<HttpServerManager>::GetInstance()->getNetWorkIsOk()) {
        ScreenAlerts::postText("not_net");
        return;
    }
    if (!GemSpend::afford(offer.price)) return;
    // The layer lives until the purchase ends, on stage or not.
    engine::RefPtr<engine::Layer> layer(m_layer);
    // The closure carries copies of the layer reference and the handlers instead of `this`, and
    // comes back through the layer's member.
    const LineupStripHandlers handlers = m_handlers;
    m_buying = GemSpend::start(nullptr, offer.price, GemSpend::Timeout::None,
                               [layer, handlers] { (layer.get()->*handlers.complete)(0); });
}

void LineupStrip::complete() {
    m_buying = false;
    UserInfo::GetInstance()->addChuzhanKeng();
    // The player may have moved to another screen during the wait; the counter is refreshed only
    // if this strip's scene is the current one.
    if (SceneManager::getCurrentSceneId() == m_rules.scene)
        if (BaseScene* running = currentBaseScene("line-up position")) refreshCounters(running->getBaseLayer());
    if (m_layer->isRunning()) m_owner->lineupPositionBought();
}
