#pragma once
// The friend ranking page (see RankPageLayer), with friend management: rows numbered by their
// rank, under them the add-friend row (two buttons that open the friend-id box, and the next
// step of the friend reward ladder), and a delete button in the popup of every other player.
// List taps open no popup while the friend-id box is open.
#include <string>

#include "RankPageLayer.h"

class RankFriendLayer : public RankPageLayer {
public:
    // The height of the add-friend row under the list.
    static constexpr int kAddRowHeight = 224;

    static RankFriendLayer* create() { return engine::createObject<RankFriendLayer>(); }
    RankFriendLayer();
    bool init() override;

    // Both add-row buttons: the friend-id box, list taps off until it closes.
    void addFriend(engine::Ref*);
    // The friend-id box's OK: asks to add the typed id (0 when nothing was typed).
    void addFriendCallback(engine::Ref*);
    // The popup's delete button, tagged with the player's uid; the popup stays open.
    void delFriend(engine::Ref* button);
    void setMenuP(float);
    void TouchOFF();
    void TouchON();

    bool listTouchOn() const { return m_listTouchOn; }
    void setListTouchOn(bool on) { m_listTouchOn = on; }
    engine::Menu* addRowMenu() const { return m_addRowMenu; }

    // The reward ladder's lines for friend count c at stage s: "成功添加X位好友，奖励Y金币" and
    // "(还差Z位)"; empty when the stage is past the ladder.
    struct LadderText {
        std::string reward, missing;
    };
    static LadderText ladderText(int friends, int stage);

protected:
    bool listTapsAllowed() const override { return m_listTouchOn; }
    void addListFooter(engine::Node* listContent) override;
    void listBuilt() override;
    // The add-row menu went with the list.
    void listRemoved() override { m_addRowMenu = nullptr; }
    void addPopupButtons(engine::Menu* menu, const RankStruct& entry, bool own) override;
    void popupOpened() override { TouchOFF(); }
    void popupClosed() override { TouchON(); }

private:
    bool m_listTouchOn = true;
    engine::Menu* m_addRowMenu = nullptr;
};
