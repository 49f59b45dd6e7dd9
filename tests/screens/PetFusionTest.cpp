// The pet hub's fusion tab, through taps: a king fused and saved with its gems, the pages'
// level gates, the page a confirmation names, what a wait that never completes leaves, a
// fused pet's slot, and the detail popup.
#include <algorithm>

#include "GemSpend.h"
#include "HttpServerManager.h"
#include "PetFixture.h"
#include "PetHechengLayer.h"
#include "ScreenAlerts.h"
#include "UserInfo.h"
#include "engine/support/NodeQuery.h"
#include "scrollViewLayer.h"

namespace {

// The least experience of a pet at the level.
int expAtLevel(int level) { return (2500 * (level - 1) + 7500) * (level - 1) / 2; }

// The new pet takes the next free key, so pets added to an empty save get keys 0, 1, 2 and so on;
// tests rely on this to reach a pet by its key. Level 25 gives (2500 * 24 + 7500) * 24 / 2 =
// 810000 experience, level 1 gives 0.
void addPet(UserInfo& user, int type, int level) {
    BaobaoInfo pet;
    pet.type = pet.skilltype = type;
    pet.exp = expAtLevel(level);
    user.pets[static_cast<int32_t>(user.pets.size())] = pet;
}

// Keeps the order of the list, so comparing the result checks the pets' order as well as their
// types.
std::vector<int> typesOf(const std::vector<BaobaoInfo>& pets) {
    std::vector<int> types;
    for (const BaobaoInfo& pet : pets) types.push_back(pet.type);
    return types;
}

// The node under the root draws the frame, shown on screen.
bool showsFrame(engine::Node* root, const char* frame) {
    engine::NodeInfo found;
    std::string why;
    // A null root answers false without a search, so a popup that failed to open fails the
    // expectation instead of crashing the test.
    return root && engine::findShownNode(root, imageQuery(frame), 1, found, why);
}

// Reads the pets in memory, where savedPets() reads the save; a test compares both to see that a
// fusion reached each.
std::vector<int> petTypes() {
    std::vector<int> types;
    for (const auto& entry : UserInfo::GetInstance()->pets) types.push_back(entry.second.type);
    return types;
}

// A fusion here goes in three steps: tapFuse() only opens the confirmation, pressOk() takes the
// gems and starts the wait, and kPurchasePoll frames later the pets are exchanged and saved.
// Checks placed between the steps see the state in between.
class PetFusionTest : public PetFixture {
protected:
    // The hub from the save, on the fusion tab.
    void openFusion(const std::function<void(UserInfo&)>& edit) {
        openPets(edit);
        // A failed ASSERT returns from this helper only, not from the test that called it.
        ASSERT_TRUE(testsupport::tapNode(imageQuery("pet_btn_hecheng_a")));
        run(1);
        // Drops the tab button's sound, so a test's first takeEffects() holds only what its own
        // taps played.
        takeEffects();
    }
    // Page 1 complete (pets 101 to 105 at level 25) with the gems, and what else the edit adds.
    void openWithPageOne(int gems, const std::function<void(UserInfo&)>& more = {}) {
        // The five pets get keys 0 to 4, so key 2 is pet 103. The extra edit runs last: it can
        // change these pets, and pets it adds start at key 5.
        openFusion([gems, more](UserInfo& user) {
            user.gems = gems;
            for (int type = 101; type <= 105; ++type) addPet(user, type, 25);
            if (more) more(user);
        });
    }
    // Usable only while the hub is the current screen: in another scene hub() is null and this
    // would dereference it.
    static PetHechengLayer* fusion() { return hub()->hechengLayer(); }
    static int shownPage() { return fusion()->pageView()->getNowPage(); }
    // A page of the view's content.
    static engine::Node* page(int p) {
        // Pages carry their number, from 1, as their tag. The page is looked up anew on each call
        // because a fusion rebuilds the pages, which would leave a kept pointer stale.
        return fusion()->pageView()->getScrollView()->getContainer()->getChildren().front()->getChildByTag(p);
    }
    void turnRight(int pages) {
        // With 0 pages nothing is tapped, which is how the page 1 gate cases stay where the tab
        // opened.
        for (int i = 0; i < pages; ++i) {
            ASSERT_TRUE(testsupport::tapNode(imageQuery("pet_hecheng_right")));
            run(kBounce);
        }
    }
    void tapFuse() {
        // This picture is on the button only while the page can be fused; otherwise
        // pet_hecheng_btn_2 stands in its place and the tap finds nothing.
        ASSERT_TRUE(testsupport::tapNode(imageQuery("pet_hecheng_btn_1")));
        run(kBounce);
    }
    // The newest box's text, or an empty string with no box open, so a missing box shows up as a
    // text mismatch rather than a read past the end.
    std::string boxText() const { return boxes().empty() ? "" : textOf(boxes().back()); }
};

// Pets 101 to 105 at level 25 and 150 gems: the tab's first page, its confirmation, the wait
// and the king pet, saved with the gems in all three files.
TEST_F(PetFusionTest, AKingIsFusedFromPageOneAndSavedWithItsGems) {
    // 150 gems against a price of 100 leave 50, which tells a price taken once from a balance
    // emptied or charged twice.
    openWithPageOne(150);
    ASSERT_NE(fusion(), nullptr);
    EXPECT_EQ(shownPage(), 1);
    EXPECT_EQ(countShown(page(1), "pet_hecheng_zz"), 0) << "no cover: every pet is there";
    EXPECT_EQ(countShown(page(1), "pet_hecheng_lv25"), 5);
    EXPECT_EQ(countShown(page(1), "pet_hecheng_btn_2"), 0);
    savePicture("pet_fusion");

    tapFuse();
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"ui_button.wav"});
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxText(), "合成需要100钻石，是否继续?");
    pressOk();
    EXPECT_EQ(busyText(), "操作中");
    EXPECT_FALSE(touchOn());
    EXPECT_EQ(UserInfo::GetInstance()->gems, 50) << "taken at the OK";
    EXPECT_TRUE(takeEffects().empty()) << "the OK is silent";

    // Until these frames have run only the gems have changed; the exchange of pets and the save
    // come with the end of the wait.
    run(kPurchasePoll);
    EXPECT_TRUE(touchOn());
    EXPECT_EQ(busyText(), "");
    EXPECT_EQ(petTypes(), std::vector<int>{106});
    EXPECT_EQ(typesOf(savedPets()), std::vector<int>{106});
    EXPECT_EQ(savedNumber("user_newGold"), 50);
    EXPECT_EQ(savedText("s_2"), "1");
    EXPECT_TRUE(saveFilesAgree());
    EXPECT_EQ(gemCounter(), "50");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxText(), "合成成功");
    EXPECT_EQ(shownPage(), 1);
    EXPECT_EQ(countShown(page(1), "pet_hecheng_zz"), 5) << "the pages are rebuilt: the five are gone";

    // 6 * 56 frames are six seconds, one more than the wait's limit of 5 s, so a time-out left
    // running would have added its box by now.
    run(6 * 56);
    EXPECT_EQ(boxes().size(), 1u) << "no time-out after a fusion that completed";
}

