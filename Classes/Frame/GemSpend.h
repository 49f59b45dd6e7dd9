#pragma once
// A gem purchase inside the game, the one way a screen spends gems. start() shows the busy
// overlay "操作中", takes the gems through the game-server facade, turns the whole touch
// dispatch off and polls the facade's done flag every 0.5 s. When the flag is up the overlay
// goes, touch comes back, the purchase's done step credits what was bought, and the whole
// player record is saved (the gems spent with the goods). An optional time-out ends a wait
// that never completes: touch back, the poll stopped, only this purchase's overlay taken away
// (other boxes stay), then the "buy_fail" box when asked for, then the time-out step. Nothing
// is credited and the gems stay taken.
//
// One purchase waits at a time: start() refuses a second one. The wait belongs to its host
// node and ends with it (a screen left mid-purchase completes nothing); a null host makes a
// purchase that outlives the screen it started on.
//
// Writing a purchase, in the confirmation's OK (which names the goods and the price, so it
// buys what it showed whatever was tapped since):
//
//     void CharLayer::buyHero(int hero, int price) {
//         if (!GemSpend::afford(price)) return;  // the recharge offer is up
//         GemSpend::start(this, price, GemSpend::Timeout::Silent, [this, hero] {
//             UserInfo::GetInstance()->heroOwned[hero - 1] = 1;  // saved by the purchase
//             refreshCounters(this);
//             recreateCharLayer();
//         });
//     }
//
// A screen that turned its own menus off for the confirmation turns them on again in both
// steps (done and time-out).
#include <functional>

#include "engine/scene/Node.h"

class GemSpend : public engine::Node {
public:
    enum class Timeout {
        None,     // the wait lasts until the facade answers
        Silent,   // ends the wait without a message
        BuyFail,  // ends the wait with the "buy_fail" box
    };
    using Step = std::function<void()>;
    static constexpr float kTimeoutSeconds = 5;

    // True when the player has `price` gems; otherwise posts the not-enough-gems box.
    static bool afford(int price);
    // Starts the purchase of `price` gems on the host; false (nothing done) while another waits.
    static bool start(engine::Node* host, int price, Timeout timeout, Step done, Step timedOut = {},
                      float timeoutSeconds = kTimeoutSeconds);
    // A purchase that completes at once, with no wait (the pet draw): false, with nothing done,
    // while another purchase waits or when the gems fall short (the recharge offer is then up);
    // otherwise the gems are taken through the facade, and the caller saves them with the goods.
    static bool spendNow(int price);
    static bool waiting();
    // Ends the host's waiting purchase without running its steps (it was completed another way).
    static void stop(engine::Node* host);

    // The not-enough-gems box (the gem recharge offer) and the not-enough-coins box (the coin
    // offer), with an empty title.
    static void offerGems();
    static void offerCoins();

    ~GemSpend() override;
    void cleanup() override;

private:
    void poll(float);
    void timeOut(float);
    // Stops the timers, lets go of the wait and leaves the host.
    void finish();

    Timeout m_timeout = Timeout::None;
    Step m_done;
    Step m_timedOut;
    bool m_selfHeld = false;
};
