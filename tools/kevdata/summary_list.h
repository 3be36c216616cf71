// The summary area layout: data/summary.lst, one entry (or array) per line.
#pragma once
#include <string>
#include <vector>

#include "kevdata/diagnostics.h"

namespace kevdata {

struct SummaryEntry {
  SourcePos pos;
  int offset = 0;
  std::string name;
  char type = '$';     // $ N I B A
  int width = 0;       // A: characters (the element holds width + 1 bytes)
  int count = 1;
  std::string description;

  int elementSize() const;
  int end() const { return offset + elementSize() * count; }
  std::string typeText() const;
};

struct SummaryList {
  std::vector<SummaryEntry> entries;  // sorted by offset
  // The entry whose element starts exactly at offset, or nullptr.
  const SummaryEntry* elementAt(int offset) const;
  // The entry holding byte offset, or nullptr.
  const SummaryEntry* entryHolding(int offset) const;
};

SummaryList parseSummaryList(const std::string& path, const std::string& text, Diagnostics& diag);

// The empty state: amounts and counters 0, texts blanks and a zero byte, marks blank.
std::vector<uint8_t> emptySummaryArea(const SummaryList& list);

}  // namespace kevdata
