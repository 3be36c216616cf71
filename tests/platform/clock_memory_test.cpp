/*
 * Checks the clock and the memory allocator under settings taken from environment variables, each
 * in force for one test.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/memory.h"
#include "temp_tree.h"

using platform_test::ScopedEnv;

TEST(Clock, FixedTimeStandsStill) {
  ScopedEnv clock("KEV91_CLOCK", "1992-04-10T09:30:05");
  const platform::DateTime t = platform::now();
  EXPECT_EQ(t.year, 1992);
  EXPECT_EQ(t.month, 4);
  EXPECT_EQ(t.day, 10);
  EXPECT_EQ(t.hour, 9);
  EXPECT_EQ(t.minute, 30);
  EXPECT_EQ(t.second, 5);
}

TEST(Clock, MalformedSettingFallsBackToTheHostClock) {
  // Month 13 makes the whole setting invalid.
  ScopedEnv clock("KEV91_CLOCK", "1992-13-10T09:30:05");
  EXPECT_GE(platform::now().year, 2020);
}

// 100 KB is at most 100 * 64 = 6400 paragraphs of 16 bytes.
TEST(Memory, RefusesBlocksBeyondTheLargestFree) {
  ScopedEnv memory("KEV91_MEMORY_KB", "100");
  const uint32_t largest = platform::largestFreeParagraphs();
  ASSERT_LE(largest, 100u * 64);
  EXPECT_EQ(platform::allocateParagraphs(largest + 1), nullptr);
  uint8_t* block = platform::allocateParagraphs(10);
  ASSERT_NE(block, nullptr);
  // Ten paragraphs are 160 bytes, so this is the last one.
  EXPECT_EQ(block[159], 0);
  EXPECT_EQ(platform::largestFreeParagraphs(), largest - 10);
  // One paragraph more than the largest - 10 still free.
  EXPECT_EQ(platform::allocateParagraphs(largest - 9), nullptr);
}
