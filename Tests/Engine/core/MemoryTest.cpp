#include "Engine/core/Memory.h"

#include <gtest/gtest.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdlib>

namespace Kestrane {
namespace {

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)

void* volatile kept;  // So that the compiler cannot leave out an allocation that nothing reads.

/// Whether a block of this size gets pages of its own, outside the heap.
bool IsMappedApart(size_t bytes) {
    const size_t before = mallinfo2().hblkhd;
    kept = std::malloc(bytes);
    const bool apart = mallinfo2().hblkhd >= before + bytes;
    std::free(kept);
    return apart;
}

TEST(MemoryTest, LargeBlocksStayApartFromTheHeapAfterALargerOneIsFreed) {
    Memory::KeepLargeBlocksApart();
    kept = std::malloc(size_t(8) << 20);  // By default, freeing it would have blocks up to 8 MB carved out of the heap from then on.
    std::free(kept);
    EXPECT_TRUE(IsMappedApart(size_t(1) << 20));
    EXPECT_TRUE(IsMappedApart(size_t(300) << 10));
    EXPECT_FALSE(IsMappedApart(size_t(16) << 10));
}

#endif

}  // namespace
}  // namespace Kestrane
