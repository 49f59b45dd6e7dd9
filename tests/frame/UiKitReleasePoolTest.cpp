// Every UI-kit test ends as a frame does: what it autoreleased goes with the release pool,
// so tests that drive no frames leave nothing behind for the leak checker.
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"

namespace {

class DrainAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { engine::AutoreleasePool::shared().drain(); }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new DrainAfterEachTest());
    return true;
}();

}  // namespace
