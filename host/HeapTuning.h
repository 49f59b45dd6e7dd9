#pragma once
// The process's allocator set for a game that decodes large pictures on several threads: a
// block of a megabyte or more (a decoded picture, the GL driver's copy of a texture) gets a
// mapping of its own, given back to the system when it is freed. Call once, first thing.
namespace host {

void returnLargeBlocksToSystem();

}  // namespace host
