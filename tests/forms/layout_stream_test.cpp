/*
 * Feeds hand-built item streams to the layout parser and checks what lands in the shared model:
 * field descriptors, texts, page starts, string room and line-code store. A test builds a Stream,
 * parse() runs it through a MemorySource into a form's catalogue record, and field() and text()
 * read the tables back. Forms 2 and 3 share one set of tables, so a second parse overwrites what
 * the first left there, while the screen form has its own. The later tests cover damaged or
 * oversized input and the fixed place a form's line codes get at its first load.
 */
#include <cstring>
#include <gtest/gtest.h>

#include "forms/layout_reader.h"
#include "forms/model.h"
#include "forms_support.h"

namespace {

using forms::catalogEntry;
using forms::model;
using forms_test::MemorySource;
using forms_test::Stream;

class LayoutStream : public ::testing::Test {
 protected:
  // The model is global; without the reset, the label store end and table contents of one test
  // would carry into the next.
  void SetUp() override { forms::resetModel(); }
  // Parses into form 2's record and the forms' tables.
  void parse(const Stream& s, int form = 2) {
    // The source keeps a reference to the bytes, so the Stream must outlive it; a temporary passed
    // to parse() lives until the call returns, which is enough.
    MemorySource source(s.bytes);
    forms::parseLayoutStream(form, source);
  }
  const forms::FieldDescriptor& field(int i) { return model().formTables.fields[i]; }
  const forms::TextItem& text(int i) { return model().formTables.texts[i]; }
};

// lastField and lastText are indices of the last item, not counts, so 255 stands for none: adding
// one in eight bits gives 0.
TEST_F(LayoutStream, TildeFirstGivesNoFieldsAndNoTexts) {
  parse(Stream().end().text(3, 1, 10, 0, "after the end"));
  EXPECT_EQ(catalogEntry(2).lastField, 255);
  EXPECT_EQ(catalogEntry(2).lastText, 255);
}

TEST_F(LayoutStream, EndOfFileEndsTheStreamLikeTilde) {
  parse(Stream().page(1).text(3, 4, 10, 0, "A").field(5, 6, 5, 0, 9));
  EXPECT_EQ(catalogEntry(2).lastField, 0);
  EXPECT_EQ(catalogEntry(2).lastText, 0);
  EXPECT_EQ(catalogEntry(2).lastPage, 1);
}

// rowAndFlags is the row, plus 32 for kind 11, plus 64 times an attribute of at most 3: 5 + 32 + 2
// * 64 = 165, and 7 + 3 * 64 = 199.
TEST_F(LayoutStream, TextItemFlagsFromKindAndAttribute) {
  struct Case { int row, kind, attribute, rowAndFlags; };
  const Case cases[] = {
      {5, 11, 2, 165},   // selectable, colour class 2
      {5, 10, 0, 5},
      {7, 10, 1, 71},
      {7, 10, 3, 199},
      {9, 11, 0, 41},
      {9, 10, 4, 9},     // attributes above 3 add no colour class
  };
  Stream s;
  for (const Case& c : cases) s.text(c.row, 12, c.kind, c.attribute, "T");
  parse(s.end());
  ASSERT_EQ(catalogEntry(2).lastText, std::size(cases) - 1);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(text(int(i)).rowAndFlags, cases[i].rowAndFlags) << "case " << i;
    EXPECT_EQ(text(int(i)).column, 12);
  }
}

// An empty text still takes its zero byte: "Name" fills 5 bytes and the empty one 1, so "Address"
// starts at offset 6.
TEST_F(LayoutStream, TextsAreZeroTerminatedBackToBack) {
  parse(Stream().text(3, 2, 10, 0, "Name").text(4, 2, 10, 0, "").text(5, 2, 11, 0, "Address").end());
  EXPECT_STREQ(text(0).text, "Name");
  EXPECT_STREQ(text(1).text, "");
  EXPECT_STREQ(text(2).text, "Address");
  EXPECT_EQ(text(0).text, model().formStrings);
  EXPECT_EQ(text(2).text, model().formStrings + 6);
}