// One page with its five ingredients at a level. With level 25 and shortOne 3, the third pet is
// made at level 24 and the other four at 25, so that one pet alone decides the gate.
struct GateCase {
    // Becomes part of the test's name, so it must be unique in the suite and hold only letters,
    // digits and underscores.
    const char* name;
    int page;
    int level;     // of every ingredient
    int shortOne;  // an ingredient's place (1 to 5) one level short, 0 for none
    bool fusable;
};

// The fixture already descends from the test base class, so the parameter comes through
// WithParamInterface; TestWithParam would bring in that base a second time.
class PetFusionGateTest : public PetFusionTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(PetFusionGateTest, EachPageNeedsItsLevelOfAllFive) {
    const GateCase& c = GetParam();
    const PetHechengLayer::Recipe recipe = PetHechengLayer::recipe(c.page);
    openFusion([&](UserInfo& user) {
        // 500 covers the dearest price, 200, so the levels are all that can keep a page shut.
        user.gems = 500;
        for (int i = 0; i < 5; ++i) addPet(user, recipe.ingredients[i], c.level - (c.shortOne == i + 1 ? 1 : 0));
    });
    turnRight(c.page - 1);
    ASSERT_EQ(shownPage(), c.page);
    // One cover, over the pet that is a level short: owning the pet is not enough to uncover it.
    EXPECT_EQ(countShown(page(c.page), "pet_hecheng_zz"), c.fusable ? 0 : 1);
    EXPECT_EQ(countShown(page(c.page), "pet_hecheng_lv" + std::to_string(recipe.level)), 5);
    EXPECT_EQ(countShown(page(c.page), "pet_hecheng_btn_1"), c.fusable ? 1 : 0);
    EXPECT_EQ(countShown(page(c.page), "pet_hecheng_btn_2"), c.fusable ? 0 : 1);
    // A page that is short has no fuse button to tap, so its case ends here.
    if (!c.fusable) return;
    tapFuse();
    // The prices are written out here while the saved gems below are checked against recipe.price,
    // so a price changed in the recipe alone fails on the text.
    EXPECT_EQ(boxText(), c.page == 6 ? "合成需要200钻石，是否继续?" : "合成需要100钻石，是否继续?");
    pressOk();
    run(kPurchasePoll);
    EXPECT_EQ(petTypes(), std::vector<int>{recipe.result});
    EXPECT_EQ(savedNumber("user_newGold"), 500 - recipe.price) << "the gems are saved with the pet";
}

