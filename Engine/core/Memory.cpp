#include "Engine/core/Memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Kestrane {
namespace {

/// Blocks from this size up are mapped on their own. A frame allocates very few blocks this large, so mapping them costs nothing that
/// shows, while a level allocates many.
constexpr int LargeBlockBytes = 256 << 10;

}  // namespace

void Memory::KeepLargeBlocksApart() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
#endif
}

void Memory::GiveBackFreed() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace Kestrane
