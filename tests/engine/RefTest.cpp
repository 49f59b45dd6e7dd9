/*
 * Checks how long reference-counted objects live under the autorelease pool, RefPtr and HeldList,
 * and which types finalCast accepts. Probe adds one to a counter owned by the test when it is
 * destroyed, so each test can tell exactly when an object died. The pool is shared, so the tests
 * drain it themselves at the point where a frame would end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/FinalCast.h"
#include "engine/base/HeldList.h"
#include "engine/base/Ref.h"

namespace {

struct Probe : engine::Ref {
    explicit Probe(int* deaths) : deaths_(deaths) {}
    ~Probe() override { ++*deaths_; }
    // Points at a local of the test, so every Probe must die before that test returns.
    int* deaths_;
};

struct Plain final : engine::Ref {};

TEST(Ref, AutoreleasedObjectLivesUntilTheFrameDrains) {
    int deaths = 0;
    auto* probe = new Probe(&deaths);
    probe->autorelease();
    EXPECT_TRUE(engine::AutoreleasePool::shared().contains(probe));
    engine::AutoreleasePool::shared().drain();
    EXPECT_EQ(deaths, 1);
}

TEST(Ref, RetainedObjectSurvivesTheDrain) {
    int deaths = 0;
    auto* probe = new Probe(&deaths);
    probe->autorelease();
    {
        engine::RefPtr<Probe> holder(probe);
        engine::AutoreleasePool::shared().drain();
        EXPECT_EQ(deaths, 0);
        // Creation gives one reference and the holder a second. The drain gives back the first,
        // leaving the holder's alone.
        EXPECT_EQ(holder->referenceCount(), 1u);
    }
    EXPECT_EQ(deaths, 1);
}

TEST(Ref, ObjectsAutoreleasedDuringADrainWaitForTheNext) {
    struct Chain : engine::Ref {
        explicit Chain(int* deaths) : next(new Probe(deaths)) {}
        // Runs while the pool is draining, so the Probe enters the pool in the middle of the pass.
        // It must survive that drain and die in the next.
        ~Chain() override { next->autorelease(); }
        Probe* next;
    };
    int deaths = 0;
    (new Chain(&deaths))->autorelease();
    engine::AutoreleasePool::shared().drain();
    EXPECT_EQ(deaths, 0);
    engine::AutoreleasePool::shared().drain();
    EXPECT_EQ(deaths, 1);
}

TEST(HeldList, HoldsEveryElementUntilItEnds) {
    int deaths = 0;
    std::vector<engine::RefPtr<Probe>> list;
    for (int i = 0; i < 3; ++i) list.push_back(engine::makeRef<Probe>(&deaths));
    {
        engine::HeldList<Probe> held(list);
        // Drops the vector's references, so from here on only `held` keeps the three probes alive.
        list.clear();  // what a pass may do to the list it walks
        EXPECT_EQ(deaths, 0);
        EXPECT_EQ(std::distance(held.begin(), held.end()), 3);
    }
    EXPECT_EQ(deaths, 3);
}

TEST(HeldList, APassNestedInAnotherHoldsItsOwnElements) {
    int deaths = 0;
    const std::vector<engine::RefPtr<Probe>> outer{engine::makeRef<Probe>(&deaths), engine::makeRef<Probe>(&deaths)};
    const std::vector<engine::RefPtr<Probe>> inner{engine::makeRef<Probe>(&deaths)};
    std::vector<const Probe*> seen;
    for (int round = 0; round < 2; ++round) {  // the second round runs on storage handed back
        for (const auto& a : engine::HeldList<Probe>(outer)) {
            for (const auto& b : engine::HeldList<Probe>(inner)) seen.push_back(b.get());
            seen.push_back(a.get());
        }
    }
    // The inner pass runs in full before each outer element is logged, so inner[0] comes before
    // outer[0] and again before outer[1]. Two rounds repeat this sequence.
    const std::vector<const Probe*> once{inner[0].get(), outer[0].get(), inner[0].get(), outer[1].get()};
    std::vector<const Probe*> expected = once;
    expected.insert(expected.end(), once.begin(), once.end());
    EXPECT_EQ(seen, expected);
    // A count of 1 is the vector's own reference, so the passes gave back all they took.
    EXPECT_EQ(outer[0]->referenceCount(), 1u);
    EXPECT_EQ(inner[0]->referenceCount(), 1u);
}

TEST(FinalCast, FindsExactlyTheFinalClass) {
    int deaths = 0;
    const engine::RefPtr<Plain> plain = engine::makeRef<Plain>();
    const engine::RefPtr<Probe> probe = engine::makeRef<Probe>(&deaths);
    engine::Ref* none = nullptr;
    // The arguments are widened to Ref first, so the answer has to come from the object's real
    // type and not its static one.
    EXPECT_EQ(engine::finalCast<Plain>(static_cast<engine::Ref*>(plain.get())), plain.get());
    EXPECT_EQ(engine::finalCast<Plain>(static_cast<engine::Ref*>(probe.get())), nullptr);
    EXPECT_EQ(engine::finalCast<Plain>(none), nullptr);
}

}  // namespace
