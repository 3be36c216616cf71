// The form memory pool: homes of the value blocks of forms 2..62 and the
// layout cache area, taken once at start-up.
#pragma once
#include <cstdint>

namespace forms {

constexpr int kFirstPooledForm = 2;
constexpr int kLastPooledForm = 62;

// Takes the pool (with the 3,000-unit cache area when memory allows) and lays
// out the value-block homes. false when the memory is refused.
bool initFormPool();

// Hands out units of the cache area; nullptr when fewer than `units` are free.
uint8_t* takeCacheUnits(uint32_t units);

}  // namespace forms
