// DOS memory: the host has plenty, so the arena is a setting. Blocks are
// never given back, as the program keeps its one block to the end.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/memory.h"

namespace platform {
namespace {

constexpr uint32_t kDefaultKilobytes = 560;
constexpr uint32_t kMostKilobytes = 1024 * 1024;  // keeps paragraph counts in 32 bits

uint32_t arenaParagraphs() {
  const char* value = std::getenv("KEV91_MEMORY_KB");
  uint32_t kilobytes = kDefaultKilobytes;
  if (value && *value) {
    char* end = nullptr;
    const unsigned long parsed = std::strtoul(value, &end, 10);
    if (end && *end == 0 && value[0] != '-') kilobytes = parsed > kMostKilobytes ? kMostKilobytes : uint32_t(parsed);
  }
  return kilobytes * (1024 / 16);
}

uint32_t usedParagraphs = 0;

// Every block handed out, kept reachable until the program ends.
std::vector<std::unique_ptr<uint8_t[]>>& blocks() {
  static std::vector<std::unique_ptr<uint8_t[]>> all;
  return all;
}

}  // namespace

uint32_t largestFreeParagraphs() {
  const uint32_t arena = arenaParagraphs();
  return usedParagraphs >= arena ? 0 : arena - usedParagraphs;
}

uint8_t* allocateParagraphs(uint32_t paragraphs) {
  if (paragraphs == 0 || paragraphs > largestFreeParagraphs()) return nullptr;
  blocks().push_back(std::make_unique<uint8_t[]>(size_t(paragraphs) * 16));
  usedParagraphs += paragraphs;
  return blocks().back().get();
}

}  // namespace platform
