// Compiling small in-memory source sets, and finding the compiler's messages.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "kevdata/compiler.h"

inline kevdata::Compilation compileSet(const std::vector<kevdata::SourceText>& sources, kevdata::Diagnostics& diag) {
  return kevdata::compileSources(sources, false, diag);
}

// True when a message starts with "file:line:" and contains what.
inline bool hasMessage(const kevdata::Diagnostics& diag, const std::string& fileLine, const std::string& what) {
  for (const std::string& m : diag.messages())
    if (m.rfind(fileLine + ":", 0) == 0 && m.find(what) != std::string::npos) return true;
  return false;
}

inline std::string allMessages(const kevdata::Diagnostics& diag) {
  std::string s;
  for (const std::string& m : diag.messages()) s += m + "\n";
  return s;
}

// A picture row: text placed at 1-based columns, padded to 80 columns.
inline std::string pictureRow(std::initializer_list<std::pair<int, std::string>> parts) {
  std::string r(80, ' ');
  for (const auto& [col, text] : parts) r.replace(size_t(col - 1), text.size(), text);
  return "|" + r + "|\n";
}

// 1-based line of the first line holding needle, -1 when there is none.
inline int lineOf(const std::string& text, const std::string& needle) {
  size_t at = text.find(needle);
  if (at == std::string::npos) return -1;
  return 1 + int(std::count(text.begin(), text.begin() + long(at), '\n'));
}
