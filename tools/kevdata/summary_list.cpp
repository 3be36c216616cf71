/*
 * Reads the list of values kept in the summary area and builds an empty area from it.
 * parseSummaryList() checks each line, then sorts the entries by offset and reports neighbours
 * that overlap. The finished list answers which entry lies at an offset, and emptySummaryArea()
 * writes the blanks that its text entries need.
 */
#include "kevdata/summary_list.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>
#include <sstream>

#include "kevdata/fixed_facts.h"
#include "kevdata/identifiers.h"

namespace kevdata {
namespace {

std::optional<int> number(const std::string& s) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || p != s.data() + s.size() || v < 0) return std::nullopt;
  return v;
}

}  // namespace

int SummaryEntry::elementSize() const {
  switch (type) {
    case 'A': return width + 1;
    case 'B': return 1;
    case 'I': return 2;
    default: return 4;
  }
}

std::string SummaryEntry::typeText() const { return type == 'A' ? "A" + std::to_string(width) : std::string(1, type); }

// Finds only the start of an element: an 'I' entry at 100 with several elements matches at 102 but
// not at 101.
const SummaryEntry* SummaryList::elementAt(int offset) const {
  const SummaryEntry* e = entryHolding(offset);
  if (e && (offset - e->offset) % e->elementSize() == 0) return e;
  return nullptr;
}

// With overlapping entries the first one in the list wins, which after parsing is the one with the
// lower offset.
const SummaryEntry* SummaryList::entryHolding(int offset) const {
  for (const SummaryEntry& e : entries)
    if (offset >= e.offset && offset < e.end()) return &e;
  return nullptr;
}

SummaryList parseSummaryList(const std::string& path, const std::string& text, Diagnostics& diag) {
  SummaryList list;
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  std::set<std::string> names;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    SourcePos pos{path, lineNo};
    size_t b = line.find_first_not_of(" \t");
    if (b == std::string::npos || line[b] == '#') continue;
    std::istringstream ls(line);
    std::string off, name, type, count;
    ls >> off >> name >> type >> count;
    std::string desc;
    std::getline(ls, desc);
    if (size_t d = desc.find_first_not_of(" \t"); d != std::string::npos) desc = desc.substr(d); else desc.clear();
    SummaryEntry e;
    e.pos = pos;
    e.name = name;
    e.description = desc;
    auto o = number(off);
    auto c = number(count);
    // A bad number or type drops the line, as no size can be worked out. The later checks only
    // report, and the entry stays in the list.
    if (!o || !c || *c < 1) {
      diag.error(pos, "a summary entry is: offset name type count [description]");
      continue;
    }
    e.offset = *o;
    e.count = *c;
    if (type == "$" || type == "N" || type == "I" || type == "B") {
      e.type = type[0];
    } else if (type.size() > 1 && type[0] == 'A' && number(type.substr(1)) && *number(type.substr(1)) > 0) {
      e.type = 'A';
      e.width = *number(type.substr(1));
    } else {
      diag.error(pos, "unknown summary type '" + type + "' (types are $ N I B A<width>)");
      continue;
    }
    if (std::string why = identifierProblem(name); !why.empty()) diag.error(pos, "entry name '" + name + "' " + why);
    if (!names.insert(name).second) diag.error(pos, "entry name '" + name + "' is used twice");
    if (e.end() > facts::kSummaryAreaSize)
      diag.error(pos, name + " ends at " + std::to_string(e.end()) + ", beyond the 4,980-byte summary area");
    list.entries.push_back(e);
  }
  // Entries with equal offsets keep their source order, so the overlap is reported at the later
  // line.
  std::stable_sort(list.entries.begin(), list.entries.end(),
                   [](const SummaryEntry& a, const SummaryEntry& b) { return a.offset < b.offset; });
  for (size_t i = 1; i < list.entries.size(); ++i) {
    const SummaryEntry& a = list.entries[i - 1];
    const SummaryEntry& b = list.entries[i];
    if (b.offset < a.end())
      diag.error(b.pos, b.name + " at " + std::to_string(b.offset) + " overlaps " + a.name + " (" +
                            std::to_string(a.offset) + ".." + std::to_string(a.end() - 1) + ")");
  }
  return list;
}

// Numbers stay zero, while 'B' and 'A' elements are filled with blanks.
std::vector<uint8_t> emptySummaryArea(const SummaryList& list) {
  std::vector<uint8_t> area(facts::kSummaryAreaSize, 0);
  for (const SummaryEntry& e : list.entries)
    for (int k = 0; k < e.count; ++k) {
      int at = e.offset + k * e.elementSize();
      // Entries that run past the area are reported but kept in the list, so this stops a write
      // beyond the end.
      if (at + e.elementSize() > facts::kSummaryAreaSize) break;
      if (e.type == 'B') area[size_t(at)] = ' ';
      // Fills only the width: an A10 element takes 11 bytes, 10 blanks and a closing zero.
      if (e.type == 'A') std::fill_n(area.begin() + at, e.width, uint8_t(' '));
    }
  return area;
}

}  // namespace kevdata
