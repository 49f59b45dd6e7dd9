#pragma once
// The hall (scene 5): a carousel of one page per listed hero, a start button under it, two
// arrows that page it, five icons to the hero list, upgrades, pets, honors and the shop, and
// the back key to the app's exit prompt. Paging onto an owned hero makes it the current hero
// and puts it in the line-up; start goes to the pre-battle screen with an owned hero and to
// the hero list with a locked one. Any tap that no button takes is a start too: the carousel
// claims every touch. It is built afresh on each entry, so it always shows the saved state.
#include "BaseLayer.h"
#include "SceneID.h"

namespace engine {
class LabelAtlas;
class Menu;
class MenuItem;
class Sprite;
}  // namespace engine
class scrollViewLayer;

class FirstLayer : public BaseLayer {
public:
    static FirstLayer* create();
    bool init() override;

    // The icons, after their bounce: heroes (9), upgrades (8), pets (6), honors (11), shop (7).
    void icon_1_c(engine::Ref* sender);
    void icon_2_c(engine::Ref* sender);
    void icon_3_c(engine::Ref* sender);
    void icon_4_c(engine::Ref* sender);
    void icon_5_c(engine::Ref* sender);
    // One page back or forward, at once; the current hero stays.
    void goToLeft(engine::Ref* sender);
    void goToRight(engine::Ref* sender);
    // Start on the shown page: the button, and a tap on the carousel.
    void gogo(engine::Ref* sender);
    // After a snap, with the page number as a string object.
    void refreshPage(engine::Ref* pageText);
    // 0.2 s after set-up: the start button's shine, and the alert layer cleared.
    void shan(float);
    // The advert check, retried every 0.2 s until the facade is logged in.
    void adv(float);
    // Builds the carousel (the argument is not read) and shows the start button.
    void ViewLoadingImage(bool);

    // Pages listed: 7 while hero 2 or 3 is owned, else 5.
    static int pageCount();
    // The hero shown on a page (1 to 7), 0 for a page outside them.
    static int heroOfPage(int page);

    scrollViewLayer* carousel() const { return m_carousel; }
    engine::Menu* startMenu() const { return m_startMenu; }
    // The lock over hero 2 to 7's portrait; null when that hero's page is not built.
    engine::Sprite* lockOf(int hero) const;
    engine::LabelAtlas* staminaLabel() const { return m_tili; }

private:
    void addBottomBar();
    void addArrows();
    void addStart();
    void addStamina();
    // The icon's frame as a button with the press bounce.
    engine::MenuItem* icon(const char* frame, engine::SEL_MenuHandler handler);
    void openFromIcon(SceneID id);
    // Makes an owned hero current and first in the line-up (saved); false for a locked one.
    static bool chooseHero(int hero);

    engine::Menu* m_startMenu = nullptr;
    engine::MenuItem* m_icons[5] = {};
    engine::Sprite* m_locks[6] = {};  // heroes 2 to 7
    scrollViewLayer* m_carousel = nullptr;
    engine::LabelAtlas* m_tili = nullptr;
};
