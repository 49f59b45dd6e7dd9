// The drop layer's own shows: the power-up banners sliding across the screen, pop-ups that serve
// both a banner and a coin in turn, and a field of coins coming down with the scroll.
#include "BattleCfg.h"
#include "BattleFixture.h"
#include "MyLayer.h"
#include "PropLayer.h"
#include "PropObj.h"
#include "ResourceManager.h"
#include "ScoreObj.h"
#include "engine/base/Array.h"
#include "engine/render/Texture2D.h"
#include "engine/sprite/Sprite.h"

#include <set>
#include <string>
#include <vector>

namespace {

// Compares the end of the texture's path with the file registered for the key, so directories in
// front do not matter. A key without a file counts as not shown, since an empty ending would match
// any path; a sprite without a texture has an empty path and fails too.
bool showsKey(const engine::Sprite* sprite, const std::string& key) {
    const std::string& file = ResourceManager::GetInstance()->getLocalImageString(key);
    // The conditional yields a temporary string, and binding it to a const reference keeps it
    // alive until the function returns.
    const std::string& path = sprite->getTexture() ? sprite->getTexture()->getPath() : std::string();
    // The size check comes before the subtraction below, which would wrap around for a path
    // shorter than the file name.
    return !file.empty() && path.size() >= file.size() &&
           path.compare(path.size() - file.size(), file.size(), file) == 0;
}

class PropShows : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        startBattle("1");
        ASSERT_GT(runUntilHeroPlaced(), 0);
        player()->endBullet();
    }
    PropLayer* props() const { return scene()->propLayer(); }
    // Pop-ups are appended to the list, so the last entry is the one shown most recently; an empty
    // list gives null.
    ScoreObj* lastPopup() const {
        engine::Array* popups = data().scoreList;
        return popups->count() ? static_cast<ScoreObj*>(popups->objectAtIndex(popups->count() - 1)) : nullptr;
    }
};

TEST_F(PropShows, APowerUpBannerSlidesInFromTheRightAndStaysOffTheLeftEdgeFadedOut) {
    for (int kind = 2; kind <= 5; ++kind) {
        props()->ShowProp(kind);
        ScoreObj* banner = lastPopup();
        ASSERT_NE(banner, nullptr) << kind;
        EXPECT_EQ(banner->getParent(), props());
        EXPECT_EQ(banner->getZOrder(), 11);
        // The banner starts 150 points beyond the right edge of the 480 wide screen and ends as
        // far beyond the left one.
        EXPECT_FLOAT_EQ(banner->getPositionX(), 480 + 150);
        const float y = banner->getPositionY();
        // The height may vary from banner to banner, so it is held to a band, about 483.3 to
        // 566.6, with a little room for float rounding.
        EXPECT_GE(y, 400 + 100 * 0.833f - 0.01f) << kind;
        EXPECT_LE(y, 400 + 200 * 0.833f + 0.01f) << kind;
        EXPECT_TRUE(showsKey(banner->sign(), "itt_" + std::to_string(kind))) << kind;
        EXPECT_FALSE(banner->amount()->isVisible()) << "a banner shows its title alone";

        // At 56 frames a second 12 frames last about 0.21 s, just past the slide in.
        run(12);  // 0.2 s: in place right of the middle
        EXPECT_FLOAT_EQ(banner->getPositionX(), 240 + 120);
        EXPECT_FLOAT_EQ(banner->getPositionY(), y);
        EXPECT_EQ(banner->sign()->getOpacity(), 255) << "opaque for its first second";
        run(56 + 17 + 56);  // the wait, the slide out, and the fade's end
        EXPECT_FLOAT_EQ(banner->getPositionX(), -150);
        EXPECT_EQ(banner->sign()->getOpacity(), 0);
        EXPECT_TRUE(data().scoreList->containsObject(banner)) << "below the top edge it is never taken back";
    }
}

TEST_F(PropShows, APopupUsedForABannerShowsACoinAgainWhenReused) {
    props()->ShowProp(3);
    ScoreObj* popup = lastPopup();
    // The pop-up leaves the list before it is handed back, so that the lastPopup call after
    // ShowScore can only find what that call added. Getting the same pointer then proves the
    // reuse, and the checks after it prove that the banner's title and hidden amount were undone.
    data().scoreList->removeObject(popup);
    props()->removeScore(popup);
    props()->ShowScore(11, 240, 400);
    ASSERT_EQ(lastPopup(), popup) << "the pooled pop-up";
    EXPECT_TRUE(showsKey(popup->sign(), "get_gb"));
    EXPECT_TRUE(popup->amount()->isVisible());
    EXPECT_TRUE(showsKey(popup->amount(), "get_gb_10"));
}

TEST_F(PropShows, ACoinFieldComesDownWithTheScrollFasterDuringASprint) {
    // Drops may already be lying about, so the field is taken as everything appended after this
    // count.
    const std::size_t before = data().propList->count();
    props()->CreateCoinList();
    ASSERT_EQ(data().propList->count(), before + 81);
    std::vector<PropObj*> field;
    // The sets drop repeated values, so 81 coins in nine columns and nine rows leave nine entries
    // in each. This relies on coins of one row or column having exactly equal floats.
    std::set<float> columns, rows;
    for (std::size_t i = before; i < data().propList->count(); ++i) {
        auto* coin = static_cast<PropObj*>(data().propList->objectAtIndex(i));
        EXPECT_EQ(coin->kind, 1);
        field.push_back(coin);
        columns.insert(coin->getPositionX());
        rows.insert(coin->getPositionY());
    }
    EXPECT_EQ(columns, (std::set<float>{60, 105, 150, 195, 240, 285, 330, 375, 420}));
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_FLOAT_EQ(*rows.begin(), 800);
    // Rows lie 99.96 apart, which puts the highest at 800 + 799.68 = 1599.68.
    EXPECT_NEAR(*rows.rbegin(), 800 + 8 * 99.96f, 0.01f);

    struct Case {
        uint8_t sprinting;
        float step;
    };
    // A sprint moves the coins five times as far per frame: 5 * 4.165 = 20.825.
    for (const Case& c : {Case{0, 4.165f}, Case{1, 20.825f}}) {
        BattleCfg::MyStat_speedup = c.sprinting;
        std::vector<float> heights;
        // Heights are taken anew right before the single frame, so each case measures one step,
        // whatever the case before it moved.
        for (PropObj* coin : field) heights.push_back(coin->getPositionY());
        run(1);
        for (std::size_t i = 0; i < field.size(); ++i)
            EXPECT_NEAR(heights[i] - field[i]->getPositionY(), c.step, 0.001f) << "sprinting " << int(c.sprinting);
    }
    // The flag is static and would outlast this test, so it is put back.
    BattleCfg::MyStat_speedup = 0;
    // A drop thrown by a kill jumps on its own, never moved this way.
    PropObj* thrown = props()->Create(1, 240, 700);
    EXPECT_EQ(thrown->selector, 0);
}

}  // namespace
