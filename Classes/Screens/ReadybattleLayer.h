#pragma once
// The pre-battle screen, the last stop before a run: its own top bar (home, coins and gems
// with their "+"), the stamina with a "+" that buys one point for 10 gems, the start button
// with the stamina beside it, and a vertical list: the upgrade page of the current hero above
// the heal potion and shockwave rows, whose props are bought by quantity for gems. Start enters
// the battle whatever the stamina (the battle takes a point when there is one). The back key
// does nothing here.
#include "BaseLayer.h"
#include "LevelUp.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
class LabelAtlas;
class MenuItem;
}  // namespace engine

class ReadybattleLayer : public BaseLayer, public engine::ScrollViewDelegate {
public:
    static constexpr int kShockwave = 5;
    static constexpr int kHealPotion = 6;

    static ReadybattleLayer* create() { return engine::createObject<ReadybattleLayer>(); }
    bool init() override;

    // The list again from the record: the page, the rows' counts, the first scroll position.
    void refreshPropLayer();
    void gogo(engine::Ref* sender);
    // A row's buy button (tag 5 shockwave, 6 heal potion): the quantity dialog when the gems
    // cover one.
    void goToBuy(engine::Ref* sender);
    // The stamina "+", its confirmation's OK.
    void addTiliCallback(engine::Ref* sender);
    void addTiliCallback2(engine::Ref* sender);
    // The page's level-up buttons, for the current hero.
    void atkLvUp(engine::Ref* sender);
    void hpLvUp(engine::Ref* sender);
    // The burst over the pressed button.
    void adLvupSp(engine::Ref* item);

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    engine::ScrollView* getListView() const { return m_listView; }
    engine::LabelAtlas* getTopTili() const { return m_topTili; }
    engine::LabelAtlas* getBottomTili() const { return m_bottomTili; }

private:
    void buildTopBar();
    void buildStamina(engine::Menu* menu);
    void createList();
    void createList_s(engine::Node* content);
    void addRow(engine::Node* content, int row);
    engine::Vec2 getCellCcp(int row) const;
    void openBuyLayer();
    void showTili();
    void levelUp(engine::Ref* sender, LevelStat stat);

    int m_rowCount = 2;
    int m_rowHeight = 125;
    int m_extraHeight = 270;
    int m_shockwavePrice = 5;
    int m_healPrice = 5;
    int m_dialogKind = 0;
    engine::LabelAtlas* m_topTili = nullptr;
    engine::LabelAtlas* m_bottomTili = nullptr;
    engine::Node* m_listHolder = nullptr;
    engine::ScrollView* m_listView = nullptr;
};
