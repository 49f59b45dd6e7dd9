// The page chrome and the line-up strip of the page builders.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "BaseLayer.h"
#include "PbLayer.h"
#include "UiKitFixture.h"
#include "UserInfo.h"
#include "engine/base/Dictionary.h"
#include "engine/label/LabelAtlas.h"
#include "engine/menu/Menu.h"
#include "engine/sprite/Sprite.h"
#include "scrollViewLayer.h"

using namespace engine;

namespace {

// Builds the page chrome and the hero strip into a layer, then reads the node tree back. The tests
// put their input into UserInfo, call PbLayer, and compare the result: shows() recognises a sprite
// by its texture and cells() turns a strip into short strings. SetUp clears only two ownership
// flags, so each test sets the line-up, open count, coins or gems it depends on.
class PageTest : public UiKitFixture {
protected:
    void SetUp() override {
        UiKitFixture::SetUp();
        user = UserInfo::GetInstance();
        user->heroOwned[1] = user->heroOwned[2] = 0;
    }
    bool shows(Node* node, const char* key) const {
        // A null node or one that is no Sprite gives false. The texture is checked for null first,
        // so a sprite without one can't match an image that failed to load. The match compares
        // pointers and so relies on the cache returning the same texture for the same path.
        auto* sprite = dynamic_cast<Sprite*>(node);
        return sprite && sprite->getTexture() &&
               sprite->getTexture() == TextureCache::getInstance()->addImage(image(key));
    }
    // The strip's cells left to right: the avatar key or "unknow", "+" for a closed position,
    // "*" for a highlight.
    std::vector<std::string> cells(Node* parent) const {
        // The strip's container must be the last child of parent, with the scrollViewLayer among
        // its own children.
        Node* container = parent->getChildren().back().get();
        scrollViewLayer* strip = nullptr;
        for (const auto& child : container->getChildren())
            if ((strip = dynamic_cast<scrollViewLayer*>(child.get()))) break;
        // The cells sit one level down, in the first child of the scroll view's own container.
        Node* content = strip->getScrollView()->getContainer()->getChildren()[0].get();
        std::map<int, std::string> byCell;
        for (const auto& child : content->getChildren()) {
            // Cells are 97 wide: x from 0 to 96 is cell 0, and x = 150 gives cell 1. An avatar,
            // plus and highlight in the same band merge into one string.
            const int cell = static_cast<int>(child->getPositionX()) / 97;
            // The entry is made before the sprite is recognised, so an unknown sprite in a cell of
            // its own shows up as an extra empty string and fails the comparison.
            std::string& text = byCell[cell];
            // Avatars and "unknow" go in front while markers are appended, so a plus met before
            // its "unknow" still reads "unknow+".
            if (shows(child.get(), "char_list_unknow"))
                text = "unknow" + text;
            else if (shows(child.get(), "char_jia"))
                text += "+";
            else if (shows(child.get(), "fuhuo_selected"))
                text += "*";
            else
                for (char hero = '1'; hero <= '7'; ++hero)
                    if (shows(child.get(), ("honnor_av_" + std::string(1, hero)).c_str()))
                        text = "av" + std::string(1, hero) + text;
        }
        // The map runs in ascending cell order, whatever the order of the children. A cell without
        // children is skipped, not returned as empty.
        std::vector<std::string> out;
        for (const auto& entry : byCell) out.push_back(entry.second);
        return out;
    }

    UserInfo* user = nullptr;
};

// One line-up and the strip it must give. Each digit of lineUp is a hero, shown in the order
// written; positions beyond open carry a plus; owning the extra hero makes the strip seven cells
// long instead of five.
struct StripCase {
    const char* lineUp;
    int open;
    bool heroTwoOrThreeOwned;
    std::vector<std::string> cells;
};

// WithParamInterface adds only the parameter, as PageTest already brings the gtest base class.
class LineUpStrip : public PageTest, public ::testing::WithParamInterface<StripCase> {};

}  // namespace

TEST_P(LineUpStrip, CellsFollowTheLineUpAndTheOpenPositions) {
    const StripCase c = GetParam();
    user->chuzhanList = c.lineUp;
    user->chuzhanKeng = c.open;
    user->heroOwned[1] = c.heroTwoOrThreeOwned ? 1 : 0;
    user->heroOwned[2] = 0;
    RefPtr<Layer> parent(Layer::create());
    PbLayer::createChuzhanList(parent.get(), true, nullptr, nullptr);
    EXPECT_EQ(cells(parent.get()), c.cells);
    EXPECT_FLOAT_EQ(parent->getChildren().back()->getPositionY(), 400 + 191.59f);
}

