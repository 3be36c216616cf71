#include "common/message_list.h"
#include "editor/line_entry.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/return_record.h"
#include "editor/amount_entry.h"
#include "editor/amount_text.h"
#include "editor/right_align.h"
#include "forms/kinds.h"
#include "forms/model.h"
#include "platform/video.h"
#include "ui/attributes.h"
#include "ui/field_display.h"
#include "ui/key_class.h"
#include "ui/key_wait.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace editor {
namespace {

using namespace platform::key;
constexpr int kIndicatorRow = 24;
constexpr int kInsertColumn = 65;
constexpr int kLetterTabStep = 5;

const char* autoAdvanceFlag = nullptr;

bool autoAdvancing() { return autoAdvanceFlag && *autoAdvanceFlag == 'Y'; }

bool isDigit(platform::KeyCode key) { return key >= '0' && key <= '9'; }
bool isPrintable(platform::KeyCode key) { return key >= ' ' && key < 127; }

// The character a key puts into a field of this kind, 0 when it puts none.
char acceptedCharacter(char kind, platform::KeyCode key) {
  switch (kind) {
    case 'A':
    case 'B':
      return isPrintable(key) ? char(key) : 0;
    case 'Y':
      if (key == 'y' || key == 'Y') return 'Y';
      if (key == 'n' || key == 'N') return 'N';
      return 0;
    case 'I':
    case 'N':
      return isDigit(key) ? char(key) : 0;
    case '%':
    case '@':
      return isDigit(key) || key == '.' ? char(key) : 0;
    default:  // '$', 'Z', 'X'
      return isDigit(key) || key == '$' || key == '.' || key == '-' ? char(key) : 0;
  }
}

void writeInt32(uint8_t* place, int32_t value) { std::memcpy(place, &value, sizeof value); }

// A right-aligned integer text: its sign and digits, as 16 bits.
int16_t integerValue(const std::string& text) {
  uint32_t value = 0;
  bool negative = false;
  for (char c : text) {
    if (c == '-') negative = true;
    if (c >= '0' && c <= '9') value = value * 10 + uint32_t(c - '0');
  }
  return int16_t(negative ? 0u - value : value);
}

// The buffer brought into the form its kind is stored from (the entry ends
// showing it so), then the value stored.
void storeValue(const forms::FieldDescriptor& field, std::string& buffer) {
  const char kind = forms::kindLetter(field.typeCode);
  const int width = int(buffer.size());
  switch (kind) {
    case 'A':
      for (int i = width - 1; i >= 0 && (buffer[i] == '_' || buffer[i] == ' '); --i) buffer[i] = ' ';
      break;
    case 'I':
      // '_' is how an empty integer shows, never a typed character.
      for (char& c : buffer)
        if (c == '_') c = ' ';
      rightAlign(buffer.data(), width);
      break;
    case 'N':
      rightAlign(buffer.data(), width);
      break;
    case 'B':
    case 'Y':
      break;
    default:  // the amount kinds
      normaliseAmountText(buffer.data(), width, kind);
      break;
  }
  uint8_t* place = field.storage;
  if (!place) return;
  switch (kind) {
    case 'A':
      std::memcpy(place, buffer.data(), size_t(width));
      break;
    case 'B':
      // '_' is how an empty mark shows, never a typed character.
      place[0] = uint8_t(buffer.empty() || buffer[0] == '_' ? ' ' : buffer[0]);
      break;
    case 'Y':
      place[0] = uint8_t(buffer.empty() ? ' ' : buffer[0]);
      break;
    case 'I': {
      const int16_t value = integerValue(buffer);
      std::memcpy(place, &value, sizeof value);
      break;
    }
    default:  // 'N' whole numbers and the amount kinds
      writeInt32(place, readAmount(buffer.c_str(), kind));
      break;
  }
}

// The bytes storeValue writes for a field of the kind and width.
int storedSize(char kind, int width) {
  switch (kind) {
    case 'A': return width;
    case 'B':
    case 'Y': return 1;
    case 'I': return 2;
    default: return 4;
  }
}


// The cells beside a field, which the edit bar covers with a space each and
// which get their own contents back when the entry ends.
class BarMargins {
 public:
  BarMargins(int row, int left, int right) : row_(row), left_(left), right_(right) {
    before_ = cellAt(left_);
    after_ = cellAt(right_);
  }
  void restore() const {
    put(left_, before_);
    put(right_, after_);
  }

