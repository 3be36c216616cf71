// The calculation names every line by its generated handle: the handle
// carries the kind and the width, so no routine restates a field's width or
// reaches a line by a bare index.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::filesystem::path> calcSources() {
  std::vector<std::filesystem::path> out;
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(KEV91_SOURCE_DIR) / "src" / "calc"))
    if (e.path().extension() == ".cpp" || e.path().extension() == ".h") out.push_back(e.path());
  return out;
}

std::string contents(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(CalcSources, NoHandWrittenFieldWidthsOrBareIndices) {
  // A width constant, a text accessor given a width, or the runtime line
  // accessor that takes bare indices.
  const std::regex widthConstant(R"(constexpr\s+int\s+k\w*Width\s*=)");
  const std::regex textWithWidth(R"(\b(setText|text)\(\s*[\w:]+(\([^()]*\))?\s*,[^;]*\bk\w*Width\b)");
  const std::regex bareAccessor(R"(\bFormLines\b)");
  const std::vector<std::filesystem::path> sources = calcSources();
  ASSERT_FALSE(sources.empty());
  for (const auto& p : sources) {
    const std::string text = contents(p);
    EXPECT_FALSE(std::regex_search(text, widthConstant)) << p << " defines a field width";
    EXPECT_FALSE(std::regex_search(text, textWithWidth)) << p << " passes a width to a text line";
    EXPECT_FALSE(std::regex_search(text, bareAccessor)) << p << " reaches lines by bare index";
  }
}

}  // namespace