// Each page is tried exactly at its level and with one pet a level below. The short place moves
// through 3, 1, 5, 2, 4 on pages 1 to 5, so each of the five places is tested.
INSTANTIATE_TEST_SUITE_P(
    Pages, PetFusionGateTest,
    ::testing::Values(GateCase{"Page1At25", 1, 25, 0, true}, GateCase{"Page1OneAt24", 1, 25, 3, false},
                      GateCase{"Page2At50", 2, 50, 0, true}, GateCase{"Page2OneAt49", 2, 50, 1, false},
                      GateCase{"Page3At75", 3, 75, 0, true}, GateCase{"Page3OneAt74", 3, 75, 5, false},
                      GateCase{"Page4At100", 4, 100, 0, true}, GateCase{"Page4OneAt99", 4, 100, 2, false},
                      GateCase{"Page5At100NotMore", 5, 100, 0, true}, GateCase{"Page5OneAt99", 5, 100, 4, false},
                      GateCase{"BossKingsAt100", 6, 100, 0, true}, GateCase{"BossOneKingAt99", 6, 100, 1, false}),
    [](const ::testing::TestParamInfo<GateCase>& param) { return std::string(param.param.name); });

TEST_F(PetFusionTest, TheOkFusesThePageItsBoxNamedWhateverWasPagedSince) {
    // Both pages can be fused, so fusing the page on show instead of the one confirmed would
    // succeed too, and leave 101 to 105 in the list.
    openWithPageOne(300, [](UserInfo& user) {
        for (int type = 201; type <= 205; ++type) addPet(user, type, 50);
    });
    tapFuse();
    turnRight(1);  // the arrows still work under the box
    ASSERT_EQ(shownPage(), 2);
    pressOk();
    run(kPurchasePoll);
    // The king comes after the pets that were kept. Both pages cost 100, so it is this list, not
    // the gems, that tells which page was fused.
    EXPECT_EQ(petTypes(), (std::vector<int>{201, 202, 203, 204, 205, 106}));
    EXPECT_EQ(typesOf(savedPets()), petTypes());
    EXPECT_EQ(savedNumber("user_newGold"), 200) << "the price its box named";
}

TEST_F(PetFusionTest, AnIngredientGoneBeforeTheOkSpendsNothing) {
    openWithPageOne(150);
    tapFuse();
    // Sold on another tab while the box was open.
    UserInfo::GetInstance()->BB_subBaobao(2);
    UserInfo::GetInstance()->BB_sort();
    // The page was complete when the box opened, so the OK has to check the ingredients again
    // before it takes gems or starts a wait.
    pressOk();
    EXPECT_EQ(busyText(), "");
    EXPECT_EQ(UserInfo::GetInstance()->gems, 150);
    EXPECT_FALSE(GemSpend::waiting());
}

TEST_F(PetFusionTest, TooFewGemsOfferTheRechargeAndChangeNothing) {
    // One gem below the price. The confirmation still opens; the balance is checked at the OK,
    // where the recharge box takes the confirmation's place.
    openWithPageOne(99);
    tapFuse();
    pressOk();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxText(), text("not_enough_gold"));
    EXPECT_EQ(boxes()[0]->getType(), kAlertRecharge);
    EXPECT_EQ(UserInfo::GetInstance()->gems, 99);
    EXPECT_EQ(petTypes().size(), 5u);
}

