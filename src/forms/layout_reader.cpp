#include "forms/layout_reader.h"

#include <cstring>

#include "forms/binding.h"
#include "forms/layout_check.h"
#include "forms/model.h"
#include "forms/reports.h"
#include "platform/dos_files.h"

namespace forms {
namespace {

namespace dos = platform::dos;

constexpr int kEndOfStream = 0x7E;   // '~'
constexpr int kPageMark = 0x2D;      // '-'
constexpr int kEndOfText = 0xFF;
constexpr int kKindText = 10;
constexpr int kKindMenuText = 11;
constexpr int kLastPageNumber = 25;

// A buffered reader over an open file, from its current position.
class FileSource : public ByteSource {
 public:
  explicit FileSource(dos::Handle h) : handle_(h) {}
  int next() override {
    if (pos_ == len_) {
      len_ = dos::read(handle_, buffer_, int(sizeof buffer_));
      pos_ = 0;
      if (len_ <= 0) {
        len_ = 0;
        return -1;
      }
    }
    return buffer_[pos_++];
  }
 private:
  dos::Handle handle_;
  uint8_t buffer_[1024];
  int pos_ = 0;
  int len_ = 0;
};

// Collects bytes up to the 0xFF that ends a text (or the stream's end).
// Returns the number of bytes kept; the rest of a long run is read and
// dropped so the stream stays in step.
int readRun(ByteSource& in, char* out, int room, bool& endOfStream) {
  int kept = 0;
  for (;;) {
    const int b = in.next();
    if (b < 0) {
      endOfStream = true;
      return kept;
    }
    if (b == kEndOfText) return kept;
    if (kept < room) out[kept++] = char(b);
  }
}

// The label store room of one form: the room taken at its first load is all
// its line codes ever get.
class LabelRoom {
 public:
  explicit LabelRoom(LayoutTarget& t) : target_(t), entry_(t.entry) {
    first_ = entry_.labelStore == nullptr;
    if (first_) entry_.labelStore = t.labelStore + t.labelStoreEnd;
    room_ = first_ ? t.labelStoreSize - t.labelStoreEnd : entry_.labelRoom;
  }
  const char* add(const char* code, int length) {
    if (used_ + length + 1 > room_) return nullptr;
    char* at = entry_.labelStore + used_;
    std::memcpy(at, code, size_t(length));
    at[length] = 0;
    used_ += length + 1;
    return at;
  }
  void finish() {
    if (!first_) return;
    entry_.labelRoom = uint16_t(used_);
    target_.labelStoreEnd += used_;
  }
 private:
  LayoutTarget& target_;
  FormCatalogEntry& entry_;
  bool first_ = false;
  int room_ = 0;
  int used_ = 0;
};

class StreamParser {
 public:
  StreamParser(LayoutTarget& target, ByteSource& in)
      : in_(in), entry_(target.entry), tables_(target.tables), labels_(target) {}

  // Whether the stream was whole: ended by its end mark, every item complete
  // and every text, field and line code in its table.
  bool run() {
    while (!ended_) {
      const int b = in_.next();
      if (b == kEndOfStream) {
        marked_ = true;
        break;
      }
      if (b < 0) break;
      if (b == kPageMark)
        pageMark();
      else
        item(uint8_t(b));
    }
    labels_.finish();
    entry_.lastField = uint8_t(fields_ - 1);
    entry_.lastText = uint8_t(texts_ - 1);
    entry_.lastPage = uint8_t(lastPage_);
    return marked_ && !ended_ && !dropped_;
  }

 private:
  void pageMark() {
    const int p = in_.next();
    // Page numbers run 0..25; anything else is a damaged stream.
    if (p < 0 || p > kLastPageNumber) {
      ended_ = true;
      return;
    }
    page_ = p;
    lastPage_ = p;
    entry_.pageFirstField[p] = entry_.pageFirstField[p + 1] = uint8_t(fields_);
    entry_.pageFirstText[p] = entry_.pageFirstText[p + 1] = uint8_t(texts_);
  }

  void item(uint8_t row) {
    const int column = in_.next();
    const int kindByte = column < 0 ? -1 : in_.next();
    if (kindByte < 0) {
      ended_ = true;
      return;
    }
    const int kind = kindByte & 0x0F;
    const int attribute = kindByte >> 4;
    if (kind == kKindText || kind == kKindMenuText)
      textItem(row, uint8_t(column), kind, attribute);
    else
      fieldItem(row, uint8_t(column), kind, attribute);
  }

