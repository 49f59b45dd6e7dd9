/*
 * Runs the detail popup of a ranking row, from the tap to the like or friend request. Opening
 * checks the page, the hooks and the cache, builds the popup, then turns the honor screen's touch
 * off; closing undoes this. The buttons carry the player's ids as tags, so their handlers need no
 * pointer to the entry shown. A like is written to the cache, the save and the open popup at once,
 * and the server is told last.
 */
#include "RankPageLayer.h"

#include "ArtKit.h"
#include "BaseCommand.h"
#include "BaseScene.h"
#include "DataManager.h"
#include "HonnorLayer.h"
#include "HttpServerManager.h"
#include "LevelUp.h"
#include "QKSoundManager.h"
#include "SceneID.h"
#include "SceneManager.h"
#include "ScreenAlerts.h"
#include "ScreenSize.h"
#include "UserInfo.h"
#include "Utility.h"
#include "WXLogic.h"
#include "engine/label/LabelAtlas.h"
#include "engine/label/LabelTTF.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"

namespace {

engine::LabelTTF* placeText(engine::Node* parent, const std::string& text, float size, const engine::Vec2& at,
                            bool leftAnchored, int z) {
    engine::LabelTTF* label = engine::LabelTTF::create(text, "Arial", size);
    if (leftAnchored) label->setAnchorPoint(engine::Vec2(0, 0.5f));
    ArtKit::place(parent, label, at, z);
    return label;
}

// A pet's list picture at half size; hidden for no pet or a pet whose picture is not loaded.
engine::Sprite* petPicture(int id) {
    const std::string name = WXLogic::getBBSpName_1(id);
    const bool shown = id > 0 && ArtKit::hasFrame(name);
    // A frame is needed even when nothing is to show, so the picture of id 106 fills in and stays
    // hidden.
    engine::Sprite* picture = ArtKit::frame(shown ? name : WXLogic::getBBSpName_1(106));
    picture->setScale(0.5f);
    picture->setVisible(shown);
    return picture;
}

// Null when another scene is current or its base layer is of another type; callers then skip the
// honor screen's part.
HonnorLayer* honorScreen() {
    if (SceneManager::getCurrentSceneId() != kSceneHonnor) return nullptr;
    BaseScene* scene = currentBaseScene("ranking popup");
    return scene ? dynamic_cast<HonnorLayer*>(scene->getBaseLayer()) : nullptr;
}

// Returns void, so a handler can refuse and leave in one return statement.
void refuse(const char* text) { ScreenAlerts::post(text, nullptr, nullptr, true); }

}  // namespace

void RankPageLayer::createXQLayer(int row) {
    // Without an honor screen the page number is not checked at all.
    if (HonnorLayer* honor = honorScreen())
        if (honor->getNowPage() != m_style.pageNumber) return;
    if (!listTapsAllowed() || m_popup) return;
    // Reads the cache again instead of the row, so a popup opened after a like shows the new count
    // while the row still shows the old one. Row 1 is key 0.
    const RankList entries = ranking();
    const auto entry = entries.find(row - 1);
    if (entry == entries.end() || !entry->second) return;
    QKSoundManager::sharedManager()->playNews();
    buildPopup(*entry->second);
    switchHonorTouch(false);
    popupOpened();
}

