// The node walk that scripts and tests aim taps with: drawing order, what each node is drawn
// from, its world rectangle, and which nodes a tap at their centre can reach.
#include <gtest/gtest.h>

#include "FrameRunner.h"
#include "GLTestContext.h"
#include "NodeTap.h"
#include "TempDir.h"
#include "engine/label/LabelTTF.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/support/NodeQuery.h"
#include "engine/widgets/ScrollView.h"

using namespace engine;

namespace {

class Counter : public Ref {
public:
    void tapped(Ref*) { ++calls; }
    int calls = 0;
};

// Builds a scene with two image files: one used as a plain texture, the other cut into two named
// frames. The tests query the node tree and read no pixels, so the surface can be tiny while
// positions are still in 480 × 800 design points.
class NodeQueryTest : public testsupport::GLTest<8, 8> {
protected:
    void SetUp() override {
        // Comes first because loading textures needs the GL context.
        GLTest::SetUp();
        testsupport::writePng(dir.file("box.png"), 20, 10, [](int, int) { return testsupport::colors::kRed; });
        testsupport::writePng(dir.file("sheet.png"), 40, 40, [](int, int) { return testsupport::colors::kBlue; });
        Texture2D* sheet = TextureCache::getInstance()->addImage(dir.file("sheet.png"));
        // Both frames share one sheet, so only the frame name can tell their sprites apart.
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(sheet, Rect(0, 0, 10, 10)),
                                                        "a.png");
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(sheet, Rect(10, 0, 10, 10)),
                                                        "b.png");
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        frames.run();
    }
    void TearDown() override {
        // Both caches are singletons that outlive the test, and the next test uses the same frame
        // names again. They are emptied before the base class tears down, while the context is
        // still there for deleting textures.
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        GLTest::TearDown();
    }
    Sprite* add(Node* parent, Sprite* sprite, Vec2 position, int z = 0) {
        sprite->setPosition(position);
        parent->addChild(sprite, z);
        return sprite;
    }
    // For searches that must fail: returns the explanation, and records a failure if a node is
    // found after all. The count nth starts at 1.
    std::string why(const NodeQuery& query, int nth = 1) {
        NodeInfo found;
        std::string reason;
        EXPECT_FALSE(findShownNode(scene, query, nth, found, reason));
        return reason;
    }

    testsupport::FrameRunner frames;
    testsupport::TempDir dir;
    Scene* scene = nullptr;
};

TEST_F(NodeQueryTest, ListsEveryNodeInDrawingOrderWithWhatItIsDrawnFromAndWhereItIs) {
    Node* panel = Node::create();
    panel->setPosition(Vec2(100, 200));
    panel->setScale(2);
    scene->addChild(panel, 1);
    add(panel, Sprite::create(dir.file("box.png")), Vec2(10, 5));             // drawn after the panel
    add(panel, Sprite::createWithSpriteFrameName("a.png"), Vec2(0, 0), -1);   // before it
    add(scene, Sprite::createWithSpriteFrameName("b.png"), Vec2(50, 50), 0);  // before the panel (z 0 < 1)
    LabelTTF* label = LabelTTF::create("开 始", "Arial", 20);
    label->setPosition(Vec2(240, 400));
    scene->addChild(label, 2);

    // The list starts with the scene itself. A child with negative z comes before its own parent,
    // so a.png stands ahead of the panel but after b.png, which belongs to an earlier branch.
    const std::vector<NodeInfo> nodes = describeNodes(scene);
    ASSERT_EQ(nodes.size(), 6u);
    EXPECT_EQ(nodes[0].node, scene);
    EXPECT_EQ(nodes[1].frame, "b.png");
    EXPECT_EQ(nodes[2].frame, "a.png");
    EXPECT_EQ(nodes[3].node, panel);
    EXPECT_EQ(nodes[3].kind, "node");
    EXPECT_EQ(nodes[4].kind, "sprite");
    // Loaded from a file and not from a frame, so it has no frame name and is known by its full
    // path instead.
    EXPECT_EQ(nodes[4].frame, "");
    EXPECT_EQ(nodes[4].file, FileUtils::getInstance()->fullPathForFilename(dir.file("box.png")));
    EXPECT_EQ(nodes[5].kind, "label");
    EXPECT_EQ(nodes[5].text, "开 始");
    // 20 × 10 centred on (10, 5) in a panel at (100, 200) scaled 2: (100, 200) to (140, 220).
    const Rect box = nodes[4].world;
    EXPECT_FLOAT_EQ(box.origin.x, 100);
    EXPECT_FLOAT_EQ(box.origin.y, 200);
    EXPECT_FLOAT_EQ(box.size.width, 40);
    EXPECT_FLOAT_EQ(box.size.height, 20);
    // The whole list is in view; a node wrongly taken for hidden, off screen or clipped would show
    // here.
    for (const NodeInfo& node : nodes) EXPECT_EQ(node.shown, NodeShown::Shown) << node.kind;
}

TEST_F(NodeQueryTest, ASpriteNamesTheFrameItShowsNowAndForgetsItForATextureOfItsOwn) {
    Sprite* sprite = add(scene, Sprite::createWithSpriteFrameName("a.png"), Vec2(240, 400));
    EXPECT_EQ(sprite->getFrameName(), "a.png");
    // The name has to follow the frame on display, or a search for a.png would still find this
    // sprite.
    sprite->setDisplayFrame(SpriteFrameCache::getInstance()->spriteFrameByName("b.png"));
    EXPECT_EQ(sprite->getFrameName(), "b.png");
    EXPECT_EQ(sprite->displayFrame()->getName(), "b.png");
    // A texture set directly belongs to no named frame, so keeping "b.png" would describe a
    // picture no longer shown.
    sprite->setTexture(TextureCache::getInstance()->addImage(dir.file("box.png")));
    EXPECT_EQ(sprite->getFrameName(), "");
    EXPECT_EQ(Sprite::createWithTexture(sprite->getTexture())->getFrameName(), "");
}