// For "15" with 3 open, two avatars are followed by one open "unknow", then two with a plus. An
// empty line-up still shows hero 1, and seven heroes are cut to the first five cells.
INSTANTIATE_TEST_SUITE_P(
    PbLayer, LineUpStrip,
    ::testing::Values(StripCase{"1", 1, false, {"av1*", "unknow+", "unknow+", "unknow+", "unknow+"}},
                      StripCase{"15", 3, false, {"av1*", "av5*", "unknow", "unknow+", "unknow+"}},
                      StripCase{"", 2, false, {"av1*", "unknow", "unknow+", "unknow+", "unknow+"}},
                      StripCase{"1234567", 7, false, {"av1*", "av2*", "av3*", "av4*", "av5*"}},
                      StripCase{"2413", 5, true, {"av2*", "av4*", "av1*", "av3*", "unknow", "unknow+", "unknow+"}}),
    [](const ::testing::TestParamInfo<StripCase>& param) {
        // Test names must be unique and hold only letters, digits and underscores; the last case
        // becomes "LineUp2413Open5SevenCells".
        return std::string("LineUp") + (*param.param.lineUp ? param.param.lineUp : "Empty") + "Open" +
               std::to_string(param.param.open) + (param.param.heroTwoOrThreeOwned ? "SevenCells" : "");
    });

TEST_F(PageTest, HighlightsAndTheReviveStrip) {
    user->chuzhanList = "123";
    user->chuzhanKeng = 3;
    RefPtr<Layer> parent(Layer::create());
    PbLayer::createChuzhanList_fuhuo(parent.get(), Vec2(100, 200), nullptr, nullptr);
    Node* container = parent->getChildren().back().get();
    EXPECT_EQ(container->getPosition(), Vec2(100, 200));
    EXPECT_EQ(container->getChildrenCount(), 1u);  // no background
    // Seven cells although SetUp cleared both ownership flags, which leave the other strip at
    // five.
    EXPECT_EQ(cells(parent.get()).size(), 7u);
    // Gives one digit per highlight, so "010" means that only the second is lit.
    auto visible = [] {
        std::string out;
        for (int i = 1; i <= 3; ++i)
            out += static_cast<Node*>(PbLayer::m_chuzhanListSelected->objectForKey(std::to_string(i)))->isVisible()
                       ? '1'
                       : '0';
        return out;
    };
    // visible() looks up keys "1" to "3" without a null check, so the count is asserted first.
    ASSERT_EQ(PbLayer::m_chuzhanListSelected->count(), 3u);
    PbLayer::chuzhanListSelected(2);
    EXPECT_EQ(visible(), "010");
    // Neither 0 nor 5 is a key of the three highlights, so both calls leave all of them hidden.
    PbLayer::chuzhanListSelected(0);
    EXPECT_EQ(visible(), "000");
    PbLayer::chuzhanListSelected(5);
    EXPECT_EQ(visible(), "000");
}

TEST_F(PageTest, ChromeTitlesCountersAndTopMenu) {
    user->setMyCoin(1234);
    user->gems = 56;
    struct TitleCase {
        SceneID id;
        const char* title;
    };
    // The hall is expected to show the pet title.
    for (TitleCase c : {TitleCase{kScenePet, "pet_title"}, TitleCase{kSceneShop, "shop_title"},
                        TitleCase{kSceneUserinfo, "userinfo_title"}, TitleCase{kSceneChar, "char_title"},
                        TitleCase{kSceneCheck, "check_title"}, TitleCase{kSceneHonnor, "honnor_title"},
                        TitleCase{kSceneHall, "pet_title"}}) {
        SCOPED_TRACE(c.title);
        RefPtr<BaseLayer> layer(BaseLayer::create());
        EXPECT_EQ(layer->coinLabel, nullptr);
        layer->changeCoin("9");  // no counters yet: nothing happens
        // The layer must be set before createBg, which adds the chrome to it.
        PbLayer::setBaseLayer(layer.get());
        PbLayer::createBg(c.id);
        ASSERT_NE(layer->coinLabel, nullptr);
        EXPECT_EQ(layer->coinLabel->getString(), "1234");
        EXPECT_EQ(layer->goldLabel->getString(), "56");
        EXPECT_EQ(layer->coinLabel->getPosition(), Vec2(93.75f, 691.55f));
        EXPECT_EQ(layer->goldLabel->getPosition(), Vec2(292.5f, 691.55f));
        layer->changeGold("7");
        EXPECT_EQ(layer->goldLabel->getString(), "7");
        ASSERT_NE(layer->topMenu, nullptr);
        ASSERT_EQ(layer->topMenu->getChildrenCount(), 3u);
        const auto& items = layer->topMenu->getChildren();
        EXPECT_EQ(items[0]->getPosition(), Vec2(37.5f, 758.35f));
        EXPECT_EQ(items[1]->getPosition(), Vec2(206.25f, 691.55f));
        EXPECT_EQ(items[2]->getPosition(), Vec2(405, 691.55f));
        EXPECT_FLOAT_EQ(items[1]->getScale(), 0);  // the plus buttons pop in
        for (const auto& item : items) EXPECT_TRUE(item->pressScale().enabled);
        // The title bar slides down from above the screen.
        Node* titleBar = nullptr;
        // The bar is found by its two children and its height above 800. The search has to come
        // before any frame runs, because the bar ends at 758.35.
        for (const auto& child : layer->getChildren())
            if (child->getChildrenCount() == 2 && child->getPositionY() > 800) titleBar = child.get();
        ASSERT_NE(titleBar, nullptr);
        EXPECT_TRUE(shows(titleBar->getChildren()[1].get(), c.title));
        // The layer joins the scene only now, so the checks above saw the starting state.
        scene->addChild(layer.get());
        runSeconds(0.3f);
        EXPECT_EQ(titleBar->getPosition(), Vec2(240, 758.35f));
        layer->removeFromParent();
    }
}