// The top bit of the width byte moves into the type code: 0x80 | 12 gives width 12 and adds 0x80,
// and attribute 1 adds 0x40. An item without a support byte gets supporting form 0, and a missing
// code is a null pointer rather than an empty string.
TEST_F(LayoutStream, FieldItems) {
  parse(Stream()
            .field(3, 40, 5, 0, 9)              // then 0xFF at once
            .field(4, 41, 5, 0, 9, 7)           // support 7, no code
            .field(5, 42, 4, 1, 0x80 | 12, 9, "L7")
            .field(6, 43, 13, 1, 5)             // kinds 12..15 read as A
            .field(7, 44, 15, 0, 3, 0, "X")     // support byte 0 still carries a code
            .end());
  EXPECT_EQ(field(0).supportForm, 0);
  EXPECT_EQ(field(0).lineCode, nullptr);
  EXPECT_EQ(field(0).typeCode, 5);
  EXPECT_EQ(field(0).width, 9);
  EXPECT_EQ(field(1).supportForm, 7);
  EXPECT_EQ(field(1).lineCode, nullptr);
  EXPECT_EQ(field(2).row, 5);
  EXPECT_EQ(field(2).column, 42);
  EXPECT_EQ(field(2).width, 12);
  EXPECT_EQ(field(2).typeCode, 0x80 | 0x40 | 4);
  EXPECT_EQ(field(2).supportForm, 9);
  EXPECT_STREQ(field(2).lineCode, "L7");
  EXPECT_EQ(field(3).typeCode, 0x40);
  EXPECT_EQ(field(4).typeCode, 0);
  EXPECT_STREQ(field(4).lineCode, "X");
  EXPECT_EQ(catalogEntry(2).lastField, 4);
}

// The storage pointer is set outside the parser, which must refill the other members in place;
// clearing the whole descriptor would lose the binding.
TEST_F(LayoutStream, ParsingKeepsTheBoundStorage) {
  uint8_t place[4];
  model().formTables.fields[0].storage = place;
  parse(Stream().field(3, 40, 5, 0, 9).end());
  EXPECT_EQ(field(0).storage, place);
}

// Entry p + 1 is also the end of page p, so a page's item count is the difference of two entries:
// fields 2 - 0 = 2 on page 1, 3 - 2 = 1 on page 2, and 3 - 3 = 0 on the empty page 3. That is why
// the entry after the last page is filled too.
TEST_F(LayoutStream, PageMarksStartPagesAndEndTheNext) {
  parse(Stream()
            .page(1).field(3, 1, 5, 0, 9).text(3, 20, 10, 0, "a").field(4, 1, 5, 0, 9)
            .page(2).text(3, 20, 10, 0, "b").text(4, 20, 10, 0, "c").field(5, 1, 5, 0, 9)
            .page(3)
            .end());
  const forms::FormCatalogEntry& e = catalogEntry(2);
  EXPECT_EQ(e.lastPage, 3);
  EXPECT_EQ(e.pageFirstField[1], 0);
  EXPECT_EQ(e.pageFirstField[2], 2);
  EXPECT_EQ(e.pageFirstField[3], 3);
  EXPECT_EQ(e.pageFirstField[4], 3);
  EXPECT_EQ(e.pageFirstText[1], 0);
  EXPECT_EQ(e.pageFirstText[2], 1);
  EXPECT_EQ(e.pageFirstText[3], 3);
  EXPECT_EQ(e.pageFirstText[4], 3);
}

TEST_F(LayoutStream, ScreenFormFillsItsOwnTables) {
  parse(Stream().page(0).text(2, 5, 11, 0, "1 Menu").field(4, 6, 0, 0, 8).end(), forms::kScreenForm);
  EXPECT_STREQ(model().screenTables.texts[0].text, "1 Menu");
  EXPECT_EQ(model().screenTables.texts[0].text, model().screenStrings);
  EXPECT_EQ(model().screenTables.fields[0].width, 8);
  EXPECT_EQ(catalogEntry(0).lastField, 0);
  EXPECT_EQ(model().formTables.texts[0].text, nullptr);
}

// Damaged or oversized streams: everything past a table's room is dropped
// and the stream stays in step.
TEST_F(LayoutStream, MoreItemsThanTheTablesHoldAreDropped) {
  // The last usable index is 254, since 255 means none. Each kept code takes 4 bytes with its
  // zero, and the 45 fields beyond the table must not use label room either.
  Stream s;
  for (int i = 0; i < 300; ++i) s.field(3, 1, 5, 0, 9, 4, "ABC");
  for (int i = 0; i < 300; ++i) s.text(4, 1, 10, 0, "x");
  parse(s.end());
  EXPECT_EQ(catalogEntry(2).lastField, 254);
  EXPECT_EQ(catalogEntry(2).lastText, 254);
  EXPECT_EQ(catalogEntry(2).pageFirstField[1], 255);
  EXPECT_STREQ(text(254).text, "x");
  EXPECT_EQ(model().labelStoreEnd, 255 * 4);   // dropped fields keep no codes
}

