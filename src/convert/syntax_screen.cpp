/*
 * Draws the command-line help as a full screen: it blanks the rows, writes a fixed table of texts
 * at the rows the table names and parks the cursor at the start of the bottom row.
 */
#include "convert/syntax_screen.h"

#include "convert/console.h"
#include "platform/video.h"

namespace convert {

namespace {

// `row` is the screen row counted from 1, not an index into the table.
struct SyntaxLine {
  int row;
  const char* text;
};

// Row numbers left out are the blank lines between paragraphs: 2, 5, 8, 13, 16 and 21. Two entries
// with the same row would overwrite each other.
constexpr SyntaxLine kSyntaxLines[] = {
    {1, "Syntax: KEV91CV [-1] [-2] [-Apath90] [-Bfile90] [-Cpath91] [-Dfile91]"},
    {3, "-1 = Means to get only 1040 personal information.  Default."},
    {4, "-2 = Means to get descriptive info from 1040 & most schedules."},
    {6, "-A = The drive and/or path where 1990 tax returns are located."},
    {7, "     If not entered, the current path is assumed."},
    {9, "-B = The filename of the 1990 tax return where data comes from."},
    {10, "     This must have an extension of .R90, but may contain the"},
    {11, "     wildcard character (*) to convert several files at once."},
    {12, "     If not entered, *.R90 is assumed."},
    {14, "-C = The drive and/or path where the 1991 returns are to be saved."},
    {15, "     If not entered, the current path is assumed."},
    {17, "-D = The filename for the new 1991 tax return."},
    {18, "     The extension must be .R91.  If not entered, the 1990"},
    {19, "     filename plus .R91 will be used.  This parameter cannot"},
    {20, "     be entered if the wildcard character (*) is entered in -A."},
    {22, "Example:  CONVERT  -1  -AA: -BMYTAX.R90  -CB:"},
    {23, "     Would read just the 1040 personal info from MYTAX.R90 on drive A:"},
    {24, "     and create a 1991 tax file named MYTAX.R91 on drive B:"},
};

}  // namespace

void showSyntaxScreen() {
  // Clearing has to come first, because the table writes its own rows and nothing else would wipe
  // the rows between them.
  for (int row = 1; row <= platform::kScreenRows; ++row) clearRow(row, kNormalAttribute);
  for (const SyntaxLine& line : kSyntaxLines) writeText(line.row, 1, line.text, kNormalAttribute);
  platform::setCursorPosition(platform::kScreenRows, 1);
}

}  // namespace convert