  void textItem(uint8_t row, uint8_t column, int kind, int attribute) {
    const int room = tables_.stringsSize - stringsUsed_ - 1;   // keep a byte for the zero
    char* at = tables_.strings + stringsUsed_;
    const int length = readRun(in_, at, room > 0 ? room : 0, ended_);
    if (texts_ >= kMaxTexts || room < 0) {   // no room left: the text is dropped
      dropped_ = true;
      return;
    }
    at[length] = 0;
    stringsUsed_ += length + 1;
    uint8_t flags = row;
    if (kind == kKindMenuText) flags = uint8_t(flags + kTextSelectable);
    if (attribute >= 1 && attribute <= 3) flags = uint8_t(flags + attribute * 64);
    TextItem& t = tables_.texts[texts_++];
    t.rowAndFlags = flags;
    t.column = column;
    t.text = at;
    entry_.pageFirstText[page_ + 1] = uint8_t(texts_);
  }

  void fieldItem(uint8_t row, uint8_t column, int kind, int attribute) {
    const int widthByte = in_.next();
    const int support = widthByte < 0 ? -1 : in_.next();
    if (support < 0) {
      ended_ = true;
      return;
    }
    const char* lineCode = nullptr;
    uint8_t supportForm = 0;
    if (support != kEndOfText) {
      supportForm = uint8_t(support);
      char code[kLabelStoreSize];
      const int length = readRun(in_, code, int(sizeof code), ended_);
      if (length > 0 && fields_ < kMaxFields) {
        lineCode = labels_.add(code, length);
        if (!lineCode) dropped_ = true;
      }
    }
    if (fields_ >= kMaxFields) {
      dropped_ = true;
      return;
    }
    FieldDescriptor& d = tables_.fields[fields_++];
    d.row = row;
    d.column = column;
    d.typeCode = uint8_t((kind >= 12 ? 0 : kind) + (attribute == 1 ? kTypeEmphasis : 0) +
                         (widthByte & 0x80 ? kTypeProtected : 0));
    d.width = uint8_t(widthByte & 0x7F);
    d.supportForm = supportForm;
    d.lineCode = lineCode;
    entry_.pageFirstField[page_ + 1] = uint8_t(fields_);
  }

  ByteSource& in_;
  FormCatalogEntry& entry_;
  LayoutTables& tables_;
  LabelRoom labels_;
  int fields_ = 0;
  int texts_ = 0;
  int stringsUsed_ = 0;
  int page_ = 0;
  int lastPage_ = 0;
  bool ended_ = false;
  bool marked_ = false;
  bool dropped_ = false;
};

}  // namespace

bool parseLayoutInto(LayoutTarget& target, ByteSource& source) { return StreamParser(target, source).run(); }

bool parseLayoutStream(int form, ByteSource& source) {
  if (form < 0 || form >= kCatalogSize) return false;
  Model& m = model();
  LayoutTarget target{catalogEntry(form), form == kScreenForm ? m.screenTables : m.formTables, m.labelStore,
                      m.labelStoreEnd, kLabelStoreSize};
  return parseLayoutInto(target, source);
}

int readLayout(int form, const std::string& fileName) {
  if (form < 0 || form >= kCatalogSize) return 0;
  const uint32_t offset = form == kScreenForm ? 0 : catalogEntry(form).libraryOffset;
  // Offset 0 of the library is its directory, not a layout.
  if (form != kScreenForm && offset == 0) return 0;
  const dos::Handle h = dos::open(fileName, dos::Access::Read);
  if (h < 0) return 0;
  if (dos::seek(h, long(offset), dos::Origin::Start) < 0) {
    dos::close(h);
    return 0;
  }
  reportProgress(kWorkingText);
  bindForm(form);
  FileSource source(h);
  const bool whole = parseLayoutStream(form, source);
  confineStorage(form);
  dos::close(h);
  reportProgressDone();
  // Once the program has found its libraries sound, a layout read later
  // must still be the one compiled for it.
  if (model().librariesChecked && !(whole && layoutAsCompiled(form))) {
    forgetLayout(form);
    return 0;
  }
  return 1;
}

}  // namespace forms
