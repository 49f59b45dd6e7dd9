#pragma once
// The pet hub's fusion tab: six pages side by side in a paged view, rebuilt back on page 1 by
// initCall(). Pages 1 to 5 fuse one pet of each of an element's five ordinary kinds, all at the
// page's level (25, 50, 75, 100, 100), into the element's king pet for 100 gems; page 6 fuses
// the five king pets at level 100 into the boss pet for 200 gems. A cover hides each missing
// ingredient, and the fuse button works only when none is missing. Tapping a pet opens its
// detail popup (name and picture), which turns the screen's touch off until it is closed.
//
// A fusion is a gem purchase: its confirmation's OK fuses the page that box named, whatever
// was paged since, and spends nothing unless that page's five pets are still there. Once the
// gems are taken the five pets leave (their pet slots freed), the new pet comes, and the whole
// record is saved together; the purchase completes even when the screen was left during the
// wait. Its 5 s time-out ends only its own wait: other boxes stay.
#include <array>

#include "TabbedPages.h"

namespace engine {
class Node;
}
class scrollViewLayer;

class PetHechengLayer : public TabPage {
public:
    static constexpr int kPages = 6;
    static constexpr int kBossPage = 6;

    // What a page fuses: five ingredient ids (in their places on the pentagon), the result,
    // the level every ingredient needs and the price in gems.
    struct Recipe {
        std::array<int, 5> ingredients;
        int result;
        int level;
        int price;
    };
    static Recipe recipe(int page);
    // The pet keys the page would use: for each ingredient the first pet in key order of that
    // id at the level, -1 where none is.
    static std::array<int, 5> ingredientKeys(int page);
    static bool complete(const std::array<int, 5>& keys);

    static PetHechengLayer* create();
    bool init() override;
    void initCall() override;

    void createMainLayer();
    // The arrows: one page left or right, within the six.
    void goToLeft(engine::Ref* sender);
    void goToRight(engine::Ref* sender);
    // The fuse button of the page shown: its confirmation, when the five pets are there.
    void goToHecheng(engine::Ref* sender);
    // OK of the king and of the boss confirmation.
    void hechengWang_1(engine::Ref* sender);
    void hechengBoss_1(engine::Ref* sender);
    // A pet's button (its tag is the pet id): the detail popup. Its close button.
    void createXqLayer(engine::Ref* sender);
    void cleanXqLayer(engine::Ref* sender);

    scrollViewLayer* pageView() const { return m_pageView; }
    engine::Node* detailPopup() const { return m_detailPopup; }

private:
    engine::Node* buildPage(int page);
    void fuse(int page);
    // The gems are taken: the pets change hands and the pages are rebuilt.
    void completeFusion(int page);

    scrollViewLayer* m_pageView = nullptr;
    engine::Node* m_detailPopup = nullptr;
    int m_offerPage = 0;  // the page the open confirmation names
};
