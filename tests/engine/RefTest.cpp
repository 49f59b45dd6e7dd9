#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"

namespace {

struct Probe : engine::Ref {
    explicit Probe(int* deaths) : deaths_(deaths) {}
    ~Probe() override { ++*deaths_; }
    int* deaths_;
};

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
        EXPECT_EQ(holder->referenceCount(), 1u);
    }
    EXPECT_EQ(deaths, 1);
}

TEST(Ref, ObjectsAutoreleasedDuringADrainWaitForTheNext) {
    struct Chain : engine::Ref {
        explicit Chain(int* deaths) : next(new Probe(deaths)) {}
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

}  // namespace
