#pragma once
// The ranking pages at component level: the honor screen entered from a save, the rank cache
// filled with players, a ranking tab's callback called (no menu offers the ranking tabs), then
// taps on what the page shows. Trace lines of the game-server facade are recorded.
#include <memory>
#include <string>
#include <vector>

#include "HonnorLayer.h"
#include "JavaBridge.h"
#include "RankFriendLayer.h"
#include "RankGlobalLayer.h"
#include "RankInfo.h"
#include "RankZQLayer.h"
#include "SceneManager.h"
#include "ScreenFixture.h"
#include "UserInfo.h"
#include "Utility.h"
#include "engine/label/LabelTTF.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"

enum class RankPage { Zone, Global, Friend };

class RankPagesFixture : public ScreenFixture {
protected:
    static constexpr int kPlayerId = 777;
    static constexpr int kPlayerHero = 3;

    void SetUp() override {
        ScreenFixture::SetUp();
        setTraceListener([this](const std::string& line) { traces.push_back(line); });
    }
    void TearDown() override {
        setTraceListener({});
        ScreenFixture::TearDown();
    }

    // n players in rank order: uid 1001.., uuid 5001.., rank 11.., distance falling from n × 1000,
    // i likes; the player's own entry at place `own` (0: none).
    static RankList players(int n, int own = 0) {
        RankList list;
        for (int i = 1; i <= n; ++i) {
            auto entry = std::make_shared<RankStruct>();
            entry->rankId = 10 + i;
            entry->uid = i == own ? kPlayerId : 1000 + i;
            entry->uuid = 5000 + i;
            entry->rankCont = (n - i + 1) * 1000;
            entry->rankAv = i % 7;
            entry->rankName = "玩家" + std::to_string(i);
            entry->pet1 = 101;
            entry->zan = i;
            list[i - 1] = entry;
        }
        return list;
    }
    static RankList& cache(RankPage page) {
        RankInfo* ranks = RankInfo::GetInstance();
        return page == RankPage::Zone     ? ranks->zoneRank
               : page == RankPage::Global ? ranks->globalRank
                                          : ranks->friendRank;
    }

    // The honor screen from a save, the page's ranking filled, then the page's tab callback.
    RankPageLayer* open(RankPage page, int n, int own = 0, const std::function<void(UserInfo&)>& edit = {}) {
        startAt(kSceneHonnor, [&](UserInfo& user) {
            user.userId = kPlayerId;
            user.currentHero = kPlayerHero;
            if (edit) edit(user);
        });
        UserInfo::GetInstance()->playerName = "我";  // kept in a file of its own
        traces.clear();                              // the start's own
        cache(page) = players(n, own);
        start(page);
        return this->page(page);
    }
    void start(RankPage page) {
        HonnorLayer* honor = layer();
        if (page == RankPage::Zone) honor->callRankZQ(nullptr);
        if (page == RankPage::Global) honor->callRankgloabl(nullptr);
        if (page == RankPage::Friend) honor->callRankfriend(nullptr);
        run(8);  // the first 0.1 s poll lists the ranking
    }
    static HonnorLayer* layer() {
        return dynamic_cast<HonnorLayer*>(screen());
    }
    static RankPageLayer* page(RankPage page) {
        HonnorLayer* honor = layer();
        if (!honor) return nullptr;
        if (page == RankPage::Zone) return honor->zonePage();
        if (page == RankPage::Global) return honor->globalPage();
        return honor->friendPage();
    }

    // Row i of the page's list (tag i; the add-friend row is tag 99).
    static engine::Node* row(const RankPageLayer* page, int i) {
        for (const auto& child : page->list()->getContainer()->getChildren())
            if (child->getTag() == i) return child.get();
        return nullptr;
    }
    static engine::Vec2 onScreen(const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    // A tap on the middle of row i's band.
    void tapRow(const RankPageLayer* page, int i) {
        const engine::Vec2 at = onScreen(row(page, i));
        tap(at.x, at.y + 16.66f + 55);
    }
    // A touch from the point moved by (dx, dy), then lifted.
    void drag(float x, float y, float dx, float dy) {
        runner.touch(engine::TouchDispatcher::Phase::Began, x, y);
        runner.touch(engine::TouchDispatcher::Phase::Moved, x + dx, y + dy);
        runner.touch(engine::TouchDispatcher::Phase::Ended, x + dx, y + dy);
        run(1);
    }
    // Taps the popup's button of the image key, then waits out the press bounce.
    void press(const RankPageLayer* page, const char* key) {
        const std::vector<engine::Node*> shown = shownImages(page->popup(), key);
        ASSERT_FALSE(shown.empty()) << key << " shows in the popup";
        tapNode(shown.front());
    }
    static std::string labelText(const engine::Node* node) {
        auto* label = dynamic_cast<const engine::LabelTTF*>(node);
        return label ? label->getString() : "";
    }
    // The texts of the labels under the root.
    static std::vector<std::string> texts(const engine::Node* root) {
        std::vector<std::string> out;
        for (engine::Node* node : findAll(root, [](const engine::Node* n) {
                 return dynamic_cast<const engine::LabelTTF*>(n) && n->isVisible();
             }))
            out.push_back(labelText(node));
        return out;
    }
    int tracesOf(const std::string& line) const {
        int count = 0;
        for (const std::string& trace : traces) count += trace == "HttpServerManager::" + line;
        return count;
    }

    std::vector<std::string> traces;
};
