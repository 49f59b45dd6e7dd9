/*
 * Adds friend management to the shared ranking page through its hooks. When the base builds the
 * list, a footer with the add buttons and the reward ladder goes into the strip kept free under
 * the rows; when it builds a popup, a delete button joins it. One flag, m_listTouchOn, blocks new
 * popups while the friend-id box is up, and the content layer's touch is switched separately
 * around an open popup.
 */
#include "RankFriendLayer.h"

#include "ArtKit.h"
#include "DataManager.h"
#include "HttpServerManager.h"
#include "ScreenAlerts.h"
#include "ScreenSize.h"
#include "SpAnim.h"
#include "UserInfo.h"
#include "Utility.h"
#include "engine/label/LabelTTF.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"

namespace {

// Stages run from 0 to this one, so the ladder has one more entry than the number says.
constexpr int kLastStage = 4;
// Each stage: the friends it needs and its reward in coins.
constexpr struct {
    int friends, coins;
} kLadder[kLastStage + 1] = {{1, 10000}, {3, 20000}, {5, 30000}, {7, 40000}, {10, 50000}};

}  // namespace

// The base height equals the footer's, which lifts every row clear of the add-friend strip and
// keeps taps there from opening a popup.
RankFriendLayer::RankFriendLayer()
    : RankPageLayer({"rank_tt_2", "rank_xq_alldis", 2, kAddRowHeight, true, false, &RankInfo::myRankFriend,
                     &RankInfo::friendRank, &HttpServerManager::getFriendRank, &DataManager::achiveRankFriend}) {}

bool RankFriendLayer::init() {
    m_listTouchOn = true;
    return RankPageLayer::init();
}

// With 2 friends at stage 1, which needs 3, the lines show 2 friends, 20000 coins and 1 missing. A
// count that already meets the stage, or a negative stage, leaves all three numbers at 1.
RankFriendLayer::LadderText RankFriendLayer::ladderText(int friends, int stage) {
    if (stage > kLastStage) return {};
    int shown = 1, coins = 1, missing = 1;
    if (stage >= 0 && friends < kLadder[stage].friends) {
        shown = friends;
        coins = kLadder[stage].coins;
        missing = kLadder[stage].friends - friends;
    }
    return {"成功添加" + Utility::intToString(shown) + "位好友，奖励" + Utility::intToString(coins) + "金币",
            "(还差" + Utility::intToString(missing) + "位)"};
}

void RankFriendLayer::addListFooter(engine::Node* listContent) {
    engine::Layer* row = engine::Layer::create();
    row->setPosition(static_cast<float>(halfW()), 0);
    listContent->addChild(row, 1, 99);

    engine::MenuItem* plus = ArtKit::button("pet_chuzhan_+", this, menu_selector(RankFriendLayer::addFriend));
    plus->setPosition(-150, 166.6f);
    // The icon button has no press bounce.
    engine::MenuItem* icon =
        ArtKit::tabButton("addF_icon", "addF_icon", this, menu_selector(RankFriendLayer::addFriend));
    icon->setPosition(7.5f, 166.6f);
    // The list content owns this menu; the pointer holds only until listRemoved clears it.
    m_addRowMenu = engine::Menu::create(plus, icon, nullptr);
    m_addRowMenu->setPosition(0, 0);
    row->addChild(m_addRowMenu, 1);

    engine::Sprite* plate = ArtKit::image("addF_hbg");
    ArtKit::place(row, plate, engine::Vec2(7.5f, 95.795f), 1);
    const LadderText text = ladderText(RankInfo::GetInstance()->friendCount, UserInfo::GetInstance()->addFA1);
    // From stage 5 on the ladder is finished: the plate and both lines are still made, but hidden.
    const bool past = UserInfo::GetInstance()->addFA1 > kLastStage;
    for (const auto& [line, y] : {std::make_pair(text.reward, 99.96f), std::make_pair(text.missing, 74.97f)}) {
        engine::LabelTTF* label = engine::LabelTTF::create(line, "Arial", 22);
        label->setColor(engine::Color3B(179, 77, 9));
        label->setVisible(!past);
        ArtKit::place(row, label, engine::Vec2(11.25f, y), 1);
    }
    plate->setVisible(!past);
}

// The priority is set just after the build, not during it. The list can be gone by then, hence the
// null check in setMenuP.
void RankFriendLayer::listBuilt() { scheduleOnce(schedule_selector(RankFriendLayer::setMenuP), 0.01f); }

void RankFriendLayer::setMenuP(float) {
    if (m_addRowMenu) m_addRowMenu->setTouchPriority(1);
}

void RankFriendLayer::addPopupButtons(engine::Menu* menu, const RankStruct& entry, bool own) {
    engine::MenuItem* remove = ArtKit::button("rank_xq_btn_del", this, menu_selector(RankFriendLayer::delFriend));
    remove->setPosition(-112.5f, 0);
    // delFriend has only the button to go by, so the player's uid travels as its tag.
    remove->setTag(entry.uid);
    remove->setVisible(!own);
    menu->addChild(remove);
}

void RankFriendLayer::addFriend(engine::Ref*) {
    // Clears the id of an earlier use, so OK without typing cannot send that one again.
    UserInfo::GetInstance()->friendIdInput = 0;
    // A box that is not shown (another one is open) leaves the list's taps on.
    m_listTouchOn =
        !ScreenAlerts::post("", this, menu_selector(RankFriendLayer::addFriendCallback), false, kAlertFriendId);
}

void RankFriendLayer::addFriendCallback(engine::Ref*) {
    m_listTouchOn = true;
    Singleton<HttpServerManager>::GetInstance()->addFriend(UserInfo::GetInstance()->friendIdInput);
}

void RankFriendLayer::delFriend(engine::Ref* button) {
    Singleton<HttpServerManager>::GetInstance()->delFriend(static_cast<engine::Node*>(button)->getTag());
}

// Switches the content layer's own touch, apart from m_listTouchOn, which only decides whether a
// list tap may open a popup.
void RankFriendLayer::TouchOFF() { content()->setTouchEnabled(false); }

void RankFriendLayer::TouchON() { content()->setTouchEnabled(true); }
