// Where the print options' PDF file puts a return's PDF: blank, a directory,
// a file, relative or not; names that are no DOS path give nothing.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

#include "print/pdf_file_name.h"

namespace {

// A directory of the host as drive C: shows it.
std::string dosPathOf(const std::string& host) {
  std::string p = "C:" + host;
  std::replace(p.begin(), p.end(), '/', '\\');
  std::transform(p.begin(), p.end(), p.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return p;
}

TEST(PdfFileName, TheTypedNameMadeAPathForTheReturn) {
  char pattern[] = "/tmp/k91pdfXXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string host = pattern;
  std::filesystem::create_directory(host + "/pdfs");
  const std::string returns = dosPathOf(host);
  struct Case {
    std::string typed, expected;
  };
  const Case cases[] = {
      {"", returns + "\\SMITH.PDF"},
      {"    ", returns + "\\SMITH.PDF"},
      {"COPY", returns + "\\COPY.PDF"},
      {"copy.prn", returns + "\\copy.prn"},
      {"OUT\\", returns + "\\OUT\\SMITH.PDF"},
      {"PDFS", returns + "\\PDFS\\SMITH.PDF"},       // an existing directory
      {returns + "\\PDFS\\", returns + "\\PDFS\\SMITH.PDF"},
      {"D:\\ALL\\ONE.PDF", "D:\\ALL\\ONE.PDF"},
      {"D:", "D:\\SMITH.PDF"},
      {"\\TAX\\X", "\\TAX\\X.PDF"},
      {"..\\UP.PDF", returns + "\\..\\UP.PDF"},
  };
  for (const Case& c : cases) {
    const auto path = print::pdfFilePath(c.typed, returns, "SMITH");
    ASSERT_TRUE(path) << "'" << c.typed << "'";
    EXPECT_EQ(*path, c.expected) << "'" << c.typed << "'";
  }
  // A drive's root as the returns directory gets no second backslash.
  EXPECT_EQ(print::pdfFilePath("A.PDF", "B:\\", "SMITH"), "B:\\A.PDF");

  for (const std::string typed : {"A*B", "A?.PDF", "CON", "LPT1.PDF", "OUT\\A B", "NINECHARS.PDF", "X.PDFS", "A:B:C",
                                  "OUT/X.PDF", "OUT\\NUL\\X.PDF", ".PDF", "SMITH.R91", "smith.bak", "KEV91.OPT",
                                  "SCREEN1.S91"})
    EXPECT_FALSE(print::pdfFilePath(typed, returns, "SMITH")) << typed;
  std::filesystem::remove_all(host);
}

}  // namespace
