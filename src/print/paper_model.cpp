#include "print/paper_model.h"

#include <cstdlib>

#include "platform/video.h"
#include "print/control_codes.h"

namespace print {
namespace {

constexpr uint8_t kEscape = 27;
constexpr uint8_t kBackspace = 8;
constexpr uint8_t kTab = 9;
constexpr uint8_t kLineFeedByte = 10;
constexpr uint8_t kFormFeedByte = 12;
constexpr uint8_t kCarriageReturn = 13;
constexpr double kLeftMargin = 18;       // a quarter inch
constexpr double kPica = 72.0 / 10;      // 10 characters per inch
constexpr double kElite = 72.0 / 12;
constexpr double kCondensed = 72.0 / 17.14;
constexpr double kLetterHeight = 0.8;    // of the line height
constexpr double kBaseline = 0.78;       // of the line height, from its top
constexpr double kDecipoint = 72.0 / 720;
constexpr double kPointsPerInch = 72;
constexpr double kPointsPerVmiUnit = 72.0 / 48;  // line spacing in 1/48 inch
constexpr double kPointsPerDot = 72.0 / 300;
constexpr int kTabColumns = 8;
// Slots of the driver table (data/printers/README.md).
enum Slot {
  kReset = 0, kEliteOn = 1, kUnderlineOn = 2, kUnderlineOff = 3, kBoldOn = 4, kBoldOff = 5, kEightLines = 6,
  kCondensedOn = 8, kCondensedOff = 9, kSixLines = 10, kDoubleOn = 11, kDoubleOff = 12, kImageStart = 13,
  kImageEnd = 14,
};
// ESC/P and Proprinter commands with one parameter byte.
constexpr std::string_view kOneParameter = "W-3AJQlNCSx!U";

}  // namespace

PaperModel::PaperModel(PdfWriter& writer, bool hp) : writer_(writer), hp_(hp) {}

double PaperModel::cellWidth() const {
  const double w = condensed_ ? kCondensed : elite_ ? kElite : kPica;
  return doubleWidth_ ? 2 * w : w;
}

void PaperModel::applySlot(int slot) {
  switch (slot) {
    case kReset:
      elite_ = condensed_ = doubleWidth_ = bold_ = underline_ = eightLines_ = false;
      lineSpacing_ = topMargin_ = leftColumns_ = 0;
      return;
    case kEliteOn: elite_ = true; condensed_ = false; return;
    case kUnderlineOn: underline_ = true; return;
    case kUnderlineOff: underline_ = false; return;
    case kBoldOn: bold_ = true; return;
    case kBoldOff: bold_ = false; return;
    case kEightLines: eightLines_ = true; lineSpacing_ = 0; return;
    case kCondensedOn: condensed_ = true; return;
    case kCondensedOff: condensed_ = false; elite_ = false; return;
    case kSixLines: eightLines_ = false; lineSpacing_ = 0; return;
    case kDoubleOn: doubleWidth_ = true; return;
    case kDoubleOff: doubleWidth_ = false; return;
    case kImageStart:
      // A dot-matrix image: two length bytes and the dot columns follow.
      if (!hp_) imageLength_ = 0;
      return;
    default: return;
  }
}

// The pending bytes are a control code of the driver (applied), or may
// still become one (true: wait for more).
bool PaperModel::matchSlot() {
  bool prefix = false;
  const ControlCodeTable& table = controlCodes();
  for (int slot = 0; slot < kControlCodeSlots; ++slot) {
    const std::string_view code = table.code(slot);
    if (code.empty()) continue;
    if (code == pending_) {
      pending_.clear();
      applySlot(slot);
      return true;
    }
    if (code.size() > pending_.size() && code.compare(0, pending_.size(), pending_) == 0) prefix = true;
  }
  return prefix;
}

void PaperModel::feed(uint8_t byte) {
  if (skip_ > 0) {
    --skip_;
    return;
  }
  if (imageLength_ >= 0) {
    if (imageLength_ == 0) {
      imageLow_ = byte;
      imageLength_ = 1;
    } else {
      skip_ = imageLow_ + 256L * byte;
      imageLength_ = -1;
    }
    return;
  }
  if (escape_ != Escape::None) {
    escapeByte(byte);
    return;
  }
  pending_.push_back(char(byte));
  if (matchSlot()) return;
  // Not a code of the driver: its first byte stands for itself.
  const std::string rest = pending_.substr(1);
  const uint8_t first = uint8_t(pending_[0]);
  pending_.clear();
  plain(first);
  for (char c : rest) feed(uint8_t(c));
}

void PaperModel::plain(uint8_t byte) {
  switch (byte) {
    case kEscape:
      escape_ = Escape::Command;
      pcl_.clear();
      return;
    case kCarriageReturn: x_ = leftColumns_ * cellWidth(); return;
    case kLineFeedByte: lineFeed(lineHeight()); return;
    case kFormFeedByte: formFeed(); return;
    case kBackspace: x_ = x_ > cellWidth() ? x_ - cellWidth() : 0; return;
    case kTab: {
      const double stop = kTabColumns * cellWidth();
      x_ = (int(x_ / stop) + 1) * stop;
      return;
    }
    default:
      if (byte >= 32) character(byte);
      return;
  }
}

// Escape sequences the table does not name: PCL sequences are read to
// their upper-case end (a vertical move and raster data are obeyed),
// ESC/P commands skip their parameter.
void PaperModel::escapeByte(uint8_t byte) {
  const char c = char(byte);
  switch (escape_) {
    case Escape::Command:
      if (hp_ && c >= '!' && c <= '/') {
        pcl_.push_back(c);
        escape_ = Escape::PclGroup;
        return;
      }
      escape_ = !hp_ && kOneParameter.find(c) != std::string_view::npos ? Escape::Parameter : Escape::None;
      if (c == '@') applySlot(kReset);
      return;
    case Escape::Parameter: escape_ = Escape::None; return;
    case Escape::PclGroup:
      pcl_.push_back(c);
      escape_ = Escape::PclValue;
      return;
    case Escape::PclValue: {
      if (c == '@' && pcl_ == "&d") {
        underline_ = false;
        escape_ = Escape::None;
        return;
      }
      if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
        escape_ = Escape::None;
        return;
      }
      const bool combined = c >= 'a' && c <= 'z';
      if (!combined && (c < 'A' || c > 'Z')) {
        pcl_.push_back(c);
        return;
      }
      pclParameter(pcl_.substr(0, 2), pcl_.substr(2), char(combined ? c - 'a' + 'A' : c));
      // A combined sequence: its next value keeps the same group.
      if (combined) pcl_.resize(2);
      else escape_ = Escape::None;
      return;
    }
    default: escape_ = Escape::None; return;
  }
}

