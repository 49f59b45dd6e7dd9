// Freed pictures go back to the system: once a large block was freed, blocks the size of decoded
// pictures taken and freed on several decoding threads leave resident memory where it was.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "GrowthWatch.h"
#include "HeapTuning.h"

namespace {

// Takes a block, makes every page of it resident, and frees it. The writes are volatile, so the
// compiler cannot drop the block.
void takeAndFree(size_t bytes) {
    std::unique_ptr<char[]> block(new char[bytes]);
    volatile char* pages = block.get();
    for (size_t at = 0; at < bytes; at += 4096) pages[at] = 1;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOwnAllocator = true;
#elif defined(__has_feature)
constexpr bool kOwnAllocator = __has_feature(address_sanitizer);
#else
constexpr bool kOwnAllocator = false;
#endif

TEST(HeapTuning, FreedPicturesOfDecodingThreadsLeaveNothingResident) {
    if (kOwnAllocator) GTEST_SKIP() << "the address sanitizer holds freed blocks in its quarantine";
    host::returnLargeBlocksToSystem();
    const double before = host::GrowthWatch::residentMegabytes();
    // A large sheet first, then pictures decoded side by side, as after a lost context.
    takeAndFree(24 << 20);
    std::vector<std::thread> decoders;
    for (int i = 0; i < 4; ++i) decoders.emplace_back([] { takeAndFree(16 << 20); });
    for (std::thread& decoder : decoders) decoder.join();
    takeAndFree(16 << 20);
    EXPECT_LT(host::GrowthWatch::residentMegabytes() - before, 8.0);
}

}  // namespace