 private:
  struct Saved {
    bool onScreen = false;
    platform::Cell cell;
  };
  Saved cellAt(int column) const {
    if (row_ < 1 || row_ > platform::kScreenRows || column < 1 || column > platform::kScreenColumns) return {};
    return {true, platform::screenMemory()[(row_ - 1) * platform::kScreenColumns + column - 1]};
  }
  void put(int column, const Saved& saved) const {
    if (!saved.onScreen) return;
    ui::setCurrentAttribute(saved.cell.attribute);
    ui::putChar(row_, column, saved.cell.character);
  }
  int row_, left_, right_;
  Saved before_, after_;
};

// The edit buffer of one field and the keys that change it.
class Entry {
 public:
  Entry(const forms::FieldDescriptor& field, int index)
      : field_(field), index_(index), kind_(forms::kindLetter(field.typeCode)), width_(field.width) {
    for (int i = 0; i < width_; ++i) buffer_ += char(ui::readScreenChar(field.row, field.column + i));
    // A text's blanks show as '_': they stay blanks wherever the keys move them.
    shownBlank_.assign(size_t(width_), false);
    if (kind_ == 'A' && field.storage)
      for (int i = 0; i < width_; ++i)
        shownBlank_[size_t(i)] = buffer_[size_t(i)] == '_' && (field.storage[i] == ' ' || field.storage[i] == 0);
  }

  platform::KeyCode run(const uint8_t link) {
    BarMargins margins(field_.row, field_.column - 1, field_.column + width_);
    const bool emphasised = field_.typeCode & forms::kTypeEmphasis;
    ui::setCursorHidden(false);
    const std::string original = buffer_;
    platform::KeyCode result = 0;
    while (!result) {
      if (width_ > 0) {
        draw(emphasised ? ui::attributes().attrBar : ui::attributes().attrKeyLabel, true);
        ui::moveCursor(field_.row, field_.column + position_);
      }
      const platform::KeyCode key = ui::readKey();
      const int keyClass = ui::classifyKey(key, index_);
      if (keyClass == ui::kKeyExit) {
        result = -key;
      } else if (keyClass == ui::kKeyNavigation) {
        result = key;
      } else if (filledBySupportingForm(link)) {
        ui::showMessage(messages::kMessageSupportingFormPresent);
      } else if (width_ > 0) {
        result = keyClass == ui::kKeyEditing ? edit(key) : type(key);
      }
      if (result && changed_ && !fits()) {
        // More than the field can hold: refused, the old value stays and
        // the cursor with it.
        ui::showMessage(messages::kMessageInvalidValue);
        buffer_ = original;
        changed_ = false;
        position_ = 0;
        result = 0;
      }
    }
    if (changed_) {
      storeChangedValue();
      // An amount shows what was stored ("1-2" is minus 12.00), not the
      // text as typed.
      if (isAmountKind(kind_) && field_.storage) buffer_ = ui::fieldDisplayText(field_, shownForm(), false);
    }
    if (width_ > 0) {
      margins.restore();
      draw(emphasised ? ui::attributes().attrBoxHighlight : ui::attributes().attrValue, false);
    }
    ui::setCursorHidden(true);
    return result;
  }

 private:
  int last() const { return width_ - 1; }

  static int shownForm() {
    const forms::Model& m = forms::model();
    return forms::selection().tables == &m.screenTables ? forms::kScreenForm : m.currentLayout;
  }

  // Whether the typed amount can be stored in the field as it reads.
  bool fits() const {
    if (!isAmountKind(kind_)) return true;
    std::string text = buffer_;
    if (kind_ != 'N') {
      normaliseAmountText(text.data(), width_, kind_);
      if (text.find('*') != std::string::npos) return false;
    }
    return amountFits(text.c_str(), kind_);
  }

  // Only a value that is now different makes the return unsaved; the
  // screens' own fields (set-up, saving) are no part of the return.
  void storeChangedValue() {
    for (int i = 0; i < width_; ++i)
      if (shownBlank_[size_t(i)] && buffer_[size_t(i)] == '_') buffer_[size_t(i)] = ' ';
    const int size = storedSize(kind_, width_);
    std::string before;
    if (field_.storage) before.assign(reinterpret_cast<const char*>(field_.storage), size_t(size));
    storeValue(field_, buffer_);
    const bool screenField = forms::selection().tables == &forms::model().screenTables;
    if (screenField || !field_.storage) return;
    // A form's answer taken away is empty again, as one never given.
    if (kind_ == 'Y' && field_.storage[0] == ' ') field_.storage[0] = '_';
    if (before.compare(0, std::string::npos, reinterpret_cast<const char*>(field_.storage), size_t(size)) != 0)
      forms::model().returnSaved = false;
  }

