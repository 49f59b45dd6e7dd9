/*
 * Runs a gem purchase as a node on which two timers compete: poll() watches the facade's done flag
 * and timeOut() cuts the wait short. g_waiting is the single slot that start() fills; finish(),
 * cleanup() and the destructor empty it, but only while it still points at their own node.
 * Whichever timer ends the wait goes through finish(), which stops the other, so at most one of
 * the two steps runs.
 */
#include "GemSpend.h"

#include "AlertCommand.h"
#include "DataManager.h"
#include "HttpServerManager.h"
#include "LoadingCommand.h"
#include "ResourceManager.h"
#include "UserInfo.h"
#include "engine/base/Director.h"
#include "engine/input/TouchDispatcher.h"

namespace {

GemSpend* g_waiting = nullptr;

void setTouchDispatch(bool on) { engine::Director::getInstance()->getTouchDispatcher()->setDispatchEvents(on); }

void postOffer(const char* key, AlertType type) {
    AlertCommand::create()->postOB("", ResourceManager::GetInstance()->getLocalizedString(key), nullptr, nullptr, true,
                                   false, type);
}

}  // namespace

bool GemSpend::afford(int price) {
    if (UserInfo::GetInstance()->gems >= price) return true;
    offerGems();
    return false;
}

void GemSpend::offerGems() { postOffer("not_enough_gold", kAlertRecharge); }

void GemSpend::offerCoins() { postOffer("not_enough_coin", kAlertBuyCoins); }

bool GemSpend::start(engine::Node* host, int price, Timeout timeout, Step done, Step timedOut, float timeoutSeconds) {
    if (g_waiting) return false;
    auto* spend = engine::createObject<GemSpend>();
    spend->m_timeout = timeout;
    spend->m_done = std::move(done);
    spend->m_timedOut = std::move(timedOut);
    if (host) {
        host->addChild(spend);
    } else {
        spend->retain();  // its timers run off stage until it ends
        spend->m_selfHeld = true;
    }
    g_waiting = spend;

    LoadingCommand::create()->postOB_ON("操作中");
    HttpServerManager* facade = Singleton<HttpServerManager>::GetInstance();
    facade->done = false;  // the flag answers for this purchase only
    facade->subNowMb(price);
    spend->schedule(schedule_selector(GemSpend::poll), 0.5f);
    setTouchDispatch(false);
    if (timeout != Timeout::None) spend->scheduleOnce(schedule_selector(GemSpend::timeOut), timeoutSeconds);
    return true;
}

bool GemSpend::spendNow(int price) {
    if (g_waiting || !afford(price)) return false;
    HttpServerManager* facade = Singleton<HttpServerManager>::GetInstance();
    facade->done = false;
    facade->subNowMb(price);
    return true;
}

bool GemSpend::waiting() { return g_waiting != nullptr; }

void GemSpend::stop(engine::Node* host) {
    // A self-held purchase has no parent, so passing null here ends that one; another host's
    // purchase is left alone.
    if (!g_waiting || g_waiting->getParent() != host) return;
    // Keeps the node alive through finish(), which may drop its last reference by taking it off
    // the host.
    engine::RefPtr<GemSpend> spend(g_waiting);
    spend->finish();
}

GemSpend::~GemSpend() {
    if (g_waiting == this) g_waiting = nullptr;
}

// Leaving the host's tree frees the slot even if something still holds the node; otherwise start()
// would go on refusing.
void GemSpend::cleanup() {
    engine::Node::cleanup();
    if (g_waiting == this) g_waiting = nullptr;
}

void GemSpend::finish() {
    unscheduleAllSelectors();
    // The slot is free before a step runs, so a step may itself start the next purchase.
    if (g_waiting == this) g_waiting = nullptr;
    removeFromParentAndCleanup(true);
    if (m_selfHeld) {
        m_selfHeld = false;
        // Gives back the reference taken in start(), later rather than at once, so the node is not
        // destroyed inside its own call.
        autorelease();
    }
}

void GemSpend::poll(float) {
    if (!Singleton<HttpServerManager>::GetInstance()->done) return;
    engine::RefPtr<GemSpend> self(this);
    // The step is moved out first, because finish() detaches the node and the step may rebuild the
    // screen that hosted it.
    const Step done = std::move(m_done);
    finish();
    LoadingCommand::create()->postOB_OFF();
    setTouchDispatch(true);
    // Must come before the save, or the record would be written without the goods.
    if (done) done();
    DataManager::GetInstance()->achiveUserInfo();
}

void GemSpend::timeOut(float) {
    engine::RefPtr<GemSpend> self(this);
    const Step timedOut = std::move(m_timedOut);
    finish();
    setTouchDispatch(true);
    LoadingCommand::removeOverlays();
    if (m_timeout == Timeout::BuyFail)
        AlertCommand::create()->postOB("", ResourceManager::GetInstance()->getLocalizedString("buy_fail"), nullptr,
                                       nullptr, true, false, kAlertPlain);
    if (timedOut) timedOut();
}
