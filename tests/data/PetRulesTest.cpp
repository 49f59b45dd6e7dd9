/*
 * Exercises the pet part of the player record: adding, removing and feeding pets, and deploying
 * them into the two slots a hero has. A deployment is kept in two places that must agree, the
 * hero's entry in petSlot and the isGo and isGoSt fields of the pet, so the tests set up and check
 * both sides. The fixture works on the one shared UserInfo, so init() has to clear it before each
 * test.
 */
#include "DataTest.h"

#include "DataManager.h"
#include "UserInfo.h"

namespace {

class PetRules : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        user.init();
    }
    // Pets of these ids with keys 0, 1, 2, ...; no save.
    void givePets(std::initializer_list<int> ids) {
        // The key is the list size before the insertion, so a later call goes on numbering where
        // the list ends, provided the keys have no gaps.
        for (int id : ids) {
            BaobaoInfo pet;
            pet.type = pet.skilltype = id;
            user.pets[static_cast<int32_t>(user.pets.size())] = pet;
        }
    }
    // Heroes count from 1, the array from 0. A slot holds 0 when free, 1 when taken and -1 when
    // locked. The pets' own fields are not touched.
    void setSlots(int hero, int first, int second) {
        user.petSlot[hero - 1][0] = first;
        user.petSlot[hero - 1][1] = second;
    }
    UserInfo& user = *UserInfo::GetInstance();
};

TEST_F(PetRules, AddingAPetSavesTheList) {
    givePets({101, 102, 103, 104});
    user.BB_addBaobao(303);
    ASSERT_EQ(user.pets.size(), 5u);
    const BaobaoInfo& pet = user.pets.at(4);
    EXPECT_EQ(pet.type, 303);
    EXPECT_EQ(pet.skilltype, 303);
    EXPECT_EQ(pet.skillLevel + pet.atk + pet.atkSpeed, 3);
    EXPECT_EQ(pet.exp + pet.isGo + pet.isGoSt, 0);
    XmlFile doc;
    doc.readXmlFile(dir.file("user.xml"));
    EXPECT_NE(doc.getStringForKey("BaoBao", "").find("\"type\":303"), std::string::npos);
}

TEST_F(PetRules, RemovingAndRenumbering) {
    givePets({101, 202, 303});
    EXPECT_FALSE(user.BB_subBaobao(7).has_value());
    EXPECT_EQ(user.pets.size(), 3u);
    // Taking out key 1 leaves keys 0 and 2. BB_sort closes the gap, so pet 303 moves from key 2 to
    // key 1.
    const auto taken = user.BB_subBaobao(1);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->type, 202);
    user.BB_sort();
    ASSERT_EQ(user.pets.size(), 2u);
    EXPECT_EQ(user.pets.at(0).type, 101);
    EXPECT_EQ(user.pets.at(1).type, 303);
    EXPECT_EQ(user.findPet(2), nullptr);
    EXPECT_EQ(user.pets.size(), 2u) << "a look-up never inserts";
}

TEST_F(PetRules, FeedingAddsCappedExperience) {
    givePets({101, 101});
    // The cap of 50000 applies to one feeding, not to the total, which may grow up to INT32_MAX.
    EXPECT_TRUE(user.BB_addExpBaobao(0, 80000));
    EXPECT_EQ(user.pets.at(0).exp, 50000);
    user.pets.at(1).exp = 4000;
    EXPECT_FALSE(user.BB_addExpBaobao(1, 500));
    EXPECT_TRUE(user.BB_addExpBaobao(1, 1000));
    EXPECT_FALSE(user.BB_addExpBaobao(9, 1000));
    user.pets.at(1).exp = INT32_MAX - 10;
    user.BB_addExpBaobao(1, 1000);
    EXPECT_EQ(user.pets.at(1).exp, INT32_MAX) << "saturates instead of wrapping";
    // Pet 0 has 50000 experience, too little for 25 but enough for 2, where the lower key wins
    // over pet 1. A type nobody owns gives -1.
    EXPECT_EQ(user.BB_getLv100Id(101, 25), 1);
    EXPECT_EQ(user.BB_getLv100Id(101, 2), 0);
    EXPECT_EQ(user.BB_getLv100Id(202, 1), -1);
}

