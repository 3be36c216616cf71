// The paper a printer of the chosen kind would print from a byte stream:
// the driver's control codes switch pitch, bold, underline, double width
// and line spacing; carriage returns, line feeds and form feeds move over
// the page. Every printed page becomes a page of the PDF writer.
#pragma once
#include <cstdint>
#include <string>

#include "print/pdf_writer.h"

namespace print {

class PaperModel {
 public:
  // `hp`: the byte stream is PCL (HP kinds), else ESC/P or IBM Proprinter.
  PaperModel(PdfWriter& writer, bool hp);

  void feed(uint8_t byte);
  // The last page, when anything is on it, is finished.
  void finish();
  int pages() const { return pages_; }

 private:
  void plain(uint8_t byte);
  void applySlot(int slot);
  bool matchSlot();
  void escapeByte(uint8_t byte);
  void pclParameter(const std::string& group, const std::string& value, char command);
  void character(uint8_t byte);
  void lineFeed(double points);
  void formFeed();
  double cellWidth() const;
  double lineHeight() const { return lineSpacing_ > 0 ? lineSpacing_ : eightLines_ ? 9.0 : 12.0; }

  PdfWriter& writer_;
  bool hp_;
  std::string pending_;      // bytes that may begin a control code
  // An escape sequence the driver's table does not hold, being skipped.
  enum class Escape { None, Command, Parameter, PclGroup, PclValue, Data } escape_ = Escape::None;
  std::string pcl_;          // the PCL sequence read so far
  long skip_ = 0;            // data bytes still to skip
  int imageLength_ = -1;     // dot-matrix image: length bytes read (-1: none)
  int imageLow_ = 0;
  double x_ = 0, y_ = 0;     // points from the left margin and the page top
  bool elite_ = false, condensed_ = false, doubleWidth_ = false;
  bool bold_ = false, underline_ = false, eightLines_ = false;
  // Set by PCL sequences (0: the driver's 6 or 8 lines per inch, no
  // margins): line spacing and top margin in points, left margin in columns.
  double lineSpacing_ = 0, topMargin_ = 0, leftColumns_ = 0;
  double ruleWidth_ = 0, ruleHeight_ = 0;  // of the next filled rule
  bool pageUsed_ = false;
  int pages_ = 0;
};

}  // namespace print