void RankPageLayer::buildPopup(const RankStruct& entry) {
    m_popup = engine::Layer::create();
    m_popup->setPosition(static_cast<float>(halfW()), static_cast<float>(halfH()));
    // Far above the list, which the content layer holds at 13.
    m_content->addChild(m_popup, 100);
    ArtKit::place(m_popup, ArtKit::image("rank_xq_bg"), engine::Vec2(0, -33.32f), 1);
    const std::string avatar = "honnor_av_" + std::to_string(entry.rankAv == 0 ? 1 : entry.rankAv);
    ArtKit::place(m_popup, ArtKit::image(avatar), engine::Vec2(-112.5f, 91.63f), 2);
    placeText(m_popup, entry.rankName, 22, engine::Vec2(-75, 158.27f), true, 2);
    ArtKit::place(m_popup, ArtKit::image(m_style.distanceCaption), engine::Vec2(-22.5f, 124.95f), 2);
    engine::LabelAtlas* distance = ArtKit::digits(Utility::intToString(entry.rankCont), "rank_num", 22, 29, '0');
    if (distance) distance->setAnchorPoint(engine::Vec2(1, 0.5f));
    ArtKit::place(m_popup, distance, engine::Vec2(150, 83.3f), 2);
    ArtKit::place(m_popup, petPicture(entry.pet1), engine::Vec2(-15, -24.99f), 2);
    ArtKit::place(m_popup, petPicture(entry.pet2), engine::Vec2(82.5f, -24.99f), 2);
    ArtKit::place(m_popup, ArtKit::image("rank_xq_xing"), engine::Vec2(-37.5f, -91.63f), 2);
    // Kept as a member so that zan can update the count without rebuilding the popup.
    m_popupLikeLabel = placeText(m_popup, Utility::intToString(entry.zan), 22, engine::Vec2(-22.5f, -91.63f), true, 2);
    engine::LabelTTF* addLabel = placeText(m_popup, "加为好友", 25, engine::Vec2(-30, -208.25f), false, 4);

    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    m_popup->addChild(menu, 5);
    engine::MenuItem* close = ArtKit::button("btn_close", this, menu_selector(RankPageLayer::closeXQLayer));
    close->setPosition(142.5f, 166.6f);
    menu->addChild(close);
    const bool own = entry.uid == UserInfo::GetInstance()->userId;
    addPopupButtons(menu, entry, own);
    engine::MenuItem* like = ArtKit::button("rank_xq_btn_zan", this, menu_selector(RankPageLayer::zan));
    like->setPosition(0, -141.61f);
    // The like is sent by uid but the friend request by uuid, so the two tags must not be swapped.
    like->setTag(entry.uid);
    menu->addChild(like);
    engine::MenuItem* add = ArtKit::button("pet_chuzhan_+", this, menu_selector(RankPageLayer::addF));
    add->setPosition(60, -208.25f);
    add->setTag(entry.uuid);
    menu->addChild(add);
    // On the player's own entry the parts are made and then hidden, leaving only what suits
    // oneself.
    if (own)
        for (engine::Node* part :
             {static_cast<engine::Node*>(like), static_cast<engine::Node*>(addLabel), static_cast<engine::Node*>(add)})
            part->setVisible(false);
}

void RankPageLayer::closeXQLayer(engine::Ref*) {
    // A second close does nothing, so popupClosed and the honor screen's switch run once for each
    // popup closed here.
    if (!m_popup) return;
    m_content->removeChild(m_popup, true);
    m_popup = nullptr;
    m_popupLikeLabel = nullptr;
    popupClosed();
    switchHonorTouch(true);
}

void RankPageLayer::switchHonorTouch(bool on) const {
    if (HonnorLayer* honor = honorScreen()) honor->ssssetTouch(on);
}

void RankPageLayer::addF(engine::Ref* button) {
    // Read before closing, which removes the popup together with this button.
    const int uuid = static_cast<engine::Node*>(button)->getTag();
    closeXQLayer(nullptr);
    Singleton<HttpServerManager>::GetInstance()->addFriend(uuid);
}

void RankPageLayer::zan(engine::Ref* button) {
    UserInfo* user = UserInfo::GetInstance();
    // The daily limit comes first; a refused press changes nothing and does not count as a like.
    if (!user->canZan()) return refuse("每天只能赞20次，请明天再来吧~");
    const int uid = static_cast<engine::Node*>(button)->getTag();
    const RankList entries = ranking();
    // Doubles as the loop's stop sign: the search ends at the first entry with this uid, and -1
    // afterwards means the player is no longer in the cache, so the press is dropped without a
    // message.
    int key = -1;
    for (int i = 1; i <= m_rowCount && key < 0; ++i) {
        const auto entry = entries.find(i - 1);
        if (entry != entries.end() && entry->second && entry->second->uid == uid) key = i - 1;
    }
    if (key < 0) return;
    RankInfo* ranks = RankInfo::GetInstance();
    const std::string uidText = Utility::intToString(uid);
    if (ranks->likedToday(uidText)) return refuse("每天只能赞同一个玩家一次");

    // A new entry in the cache's place; the list's rows keep the old one, and its old count.
    auto liked = std::make_shared<RankStruct>(*entries.at(key));
    // A count of 41 becomes 42 here, in the copy only; label, cache and save then all take it from
    // there.
    ++liked->zan;
    if (m_popupLikeLabel) m_popupLikeLabel->setString(Utility::intToString(liked->zan));
    (ranks->*m_style.list)[key] = liked;
    (DataManager::GetInstance()->*m_style.save)();
    // This record is what likedToday finds, so a second press for the same player is refused.
    ranks->addLiked(uidText);

    if (m_popup && m_popupLikeLabel) LevelUp::addEffect(m_popup, m_popupLikeLabel->getPosition());
    user->addZan();
    // Nothing here waits for an answer: the new count stays on screen whatever the server replies.
    Singleton<HttpServerManager>::GetInstance()->addZan(uid);
}