TEST_F(PetRules, DeployingIntoSlots) {
    givePets({101, 102, 2002, 104, 105});
    setSlots(1, 0, -1);
    EXPECT_EQ(user.BB_addChuzhanAndReturnPostionId(0, 1), 1);
    EXPECT_EQ(user.BB_addChuzhanAndReturnPostionId(1, 1), 0) << "slot 2 is locked";
    setSlots(2, 1, 0);
    // isGo is the slot and isGoSt the hero: pet 1 now stands in slot 1 of hero 2, matching the
    // slots set above.
    user.pets.at(1).isGo = 1;
    user.pets.at(1).isGoSt = 2;
    EXPECT_EQ(user.BB_addChuzhanAndReturnPostionId(2, 2), 0) << "a food pet does not fight";
    EXPECT_EQ(user.BB_addChuzhanAndReturnPostionId(3, 2), 2);
    EXPECT_EQ(user.pets.at(3).isGo, 2);
    EXPECT_EQ(user.pets.at(3).isGoSt, 2);
    // Both slots of hero 3 are free, so the refusal can only come from pet 3's own fields.
    setSlots(3, 0, 0);
    EXPECT_EQ(user.BB_addChuzhanAndReturnPostionId(3, 3), 0) << "already in a slot";
    EXPECT_EQ(user.petSlot[2][0], 0);
    EXPECT_EQ(user.BB_addChuzhanAndReturnPostionId(4, 8), 0) << "no hero 8";
    EXPECT_EQ(user.BB_addChuzhanAndReturnPostionId(42, 3), 0) << "no pet 42";

    EXPECT_EQ(user.getBBst_2(2), &user.pets.at(3));
    EXPECT_EQ(user.getBBst_1_id(2), 1);
    EXPECT_EQ(user.BB_getChuzhanPostionIdToId(2, 2), 3);
    EXPECT_EQ(user.BB_getChuzhanPostionIdToId(2, 5), 0);
    user.BB_subChuzhan(3, 2, 2);
    EXPECT_EQ(user.petSlot[1][1], 0);
    EXPECT_EQ(user.pets.at(3).isGo + user.pets.at(3).isGoSt, 0);
    user.BB_SafeCleanChuzhan(1, 99);  // the pet's own hero names the slot
    EXPECT_EQ(user.petSlot[1][0], 0);
    EXPECT_EQ(user.pets.at(1).isGo, 0);
}

TEST_F(PetRules, OrphanedSlotsAreFreedWhenTheDeployedPetsAreListed) {
    givePets({101, 102});
    user.heroOwned[0] = user.heroOwned[1] = 1;
    setSlots(1, 1, -1);  // taken, but no pet claims it
    setSlots(2, 1, 1);
    user.pets.at(0).isGo = 2;
    user.pets.at(0).isGoSt = 2;
    setSlots(4, 1, 1);  // hero 4 is not owned: not listed
    // These look-ups must come before getChuzhanBB, which frees the orphaned slots they read.
    EXPECT_EQ(user.getBBst_1(1), nullptr);
    EXPECT_EQ(user.getBBst_1_id(1), -1);
    EXPECT_EQ(user.getBBst_1_id(3), 0);

    const auto pets = user.getChuzhanBB();
    // Heroes 1 and 2 have four slots, and the locked one gets no row, which leaves three.
    ASSERT_EQ(pets.size(), 3u);
    EXPECT_EQ(pets.at(0), nullptr);
    EXPECT_EQ(pets.at(1), nullptr);
    EXPECT_EQ(pets.at(2), &user.pets.at(0));

    EXPECT_EQ(user.getChuzhanBBId(), (std::map<int32_t, int32_t>{{0, -1}, {1, -1}, {2, 0}}));
    EXPECT_EQ(user.petSlot[0][0], 0);
    EXPECT_EQ(user.petSlot[1][0], 0);
    EXPECT_EQ(user.petSlot[1][1], 1);
    EXPECT_EQ(user.petSlot[3][0], 1);
}

}  // namespace
