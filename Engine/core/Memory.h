#pragma once

namespace Kestrane {

/// How the process keeps the memory that it allocates.
namespace Memory {

/// Gives large blocks (a level's meshes, a picture being decoded, the bots' vision buffers) pages of their own, which go back to the
/// system the moment they are freed. By default the allocator raises that size each time such a block is freed, after which blocks
/// of the same size are carved out of the heap instead and leave holes in it that the next level's smaller blocks half fill. Call it
/// once, at launch, before the game allocates much.
void KeepLargeBlocksApart();

/// Hands the memory that has been freed back to the system, as after a level has gone.
void GiveBackFreed();

}  // namespace Memory
}  // namespace Kestrane
