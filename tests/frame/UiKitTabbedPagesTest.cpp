// Tabbed pages: one page shows and is rebuilt by its tab, its button held selected; a hidden
// page takes no taps.
#include <gtest/gtest.h>

#include "ArtKit.h"
#include "TabbedPages.h"
#include "UiKitFixture.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"

using namespace engine;

namespace {

// A page with one button at the screen centre that counts its taps, and a count of rebuilds.
class CountingPage : public TabPage {
public:
    static CountingPage* create() { return createObject<CountingPage>(); }
    void initCall() override {
        removeAllChildrenWithCleanup(true);
        ++rebuilds;
        MenuItem* item = ArtKit::button("alert_qd_a", this, menu_selector(CountingPage::tapped));
        item->setPosition(Vec2(240, 400));
        Menu* menu = Menu::createWithItems({item});
        menu->setPosition(Vec2(0, 0));
        addChild(menu);
    }
    void tapped(Ref*) { ++taps; }
    int rebuilds = 0, taps = 0;
};

class TabbedPagesTest : public UiKitFixture {
protected:
    void SetUp() override {
        UiKitFixture::SetUp();
        Menu* tabMenu = Menu::create();
        tabMenu->setPosition(Vec2(0, 0));
        scene->addChild(tabMenu);
        for (int i = 0; i < 3; ++i) {
            pages[i] = CountingPage::create();
            buttons[i] = ArtKit::tabButton("alert_qd_a", "btn_close", nullptr, nullptr);
            buttons[i]->setPosition(Vec2(100.0f + 100 * i, 700));
            tabMenu->addChild(buttons[i]);
            tabs.add(scene.get(), pages[i], buttons[i]);
        }
    }
    // A tap, then time for the button's bounce to end and call its target.
    void tapCentre() {
        runner.tap(240, 400);
        runSeconds(0.5f);
    }
    TabbedPages tabs;
    CountingPage* pages[3] = {};
    MenuItem* buttons[3] = {};
};

TEST_F(TabbedPagesTest, PagesStartHiddenAndShowingOneHidesTheOthers) {
    EXPECT_EQ(tabs.current(), nullptr);
    for (CountingPage* page : pages) EXPECT_FALSE(page->isVisible());
    tabs.show(pages[1]);
    EXPECT_EQ(tabs.current(), pages[1]);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pages[i]->isVisible(), i == 1) << i;
        EXPECT_EQ(buttons[i]->isSelected(), i == 1) << i;
        EXPECT_EQ(pages[i]->rebuilds, i == 1 ? 1 : 0) << i;
    }
    tabs.show(pages[2]);
    EXPECT_FALSE(pages[1]->isVisible());
    EXPECT_FALSE(buttons[1]->isSelected());
    EXPECT_TRUE(buttons[2]->isSelected());
}

TEST_F(TabbedPagesTest, ChoosingTheShowingTabRebuildsItAgain) {
    tabs.show(pages[0]);
    tabs.show(pages[0]);
    EXPECT_EQ(pages[0]->rebuilds, 2);
    EXPECT_TRUE(pages[0]->isVisible());
}

TEST_F(TabbedPagesTest, APageThatWasNeverAddedChangesNothing) {
    tabs.show(pages[0]);
    CountingPage* stranger = CountingPage::create();
    tabs.show(stranger);
    EXPECT_EQ(tabs.current(), pages[0]);
    EXPECT_TRUE(pages[0]->isVisible());
    EXPECT_EQ(stranger->rebuilds, 0);
}

TEST_F(TabbedPagesTest, OnlyTheShownPageTakesATapOnItsButton) {
    for (CountingPage* page : pages) page->initCall();  // every page has its button at the centre
    tabs.show(pages[2]);
    tapCentre();
    EXPECT_EQ(pages[0]->taps + pages[1]->taps, 0);
    EXPECT_EQ(pages[2]->taps, 1);
    tabs.show(pages[0]);
    tapCentre();
    EXPECT_EQ(pages[0]->taps, 1);
    EXPECT_EQ(pages[2]->taps, 1);
}

}  // namespace