  void draw(uint8_t attribute, bool withMargins) {
    ui::setCurrentAttribute(attribute);
    if (withMargins) ui::putText(field_.row, field_.column - 1, " ");
    ui::putText(field_.row, field_.column, buffer_.c_str());
    if (withMargins) ui::putText(field_.row, field_.column + width_, " ");
  }

  // A printable key: into the buffer when the kind takes it, else the bell.
  platform::KeyCode type(platform::KeyCode key) {
    const char c = acceptedCharacter(kind_, key);
    if (!c) {
      platform::beep();
      return 0;
    }
    // Typing at the start replaces the value; a line of letter text is
    // free text, and the rest of the line stays.
    if (position_ == 0 && !ui::isLetterTextField(index_)) {
      buffer_.assign(size_t(width_), ' ');
      shownBlank_.assign(size_t(width_), false);
    }
    if (insertMode()) {
      buffer_.insert(size_t(position_), 1, c);
      buffer_.resize(size_t(width_));
      shownBlank_.insert(shownBlank_.begin() + position_, false);
      shownBlank_.resize(size_t(width_));
    } else {
      buffer_[size_t(position_)] = c;
      shownBlank_[size_t(position_)] = false;
    }
    changed_ = true;
    if (position_ == last() && autoAdvancing()) return Tab;
    if (position_ < last()) ++position_;
    return 0;
  }

  platform::KeyCode edit(platform::KeyCode key) {
    switch (key) {
      case Backspace:
        if (position_ > 0) --position_;
        buffer_[size_t(position_)] = ' ';
        changed_ = true;
        break;
      case Left:
        if (position_ > 0) --position_;
        break;
      case Right:
        if (position_ < last()) ++position_;
        break;
      case Home:
        position_ = 0;
        break;
      case End: {
        const size_t lastText = buffer_.find_last_not_of(' ');
        position_ = lastText == std::string::npos ? 0 : std::min(int(lastText) + 1, last());
        break;
      }
      case Tab:
        position_ = std::min(position_ + kLetterTabStep, last());
        break;
      case ShiftTab:
        position_ = std::max(position_ - kLetterTabStep, 0);
        break;
      case Ins:
        insertMode() = !insertMode();
        showInsertMode();
        break;
      case Del:
        buffer_.erase(size_t(position_), 1);
        buffer_ += ' ';
        shownBlank_.erase(shownBlank_.begin() + position_);
        shownBlank_.push_back(false);
        changed_ = true;
        break;
      case CtrlEnd:
        for (int i = position_; i < width_; ++i) buffer_[size_t(i)] = ' ';
        changed_ = true;
        break;
      default:
        platform::beep();
        break;
    }
    return 0;
  }

  const forms::FieldDescriptor& field_;
  int index_;
  char kind_;
  int width_;
  std::string buffer_;
  std::vector<bool> shownBlank_;   // a blank of the text shown as '_'
  int position_ = 0;
  bool changed_ = false;
};

}  // namespace

void showInsertMode() {
  ui::AttributeKeeper keep;
  if (insertMode()) {
    ui::setCurrentAttribute(ui::attributes().attrKeyNumber);
    ui::putText(kIndicatorRow, kInsertColumn, "INS");
  } else {
    ui::setCurrentAttribute(ui::attributes().attrClear);
    ui::putText(kIndicatorRow, kInsertColumn, "   ");
  }
}

bool& insertMode() {
  static bool on = false;
  return on;
}

void useAutoAdvanceFlag(const char* flag) { autoAdvanceFlag = flag; }

bool filledBySupportingForm(uint8_t link) {
  return (link & common::kLinkCopyMask) != 0 && (link & common::kLinkOverride) == 0;
}

platform::KeyCode lineEntry(int field) {
  const forms::StorageSelection& s = forms::selection();
  // A field off the layout edits nothing: only the keys that leave count.
  static const forms::FieldDescriptor kNoField{};
  const bool onLayout = s.tables && field >= 0 && field < forms::kMaxFields;
  const forms::FieldDescriptor& descriptor = onLayout ? s.tables->fields[field] : kNoField;
  const uint8_t link = onLayout && s.lineLinks ? s.lineLinks[field] : 0;
  Entry entry(descriptor, field);
  return entry.run(link);
}

}  // namespace editor
