// DOS memory: blocks counted in 16-byte paragraphs. The host has plenty; the
// largest free block is a setting (KEV91_MEMORY_KB, default 560) so that the
// program behaves as on the machines it was made for.
#pragma once
#include <cstdint>

namespace platform {

uint32_t largestFreeParagraphs();
// A zero-filled block, or nullptr when the request exceeds the largest free
// block. Blocks live until the program ends.
uint8_t* allocateParagraphs(uint32_t paragraphs);

}  // namespace platform