// A wait whose gems never come back ends after 5 s: its overlay goes and touch comes back,
// while a box posted meanwhile from outside the tab stays open.
TEST_F(PetFusionTest, ATimeOutClosesOnlyItsOwnOverlay) {
    openWithPageOne(150);
    tapFuse();
    pressOk();
    Singleton<HttpServerManager>::GetInstance()->done = false;  // the facade never answers
    ScreenAlerts::post("发送成功", nullptr, nullptr, false);
    // 281 frames, one past the five seconds, so the limit has been reached.
    run(5 * 56 + 1);
    EXPECT_EQ(busyText(), "");
    EXPECT_TRUE(touchOn());
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxText(), "发送成功");
    EXPECT_EQ(petTypes().size(), 5u) << "nothing fused";
}

TEST_F(PetFusionTest, AFusedPetsSlotIsFreedInTheSameSave) {
    openWithPageOne(150, [](UserInfo& user) {
        user.pets[2].isGo = 1;  // 103 flies in hero 1's first slot
        user.pets[2].isGoSt = 1;
        user.petSlot[0][0] = 1;
    });
    // Shows the slot taken in the save first, so the 0 after the fusion is a change and not just
    // an unset value.
    ASSERT_EQ(savedNumber("user_fightBB_1"), 1);
    tapFuse();
    pressOk();
    run(kPurchasePoll);
    EXPECT_EQ(savedNumber("user_fightBB_1"), 0);
    const std::vector<BaobaoInfo> saved = savedPets();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].isGo, 0);
    EXPECT_EQ(UserInfo::GetInstance()->getBBst_1(1), nullptr);
}

TEST_F(PetFusionTest, AFusionPaidForCompletesWhenTheBackKeyLeavesDuringTheWait) {
    // Exactly the price: a balance equal to the price is enough and ends at 0.
    openWithPageOne(100);
    tapFuse();
    pressOk();
    hub()->keyBackClicked();
    run(1);
    ASSERT_EQ(SceneManager::getCurrentSceneId(), kSceneHall);
    // The hub is gone by now, so the wait must finish without its layer; the checks below read
    // only the save and the screen's touch.
    run(kPurchasePoll);
    EXPECT_EQ(typesOf(savedPets()), std::vector<int>{106});
    EXPECT_EQ(savedNumber("user_newGold"), 0);
    EXPECT_TRUE(touchOn());
}

TEST_F(PetFusionTest, APetsDetailPopupTurnsTheScreenOffUntilItsClose) {
    openFusion([](UserInfo& user) { addPet(user, 101, 1); });
    ASSERT_TRUE(testsupport::tapNode(imageQuery("b_ice_01_02.png")));
    run(30);  // flown in
    ASSERT_NE(fusion()->detailPopup(), nullptr);
    EXPECT_TRUE(showsFrame(fusion()->detailPopup(), "petName_101.png"));
    EXPECT_TRUE(showsFrame(fusion()->detailPopup(), "b_ice_01_02.png"));
    EXPECT_FALSE(topBarOn());
    EXPECT_FALSE(tabRowOn());
    EXPECT_TRUE(takeEffects().empty()) << "a pet's tap is silent";
    savePicture("pet_fusion_detail");

    ASSERT_TRUE(testsupport::tapNode(imageQuery("b_ice_02_02.png")));
    run(1);
    EXPECT_TRUE(showsFrame(fusion()->detailPopup(), "petName_101.png")) << "one popup at a time";
    turnRight(1);
    EXPECT_EQ(shownPage(), 2) << "the arrows still work";

    ASSERT_TRUE(testsupport::tapNode(imageQuery("btn_close")));
    run(kBounce);
    EXPECT_EQ(fusion()->detailPopup(), nullptr);
    EXPECT_TRUE(topBarOn());
    EXPECT_TRUE(tabRowOn());
}

TEST_F(PetFusionTest, ChoosingTheTabAgainGoesBackToPageOne) {
    openFusion({});
    turnRight(3);
    ASSERT_EQ(shownPage(), 4);
    // The tab is already chosen, so its button shows the _b picture.
    ASSERT_TRUE(testsupport::tapNode(imageQuery("pet_btn_hecheng_b")));
    run(1);
    EXPECT_EQ(shownPage(), 1);
    // Nothing was drained since the tab opened, so this also shows that the three arrow taps were
    // silent.
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"news.mp3"});
}

}  // namespace
