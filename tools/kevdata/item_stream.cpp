/*
 * Turns a layout into one byte stream, page by page: a page mark, then the page's texts, then its
 * fields, with an end byte after each text and field. Texts come from the layout alone, while
 * fields combine their position in the layout with the attributes in the source.
 */
#include "kevdata/item_stream.h"

namespace kevdata {
namespace {

constexpr uint8_t kPageMark = '-';
constexpr uint8_t kEnd = 0xFF;
constexpr uint8_t kStreamEnd = '~';
constexpr uint8_t kKindText = 10;
constexpr uint8_t kKindSelectable = 11;

}  // namespace

Bytes encodeItemText(const LayoutText& t) {
  if (t.isBox) return encodeBox(t.box.top, t.box.left, t.box.bottom, t.box.right);
  return encodeText(t.plain, t.selectable);
}

Bytes encodeItemStream(const SourceFile& src, const Layout& layout) {
  Bytes out;
  int expected = layout.pages.empty() ? 0 : layout.pages.front().number;
  for (const LayoutPage& p : layout.pages) {
    // Pages 1 and 4 alone give marks for 1, 2, 3 and 4.
    for (; expected < p.number; ++expected) out.insert(out.end(), {kPageMark, uint8_t(expected)});
    expected = p.number + 1;
    out.insert(out.end(), {kPageMark, uint8_t(p.number)});
    for (const LayoutText& t : p.texts) {
      uint8_t kind = t.selectable ? kKindSelectable : kKindText;
      // Selectable text of colour class 2 gives 11 + 32 = 43.
      out.insert(out.end(), {uint8_t(t.row), uint8_t(t.column), uint8_t(kind | (t.colourClass << 4))});
      Bytes text = encodeItemText(t);
      out.insert(out.end(), text.begin(), text.end());
      out.push_back(kEnd);
    }
    for (int i = p.firstField; i < p.firstField + p.fieldCount; ++i) {
      const FieldSpec& f = src.fields[size_t(i)];
      const LayoutField& at = layout.fields[size_t(i)];
      uint8_t kind = uint8_t(kindCode(f.kind) | (f.emphasised ? 0x10 : 0));
      // The top bit flags protection, so the width must stay below 128.
      uint8_t width = uint8_t(f.width | (f.isProtected ? 0x80 : 0));
      out.insert(out.end(), {uint8_t(at.row), uint8_t(at.column), kind, width});
      if (f.supportForm == 0 && f.lineCode.empty()) {
        out.push_back(kEnd);
        continue;
      }
      // Written even when 0, so that a line code starts at the same offset in each field that has
      // one.
      out.push_back(uint8_t(f.supportForm));
      out.insert(out.end(), f.lineCode.begin(), f.lineCode.end());
      out.push_back(kEnd);
    }
  }
  out.push_back(kStreamEnd);
  return out;
}

}  // namespace kevdata
