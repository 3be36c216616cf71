// The facts every form source must agree with: the table routine of forms 7
// and 8, the summary fields of Form 8582, the views' summary ranges, the
// places shared with the main forms and the lines of the attach table.
#include <gtest/gtest.h>

#include "compile_helpers.h"

namespace {

using kevdata::Region;

std::string header(int form, const char* name, int block, int fields) {
  return "form " + std::to_string(form) + "\nprint F" + std::to_string(form) + "\ntitle " + name +
         "\nplain N\nlimit 1\nblock " + std::to_string(block) + "\nfields " + std::to_string(fields) + "\n";
}

// A form whose fields are all width 0 (no spots needed): one table column.
std::string tableForm(int form, int block, int rows, const std::string& column, const std::string& extraFields = "") {
  return header(form, "Test", block, rows + int(std::count(extraFields.begin(), extraFields.end(), '\n'))) +
         "page 1\nscreen 3\n|\nend\nfields\n" + extraFields + "table " + std::to_string(rows) + "\n" + column + "\nend\n";
}

std::string path(int form) { return (form < 10 ? "forms/0" : "forms/") + std::to_string(form) + "_f" + std::to_string(form) + ".frm"; }

TEST(FixedFacts, TableRoutinePlaces) {
  const std::string good =
      "  desc A 0 - - - 0+18\n  acq A 0 - - - 270+9\n  sold A 0 - - - 405+9\n"
      "  price $ 0 - - - 540+4\n  cost $ 0 - - - 600+4\n  loss $ 0 - - - 660+4\n  gain $ 0 - - - 720+4";
  std::string src = header(7, "Test", 780, 105) + "page 1\nscreen 3\n|\nend\nfields\ntable 15\n" + good + "\nend\n";
  kevdata::Diagnostics ok;
  auto c = compileSet({{path(7), src}}, ok);
  ASSERT_TRUE(ok.ok()) << allMessages(ok);
  EXPECT_EQ(c.forms.at(7).places[20].offset, 728);
  EXPECT_EQ(c.forms.at(7).places[104].offset, 776);

  std::string bad = src;
  bad.replace(bad.find("720+4"), 5, "720+5");
  kevdata::Diagnostics diag;
  compileSet({{path(7), bad}}, diag);
  EXPECT_TRUE(hasMessage(diag, path(7) + ":" + std::to_string(lineOf(bad, "gain $")),
                         "field 13 (row 1, column 6) must be at block offset 724"))
      << allMessages(diag);
}

TEST(FixedFacts, SummaryPlacesOfForm8582AndTheViews) {
  const std::string summary = "716 ws1 $ 6\n2600 marks B 400\n";
  // Form 8582: 21 fields; fields 3, 4, 5, 7, 8, 9 belong at 716..736.
  std::string f32 = tableForm(32, 48, 21, "  v B 0 - - - 0+1");
  std::string f49 = tableForm(49, 1, 231, "  v B 0 - - - sum@2600+1");
  kevdata::Diagnostics diag;
  compileSet({{path(32), f32}, {path(49), f49}, {"summary.lst", summary}}, diag);
  EXPECT_TRUE(hasMessage(diag, path(32) + ":" + std::to_string(lineOf(f32, "  v B")), "Form 8582 field 3 lives at summary offset 716")) << allMessages(diag);
  EXPECT_TRUE(hasMessage(diag, path(49) + ":" + std::to_string(lineOf(f49, "  v B")), "binds into summary offsets 2698-3988")) << allMessages(diag);

  std::string good32 = header(32, "Test", 48, 21) + "page 1\nscreen 3\n|\nend\nfields\n";
  const int sum[] = {-1, -1, -1, 716, 720, 724, -1, 728, 732, 736};
  for (int i = 0; i < 21; ++i)
    good32 += "  " + std::to_string(i) + " f" + std::to_string(i) + (i < 10 && sum[i] > 0 ? " $ 0 - - " : " B 0 - - ") +
              (i < 3 ? std::to_string(49 + i) : "-") + " " +
              (i < 10 && sum[i] > 0 ? "sum@" + std::to_string(sum[i]) : "+") + "\n";
  kevdata::Diagnostics fine;
  auto c = compileSet({{path(32), good32}, {"summary.lst", summary}}, fine);
  ASSERT_TRUE(fine.ok()) << allMessages(fine);
  EXPECT_EQ(c.forms.at(32).places[9].region, Region::Summary);
  EXPECT_EQ(c.forms.at(32).places[9].offset, 736);
  EXPECT_EQ(c.forms.at(32).places[10].offset, 4);  // '+' passes over the summary fields
}

TEST(FixedFacts, SharedPlacesAndAttachLines) {
  // Form 1040 with its 214 fields as 4-byte amounts at 4 i; Form 1040A with 143.
  std::string f1 = tableForm(1, 1264, 214, "  v $ 0 - - - 0+4");
  std::string f37 = tableForm(37, 1264, 143, "  v $ 0 - - - 0+4");
  // Schedule R: field 25 shares Form 1040 field 159 (1040A field 107).
  std::string f13 = header(13, "Test", 70, 26) + "page 1\nscreen 3\n|\nend\nfields\ntable 25\n  v B 0 - - - 0+1\nend\n"
        "  25 total $ 0 - - - main:159\n";
  kevdata::Diagnostics diag;
  auto c = compileSet({{path(1), f1}, {path(13), f13}, {path(37), f37}}, diag);
  EXPECT_EQ(c.forms.at(13).places[25].region, Region::Main);
  EXPECT_EQ(c.forms.at(13).places[25].offset, 159 * 4);
  // Form 1040A field 107 lies at 428, not at Form 1040 field 159's 636.
  EXPECT_TRUE(hasMessage(diag, path(37) + ":" + std::to_string(lineOf(f37, "  v $")), "Form 1040A field 107 must share the place of Form 1040 field 159"))
      << allMessages(diag);
  // Form 1040's line 159 must name Schedule R as its supporting form.
  EXPECT_TRUE(hasMessage(diag, path(1) + ":" + std::to_string(lineOf(f1, "  v $")), "field 159 (v) is the line form 13 attaches to")) << allMessages(diag);

  std::string f13own = f13;
  f13own.replace(f13own.find("main:159"), 8, "26");
  kevdata::Diagnostics own;
  compileSet({{path(1), f1}, {path(13), f13own}}, own);
  EXPECT_TRUE(hasMessage(own, path(13) + ":" + std::to_string(lineOf(f13own, "25 total")), "must share the place of Form 1040 field 159")) << allMessages(own);
}

}  // namespace
