#pragma once
// "m_coin_replace" and "m_gold_replace": set the coin or gem counter of a screen layer.
// postCounter posts one value; refreshCounters makes both counters show the player's coins
// and gems, which is what a screen does after a purchase.
#include <string>

#include "BaseCommand.h"
#include "BaseLayer.h"
#include "Utility.h"

// The layer whose counter shows the value.
class CounterRefresh_Callback : public engine::Ref {
public:
    CounterRefresh_Callback(engine::Layer* layer, int value) : m_value(value), m_layer(layer) {}
    engine::Layer* getLayer() const { return m_layer; }
    int getValue() const { return m_value; }

private:
    int m_value;
    engine::Layer* m_layer;
};

class CoinReplace_Callback : public CounterRefresh_Callback {
public:
    using CounterRefresh_Callback::CounterRefresh_Callback;
};

class GoldReplace_Callback : public CounterRefresh_Callback {
public:
    using CounterRefresh_Callback::CounterRefresh_Callback;
};

// One counter's event: its name, its payload and the counter it sets (Counter gives them).
template <class Counter>
class CounterCommand : public BaseCommand {
public:
    using Payload = typename Counter::Payload;

    static CounterCommand* create() { return engine::createObject<CounterCommand>(); }
    virtual bool init() { return true; }
    void addOB() { addEventListener(Counter::kName, callfuncO_selector(CounterCommand::callback)); }
    void delOB() { removeEventListener(Counter::kName); }
    void postOB(Payload* payload) { dispachEvent(Counter::kName, payload); }

    // A layer that is no screen layer has no counters.
    void callback(engine::Ref* object) {
        auto* payload = dynamic_cast<CounterRefresh_Callback*>(object);
        auto* layer = payload ? dynamic_cast<BaseLayer*>(payload->getLayer()) : nullptr;
        if (layer) (layer->*Counter::kChange)(Utility::intToString(payload->getValue()));
    }
};

struct CoinCounter {
    static constexpr const char* kName = "m_coin_replace";
    using Payload = CoinReplace_Callback;
    static constexpr void (BaseLayer::*kChange)(const std::string&) = &BaseLayer::changeCoin;
};

struct GoldCounter {
    static constexpr const char* kName = "m_gold_replace";
    using Payload = GoldReplace_Callback;
    static constexpr void (BaseLayer::*kChange)(const std::string&) = &BaseLayer::changeGold;
};

using CoinReplace = CounterCommand<CoinCounter>;
using GoldReplace = CounterCommand<GoldCounter>;

// Sets one counter of the layer (nothing for no layer).
template <class Command>
void postCounter(engine::Layer* layer, int value) {
    if (!layer) return;
    auto* payload = new typename Command::Payload(layer, value);
    Command::create()->postOB(payload);
    payload->release();
}

// Both counters of the screen layer show the player's coins and gems now.
void refreshCounters(engine::Layer* layer);
