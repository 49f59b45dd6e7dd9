#pragma once
#include <cstddef>
#include <cstdint>

// The SHA-1 compression function on the processor's SHA extensions, where it has them.
namespace sha1hw {

// True when this processor can run transform().
bool available();
// Runs the compression function over `blocks` 64-byte blocks.
void transform(uint32_t state[5], const unsigned char* data, size_t blocks);

}  // namespace sha1hw