TEST_F(LayoutStream, TextsBeyondTheStringRoomAreCutAndTheRestStillRead) {
  // The first text and its zero leave 9 bytes, which hold 8 characters and a zero. The third text
  // finds no room and gets no entry, but its bytes must still be skipped for the field behind it
  // to be read correctly.
  const std::string big(forms::kFormStringsSize - 10, 'a');
  parse(Stream().text(3, 1, 10, 0, big).text(4, 1, 10, 0, "0123456789ABCDEF")
            .text(5, 1, 10, 0, "gone").field(6, 7, 5, 0, 9).end());
  EXPECT_EQ(std::strlen(text(0).text), big.size());
  EXPECT_STREQ(text(1).text, "01234567");   // cut to the room left
  EXPECT_EQ(text(1).text + 9, model().formStrings + forms::kFormStringsSize);
  EXPECT_EQ(catalogEntry(2).lastText, 1);
  EXPECT_EQ(catalogEntry(2).lastField, 0);
  EXPECT_EQ(field(0).column, 7);
}

// The page number indexes the page tables, so 26 must stop the parse before anything is stored
// under it; what was read before stays valid.
TEST_F(LayoutStream, PageNumberOutsideThePageTablesEndsTheStream) {
  parse(Stream().page(1).field(3, 1, 5, 0, 9).page(26).field(4, 1, 5, 0, 9).end());
  EXPECT_EQ(catalogEntry(2).lastField, 0);
  EXPECT_EQ(catalogEntry(2).lastPage, 1);
}

// The file ends after row, column and kind, before the width byte, so the field count must not
// include this item.
TEST_F(LayoutStream, ItemCutShortByTheEndOfTheFileIsNotStored) {
  parse(Stream().field(3, 1, 5, 0, 9).raw({4, 2, 5}));
  EXPECT_EQ(catalogEntry(2).lastField, 0);
}

// Line codes of a form stay where its first load put them.
class LabelStore : public LayoutStream {};

// Codes are stored with their zero: "L7" takes 100 to 102, "12A" 103 to 106, and form 3's "Q" 107
// to 108. Reloading form 2 starts again at 100 and leaves the end at 109; appending again would
// use up the store with each reload.
TEST_F(LabelStore, FirstLoadAppendsAtTheStoreEndAndLaterLoadsRewriteInPlace) {
  model().labelStoreEnd = 100;   // earlier forms hold the start
  parse(Stream().field(3, 1, 5, 0, 9, 4, "L7").field(4, 1, 5, 0, 9, 4, "12A").end(), 2);
  EXPECT_EQ(catalogEntry(2).labelStore, model().labelStore + 100);
  EXPECT_EQ(field(0).lineCode, model().labelStore + 100);
  EXPECT_EQ(field(1).lineCode, model().labelStore + 103);
  EXPECT_EQ(model().labelStoreEnd, 107);

  parse(Stream().field(3, 1, 5, 0, 9, 4, "Q").end(), 3);
  EXPECT_EQ(field(0).lineCode, model().labelStore + 107);
  EXPECT_EQ(model().labelStoreEnd, 109);

  parse(Stream().field(3, 1, 5, 0, 9, 4, "L7").field(4, 1, 5, 0, 9, 4, "12A").end(), 2);
  EXPECT_EQ(field(0).lineCode, model().labelStore + 100);
  EXPECT_STREQ(field(1).lineCode, "12A");
  EXPECT_EQ(model().labelStoreEnd, 109);
  EXPECT_STREQ(model().labelStore + 107, "Q");
}

// The first load reserves 3 bytes for "AB" and its zero, and form 2's "Q" follows at offset 3.
// "ABCDEF" needs 7 bytes and is dropped whole, not cut, while the shorter "C" behind it still
// fits.
TEST_F(LabelStore, ALaterLoadNeverWritesPastTheRoomOfTheFirst) {
  parse(Stream().field(3, 1, 5, 0, 9, 4, "AB").end(), forms::kScreenForm);
  parse(Stream().field(3, 1, 5, 0, 9, 4, "Q").end(), 2);
  // Another screen-text file with longer codes: what does not fit is dropped.
  parse(Stream().field(3, 1, 5, 0, 9, 4, "ABCDEF").field(3, 1, 5, 0, 9, 4, "C").end(), forms::kScreenForm);
  EXPECT_EQ(model().screenTables.fields[0].lineCode, nullptr);
  EXPECT_STREQ(model().screenTables.fields[1].lineCode, "C");
  EXPECT_STREQ(model().labelStore + 3, "Q");
  EXPECT_EQ(model().labelStoreEnd, 5);
}

// "AB" and its zero fill the last 3 bytes exactly, so the end may equal the store size but not
// pass it.
TEST_F(LabelStore, AFullStoreDropsCodesInsteadOfOverrunning) {
  model().labelStoreEnd = forms::kLabelStoreSize - 3;
  parse(Stream().field(3, 1, 5, 0, 9, 4, "AB").field(3, 1, 5, 0, 9, 4, "CD").end(), 2);
  EXPECT_STREQ(field(0).lineCode, "AB");
  EXPECT_EQ(field(1).lineCode, nullptr);
  EXPECT_EQ(model().labelStoreEnd, forms::kLabelStoreSize);
}

}  // namespace
