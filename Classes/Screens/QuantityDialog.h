#pragma once
// The box that sells a prop by quantity for gems: a title, a description, the prop's picture,
// the count (1 at first) with "+" and "-", the total in gems, buy and close. "+" rises only
// while the gems cover one more; "-" stops at 1. Buy with too few gems for the total offers
// the recharge and leaves the box open; otherwise the gems are spent through the frame's gem
// purchase, and at its end (done or timed out) the box closes. Its buttons are silent.
//
// One box per parent: opening another on the same parent replaces it. The owner says where it
// sits, what its purchase waits on and how the screen's own input goes off while it is open:
//
//     QuantityDialog::Owner owner;
//     owner.host = this;                                 // the purchase ends with the screen
//     owner.bought = [this](int count) { ... };         // credit count props (the record is saved after)
//     owner.screenInput = [this](bool on) { ... };      // false at opening, true once it goes
//     QuantityDialog::open(this, {240, 400}, 4, goods, owner);
#include <functional>
#include <string>

#include "GemSpend.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {
class LabelAtlas;
class LabelTTF;
}  // namespace engine

class QuantityDialog : public engine::Layer {
public:
    struct Goods {
        std::string title;
        std::string description;
        std::string iconFrame;  // the prop's sprite frame
        int unitPrice = 0;
    };
    struct Owner {
        engine::Node* host = nullptr;  // where the purchase waits; null outlives the screen
        GemSpend::Timeout timeout = GemSpend::Timeout::BuyFail;
        std::function<void(int count)> bought;
        std::function<void(bool on)> screenInput;
    };

    // The two battle props as the box sells them: the heal potion or the shockwave.
    static Goods propGoods(bool healPotion, int unitPrice);

    // The box, centred at the point on the parent at z, after any box open there.
    static QuantityDialog* open(engine::Node* parent, const engine::Vec2& centre, int z, const Goods& goods,
                                Owner owner);
    // The box open on the parent, or null.
    static QuantityDialog* openOn(const engine::Node* parent);

    int getCount() const { return m_count; }
    int getTotal() const { return m_goods.unitPrice * m_count; }

    void buyLayerAdd(engine::Ref* sender);
    void buyLayerSub(engine::Ref* sender);
    void goToBuy2(engine::Ref* sender);
    // Removes the box (also at the end of its purchase) and gives the screen its input back.
    void closeBuyLayer(engine::Ref* sender);

private:
    void build();
    void showCount();

    Goods m_goods;
    Owner m_owner;
    int m_count = 1;
    engine::LabelAtlas* m_totalLabel = nullptr;
    engine::LabelTTF* m_countLabel = nullptr;
};