// One parameter of a PCL sequence: a vertical move, raster data, pitch
// and stroke weight, and what a form image uses to place its text and
// rules (rows and columns, margins, line spacing, filled rules).
void PaperModel::pclParameter(const std::string& group, const std::string& value, char command) {
  const double v = std::atof(value.c_str());
  const bool relative = !value.empty() && (value[0] == '+' || value[0] == '-');
  if (group == "&a") {
    switch (command) {
      case 'V':
        if (value.empty()) return;
        if (relative) lineFeed(v * kDecipoint);
        else y_ = v * kDecipoint;
        return;
      case 'R': y_ = (relative ? y_ : topMargin_) + v * lineHeight(); return;
      case 'C': x_ = (relative ? x_ : 0) + v * cellWidth(); return;
      case 'H': x_ = (relative ? x_ : 0) + v * kDecipoint; return;
      case 'L': leftColumns_ = v; return;
      default: return;
    }
  }
  if (group == "&l") {
    if (command == 'C') lineSpacing_ = v * kPointsPerVmiUnit;
    else if (command == 'D' && v > 0) lineSpacing_ = kPointsPerInch / v;
    else if (command == 'E') topMargin_ = v * lineHeight();
    return;
  }
  if (group == "*c") {
    if (command == 'H') ruleWidth_ = v * kDecipoint;
    else if (command == 'V') ruleHeight_ = v * kDecipoint;
    else if (command == 'A') ruleWidth_ = v * kPointsPerDot;
    else if (command == 'B') ruleHeight_ = v * kPointsPerDot;
    else if (command == 'P') {
      writer_.fillRectangle(kLeftMargin + x_, y_ + kBaseline * lineHeight(), ruleWidth_, ruleHeight_);
      pageUsed_ = true;
    }
    return;
  }
  if (group == "*b" && command == 'W') {
    skip_ = std::atol(value.c_str());
  } else if (group == "(s" && command == 'H') {
    elite_ = v > 11 && v < 13;
    condensed_ = v >= 13;
    doubleWidth_ = v > 0 && v < 9;
  } else if (group == "(s" && command == 'B') {
    bold_ = v > 0;
  }
}

void PaperModel::character(uint8_t byte) {
  if (y_ + lineHeight() > PdfWriter::kPageHeight + 0.5) formFeed();
  const double w = cellWidth();
  const double baseline = y_ + kBaseline * lineHeight();
  writer_.drawCharacter(kLeftMargin + x_, baseline, w, kLetterHeight * lineHeight(), platform::cp437ToUnicode(byte), bold_);
  if (underline_) writer_.drawUnderline(kLeftMargin + x_, baseline, w);
  x_ += w;
  pageUsed_ = true;
}

void PaperModel::lineFeed(double points) {
  y_ += points;
  pageUsed_ = true;
  // Past the bottom the paper goes on to the next sheet.
  if (y_ + lineHeight() > PdfWriter::kPageHeight + 0.5) formFeed();
}

void PaperModel::formFeed() {
  if (pageUsed_) {
    writer_.endPage();
    ++pages_;
  }
  pageUsed_ = false;
  y_ = 0;
  x_ = 0;
}

void PaperModel::finish() {
  if (!pending_.empty()) {
    const std::string rest = pending_;
    pending_.clear();
    for (char c : rest) plain(uint8_t(c));
  }
  formFeed();
}

}  // namespace print
