#pragma once
// The shop on stage: its layer and tabs, where a tab's cells show, and its counters.
#include <string>

#include "NodeTap.h"
#include "ResourceManager.h"
#include "SceneManager.h"
#include "ScreenFixture.h"
#include "ShopLayer.h"
#include "ShopPayLayer.h"
#include "ShopPropLayer.h"
#include "engine/label/LabelAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ScrollView.h"
#include "scrollViewLayer.h"

#include <functional>

class ShopFixture : public ScreenFixture {
protected:
    // The shop from a save the edit makes, its page frame slid in.
    void openShop(const std::function<void(UserInfo&)>& edit = {}) {
        startAt(kSceneShop, edit);
        run(30);
    }
    static ShopLayer* shop() {
        return dynamic_cast<ShopLayer*>(screen());
    }
    static ShopPropLayer* propTab() { return shop()->propLayer(); }
    static ShopPayLayer* payTab() { return shop()->payLayer(); }
    // A cell of a tab's list by its tag among the content's children.
    static engine::Node* payCell(int pack) {
        // The scroll view holds the list's content layer in a container of its own.
        return payTab()->list()->getScrollView()->getContainer()->getChildren().front()->getChildByTag(pack);
    }
    static engine::Node* propCell(int index) { return propTab()->list()->getContainer()->getChildByTag(index); }
    // The screen point of a point in a cell.
    static engine::Vec2 onScreen(engine::Node* cell, float x = 150, float y = 0) {
        return cell->convertToWorldSpace(engine::Vec2(x, y));
    }
    // The prop tab's cell of an offer (tags 1 to 7, top down).
    static engine::Node* offerCell(int tag) { return propCell(8 - tag); }
    void tapAt(const engine::Vec2& at) { tap(at.x, at.y); }
    // Taps the offer's buy button and waits for its bounce.
    void buyOffer(int tag) {
        tapAt(onScreen(offerCell(tag)));
        run(kBounce);
    }
    // The prop tab through its tab button.
    void showPropTab() {
        ASSERT_TRUE(testsupport::tapNode(imageQuery("shop_btn_zs_1")));
        run(1);
    }
    static std::string coinCounter() { return shop()->coinLabel ? shop()->coinLabel->getString() : ""; }
    static std::string gemCounter() { return shop()->goldLabel ? shop()->goldLabel->getString() : ""; }
    static std::string text(const char* key) { return ResourceManager::GetInstance()->getLocalizedString(key); }
};
