// The program's fixed rooms for titles, print names and line codes.
#include <gtest/gtest.h>

#include "compile_helpers.h"
#include "kevdata/fixed_facts.h"

namespace {

// Pads the number to two digits only in front: form 6 gives forms/06_f6.frm.
std::string path(int form) { return (form < 10 ? "forms/0" : "forms/") + std::to_string(form) + "_f" + std::to_string(form) + ".frm"; }

std::string catalogueOnly(int form, const std::string& title) {
  const auto& size = kevdata::facts::formSize(form);
  return "form " + std::to_string(form) + "\nprint P" + std::to_string(form) + "\ntitle " + title +
         "\nplain N\nlimit 1\nblock " + std::to_string(size.block) + "\nfields " + std::to_string(size.fields) + "\n";
}

TEST(Stores, TitleStoreOverflowNamesTheTitle) {
  std::vector<kevdata::SourceText> sources;
  const std::string title(69, 'T');  // 70 bytes with its zero: the 11th overflows 750
  for (int form = 40; form < 52; ++form) sources.push_back({path(form), catalogueOnly(form, title)});
  kevdata::Diagnostics diag;
  compileSet(sources, diag);
  EXPECT_TRUE(hasMessage(diag, path(50) + ":3", "overflows the 750-byte title store")) << allMessages(diag);
  // Form 49 brings the tenth title: 10 * 70 = 700 bytes still fit, while form 50 raises the sum to
  // 770.
  EXPECT_FALSE(hasMessage(diag, path(49) + ":3", "title store"));
}

TEST(Stores, LabelStoreOverflowNamesTheLineCode) {
  // Forms whose every field has a 3-character line code: 4 bytes each.
  std::vector<kevdata::SourceText> sources;
  int bytes = 0;
  std::string last;
  for (int form : {6, 12, 24, 25, 26}) {
    const auto& size = kevdata::facts::formSize(form);
    std::string src = catalogueOnly(form, "T") + "page 1\nscreen 3\n|\nend\nfields\ntable " +
                      std::to_string(size.fields) + "\n  v B 0 - ABC - 0+1\nend\n";
    sources.push_back({path(form), src});
    bytes += 4 * size.fields;
    // Keeps the first form whose codes push the running sum past the store, counting "ABC" and its
    // closing zero as four bytes per field.
    if (bytes > kevdata::facts::kLabelStore && last.empty()) last = path(form);
  }
  // The chosen forms must really overflow the store, or the check below would have no form to
  // name.
  ASSERT_FALSE(last.empty());
  kevdata::Diagnostics diag;
  compileSet(sources, diag);
  // The last source can stand in for the overflowing one when looking up the line, because all of
  // them are built from the same lines in the same order.
  EXPECT_TRUE(hasMessage(diag, last + ":" + std::to_string(lineOf(sources.back().text, "  v B")), "overflows the 3,146-byte label store")) << allMessages(diag);
}

TEST(Stores, LaterScreenLibrariesFitTheFirstOnesLabelRoom) {
  auto library = [](const std::string& name, const std::string& fields) {
    return "library " + name + "\npage 0\nscreen 3\n" + pictureRow({{5, "___"}}) + "end\nfields\n" + fields;
  };
  const std::string screen2 = library("SCREEN2.S91", "  0 dir A 3 - DIR - -\n");
  // The first library's code AB takes 3 bytes with its zero, but DIR in the second needs 4.
  // Replacing AB with ABC in the second half reserves those 4 bytes, and the same SCREEN2 source
  // then compiles.
  kevdata::Diagnostics tooSmall;
  compileSet({{"screens/SCREEN1.scr", library("SCREEN1.S91", "  0 x A 3 - AB - -\n")}, {"screens/SCREEN2.scr", screen2}},
             tooSmall);
  EXPECT_TRUE(hasMessage(tooSmall, "screens/SCREEN2.scr:1", "more than the 3 that SCREEN1.S91's codes reserve"))
      << allMessages(tooSmall);
  kevdata::Diagnostics fits;
  compileSet({{"screens/SCREEN1.scr", library("SCREEN1.S91", "  0 x A 3 - ABC - -\n")}, {"screens/SCREEN2.scr", screen2}},
             fits);
  EXPECT_TRUE(fits.ok()) << allMessages(fits);
}

}  // namespace