// Three sprites of one frame: shown, under a hidden parent, off screen, clipped by a scroll
// view's window, and one more shown, in drawing order.
TEST_F(NodeQueryTest, FindsTheNthShownMatchAndCountsTheOthersByWhatHidesThem) {
    add(scene, Sprite::createWithSpriteFrameName("a.png"), Vec2(100, 100));
    Node* hidden = Node::create();
    hidden->setVisible(false);
    scene->addChild(hidden);
    // At the same place as the first sprite, so only its parent's visibility sets it apart.
    add(hidden, Sprite::createWithSpriteFrameName("a.png"), Vec2(100, 100));
    add(scene, Sprite::createWithSpriteFrameName("a.png"), Vec2(500, 100));  // right of the screen
    // The window covers x 0 to 100 and y 300 to 400 in the scene. Container point (150, 50) falls
    // at x 150, outside it, while (50, 50) lands at (50, 350).
    ScrollView* scroll = ScrollView::create(Size(100, 100));
    scroll->setPosition(Vec2(0, 300));
    scene->addChild(scroll);
    add(scroll->getContainer(), Sprite::createWithSpriteFrameName("a.png"), Vec2(150, 50));  // outside the window
    add(scroll->getContainer(), Sprite::createWithSpriteFrameName("a.png"), Vec2(50, 50));   // inside it
    add(scene, Sprite::create(dir.file("box.png")), Vec2(300, 700));
    LabelTTF* label = LabelTTF::create("go", "Arial", 20);
    label->setPosition(Vec2(240, 400));
    scene->addChild(label);

    // Each row names a match by its place among the shown ones only. The second a.png is thus the
    // one at (50, 350), although three that cannot be seen are drawn before it. A query with
    // several images accepts any of them, so an unknown name does no harm.
    const struct {
        NodeQuery query;
        int nth;
        float x, y;  // the centre found
    } found[] = {
        {NodeQuery::image({"a.png"}), 1, 100, 100},
        {NodeQuery::image({"a.png"}), 2, 50, 350},
        {NodeQuery::image({"nothing.png", "a.png"}), 2, 50, 350},
        {NodeQuery::image({dir.file("box.png")}), 1, 300, 700},
        {NodeQuery::text("go"), 1, 240, 400},
    };
    for (const auto& row : found) {
        NodeInfo node;
        std::string why;
        ASSERT_TRUE(findShownNode(scene, row.query, row.nth, node, why)) << row.query.description() << ": " << why;
        EXPECT_FLOAT_EQ(node.world.getMidX(), row.x) << row.query.description() << " " << row.nth;
        EXPECT_FLOAT_EQ(node.world.getMidY(), row.y) << row.query.description() << " " << row.nth;
    }
    // Five sprites use a.png, but only two are shown, so asking for a third fails and the other
    // three are counted by what keeps them from view.
    EXPECT_EQ(why(NodeQuery::image({"a.png"}), 3),
              "no shown node 3 of image a.png (2 shown, 1 hidden, 1 off screen, 1 clipped)");
    EXPECT_EQ(why(NodeQuery::image({"b.png"})),
              "no shown node 1 of image b.png (0 shown, 0 hidden, 0 off screen, 0 clipped)");
    // Text is compared with its case, so "Go" does not find the label "go".
    EXPECT_EQ(why(NodeQuery::text("Go")),
              "no shown node 1 of text \"Go\" (0 shown, 0 hidden, 0 off screen, 0 clipped)");
    // A sprite's file is no text, a label's text no image.
    EXPECT_NE(why(NodeQuery::text("a.png")), "");
    EXPECT_NE(why(NodeQuery::image({"go"})), "");
}

TEST_F(NodeQueryTest, TapNodeTapsTheButtonAtTheCentreOfTheNodeItFinds) {
    RefPtr<Counter> counter = makeRef<Counter>();
    auto* item = MenuItemSprite::create(Sprite::createWithSpriteFrameName("b.png"), nullptr, counter.get(),
                                        menu_selector(Counter::tapped));
    // An offset from the menu's origin at (240, 400), which puts the button at (140, 450), where
    // the tap has to land.
    item->setPosition(Vec2(-100, 50));  // the menu sits at the centre of the screen
    scene->addChild(Menu::createWithItems({item}));
    frames.run();
    EXPECT_TRUE(testsupport::tapNode(NodeQuery::image({"b.png"})));
    EXPECT_EQ(counter->calls, 1);
    // The sprite exists once, so a second match is refused with the finder's own reason. The
    // result is kept in a variable and inspected, so this expected refusal does not fail the test.
    const ::testing::AssertionResult missing = testsupport::tapNode(NodeQuery::image({"b.png"}), 2);
    EXPECT_FALSE(missing);
    EXPECT_STREQ(missing.message(), "no shown node 2 of image b.png (1 shown, 0 hidden, 0 off screen, 0 clipped)");
    // Unchanged, so the failed search sent no tap to the button.
    EXPECT_EQ(counter->calls, 1);
}

}  // namespace
