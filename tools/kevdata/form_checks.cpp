/*
 * Compares parsed sources with the header rules, the fixed facts and the screen rules, and reports
 * what does not fit to a Diagnostics object, carrying on after an error so that one run can show
 * several. checkHeader needs just the source, while checkPages also needs the layout and runs the
 * name checks once and the screen checks page by page. checkFormFacts and checkCrossFormFacts work
 * on resolved places, where entry i belongs to field i of the same source. The cross-form pass
 * takes the views of the forms together, indexed by form number.
 */
#include "kevdata/form_checks.h"

#include <map>
#include <set>

#include "kevdata/fixed_facts.h"
#include "kevdata/identifiers.h"
#include "kevdata/item_stream.h"

namespace kevdata {
namespace {

std::string num(int v) { return std::to_string(v); }

bool isForm(const SourceFile& src) { return !src.isLibrary; }

// A field name claims itself and the name with "Place" added, and a table column claims the one
// with "Rows" as well. A field called total followed by one called totalPlace is therefore
// reported as used twice. The set starts with three constant names, which a field may not take
// either.
void checkNames(const SourceFile& src, Diagnostics& diag) {
  std::set<std::string> taken = {"kFormNumber", "kFieldCount", "kBlockSize"};
  std::set<std::string> placeNames;
  int lastTable = -1;
  for (const FieldSpec& f : src.fields) {
    if (f.table >= 0 && f.table == lastTable) continue;  // a table's columns are named by row 0
    if (f.table >= 0) {
      lastTable = f.table;
      if (f.tableColumn != 0) continue;
      for (size_t c = 0; c < src.tables[size_t(f.table)].columns.size(); ++c) {
        // The cells of the first row lie one after another in src.fields, so column c is found c
        // entries past the field that opens the table.
        const FieldSpec& col = src.fields[size_t(f.index) + c];
        if (std::string why = identifierProblem(col.name); !why.empty())
          diag.error(col.pos, "field name '" + col.name + "' " + why);
        else if (!taken.insert(col.name).second || !taken.insert(col.name + "Place").second ||
                 !taken.insert(col.name + "Rows").second)
          diag.error(col.pos, "field name '" + col.name + "' is used twice");
      }
      continue;
    }
    if (std::string why = identifierProblem(f.name); !why.empty())
      diag.error(f.pos, "field name '" + f.name + "' " + why);
    else if (!taken.insert(f.name).second || !taken.insert(f.name + "Place").second)
      diag.error(f.pos, "field name '" + f.name + "' is used twice");
  }
}

// Returns null when the page lists no such row; checkScreen then reads the cell as blank.
const PictureRow* pictureRow(const PageSpec& p, int row) {
  for (const PictureRow& r : p.rows)
    if (r.row == row) return &r;
  return nullptr;
}

void checkScreen(const SourceFile& src, const PageSpec& page, const Layout& layout, Diagnostics& diag) {
  const bool form = isForm(src);
  // A form's fields start at column 4 or later, which leaves room for the mark three columns to
  // the left: a field at column 4 has its mark in column 1. Library pages have no such marks and
  // may use all 25 rows and 80 columns.
  const int rowMin = form ? 3 : 1, rowMax = form ? 22 : 25, colMin = form ? 4 : 1;
  // Columns are a half-open range: a field at column 10 with width 5 has begin 10 and end 15, so a
  // neighbour starting at 15 does not overlap it.
  struct Cover {
    int field, row, begin, end;
  };
  std::vector<Cover> covers;
  for (int i = page.firstField; i < page.firstField + page.fieldCount; ++i) {
    const FieldSpec& f = src.fields[size_t(i)];
    const LayoutField& at = layout.fields[size_t(i)];
    if (f.width == 0) continue;
    // The last column is column + width - 1. Width 6 at column 75 ends at 80 and passes; width 7
    // ends at 81 and is reported.
    if (at.row < rowMin || at.row > rowMax || at.column < colMin || at.column + f.width - 1 > 80)
      diag.error(f.pos, "field " + f.name + " at row " + num(at.row) + ", columns " + num(at.column) + "-" +
                            num(at.column + f.width - 1) + " is outside rows " + num(rowMin) + "-" + num(rowMax) +
                            ", columns " + num(colMin) + "-80");
    // A field outside the bounds is recorded too, so its overlaps still show up in the same run.
    covers.push_back({i, at.row, at.column, at.column + f.width});
  }
  // Each pair is compared once, and the error is placed at the field that comes later in the
  // source.
  for (size_t a = 0; a < covers.size(); ++a)
    for (size_t b = a + 1; b < covers.size(); ++b)
      if (covers[a].row == covers[b].row && covers[a].begin < covers[b].end && covers[b].begin < covers[a].end)
        diag.error(src.fields[size_t(covers[b].field)].pos, "field " + src.fields[size_t(covers[b].field)].name +
                                                                 " overlaps field " +
                                                                 src.fields[size_t(covers[a].field)].name + " on the screen");
  if (!form) return;
  // The line marks ('C', '*', 'O') stand three columns left of a field.
  for (const Cover& c : covers) {
    const FieldSpec& f = src.fields[size_t(c.field)];
    int markCol = c.begin - 3;
    // Such a field was already reported as outside the columns; skipping it keeps the index
    // markCol - 1 from going below zero.
    if (markCol < 1) continue;
    const PictureRow* r = pictureRow(page, c.row);
    uint8_t cell = r ? r->cells[size_t(markCol - 1)] : ' ';
    std::string where = " (row " + num(c.row) + ", column " + num(markCol) + ")";
    // Flag and picture must agree in both directions: a computed field needs the 'C' in its mark
    // column, and a field that is not computed must not have one there.
    if (f.computed && cell != 'C') {
      diag.error(f.pos, "field " + f.name + " is flagged C but the picture has no 'C' three columns left of it" + where);
      continue;
    }
    if (!f.computed && cell == 'C') {
      diag.error(f.pos, "the picture has a 'C' three columns left of field " + f.name + where +
                            ": flag the field C or move the text");
      continue;
    }
    // Spot cells are let through here because a neighbouring field may reach into the mark column;
    // the next test decides whether that does harm.
    if (cell != ' ' && cell != 'C' && !isSpotCell(cell)) {
      diag.error(f.pos, "the column three left of field " + f.name + where + " must stay free for the line mark");
      continue;
    }
    // A neighbour under the mark column matters once this field has a supporting form. With one
    // field in columns 10-14 and the next at column 16, the mark falls in column 13 and would
    // cover part of the first.
    if (isSpotCell(cell) && (f.supportForm || f.computed)) {
      for (const Cover& o : covers)
        if (o.row == c.row && markCol >= o.begin && markCol < o.end)
          diag.error(f.pos, "the line mark of field " + f.name + where + " would cover field " +
                                src.fields[size_t(o.field)].name);
    }
  }
}

}  // namespace

// Each value is tested only if present, so one missing entry does not hide errors in the others.
// Without a form number the function ends after the list of missing entries.
void checkHeader(const SourceFile& src, Diagnostics& diag) {
  // A missing value has no position of its own, so its error points to the first line of the
  // source.
  SourcePos top{src.path, 1};
  struct Need {
    const HeaderValue& v;
    const char* key;
  };
  for (const Need& n : {Need{src.form, "form"}, Need{src.print, "print"}, Need{src.title, "title"},
                        Need{src.plain, "plain"}, Need{src.limit, "limit"}, Need{src.block, "block"},
                        Need{src.fieldCount, "fields"}})
    if (!n.v.present) diag.error(top, std::string("the header has no '") + n.key + "'");
  if (!src.form.present) return;
  const int form = src.form.number;
  // The function goes on after this error; the range test further down keeps an unknown number
  // away from formSize.
  if (form > facts::kLastForm) diag.error(src.form.pos, "form number " + num(form) + " is above 61");
  if (src.print.present) {
    bool good = !src.print.text.empty() && src.print.text.size() <= 8;
    for (char c : src.print.text) good = good && ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
    if (!good) diag.error(src.print.pos, "print name '" + src.print.text + "' must be 1-8 upper-case letters or digits");
  }
  if (src.title.present) {
    bool good = !src.title.text.empty();
    // Bytes above 127 are refused whichever way char is signed: as negative values they fail the
    // lower bound, as positive ones the upper bound.
    for (char c : src.title.text) good = good && c >= 32 && c <= 126 && c != ',';
    if (!good) diag.error(src.title.pos, "the title must be plain printable text without commas");
  }
  if (src.plain.present && src.plain.text != "Y" && src.plain.text != "N")
    diag.error(src.plain.pos, "plain must be Y or N");
  if (src.limit.present && src.limit.number > 255) diag.error(src.limit.pos, "the copy limit must be 0..255");
  if (form >= facts::kFirstForm && form <= facts::kLastForm) {
    const facts::FormSize& size = facts::formSize(form);
    // Form 0 may have a copy limit of 0, so the lower bound applies only within forms 1 to 61.
    if (src.limit.present && src.limit.number < 1) diag.error(src.limit.pos, "the copy limit must be at least 1");
    if (src.block.present && src.block.number != size.block)
      diag.error(src.block.pos, "form " + num(form) + " has a value block of " + num(size.block) + " bytes, not " +
                                    num(src.block.number));
    if (src.fieldCount.present && src.fieldCount.number != size.fields)
      diag.error(src.fieldCount.pos, "form " + num(form) + " has " + num(size.fields) + " fields, not " +
                                         num(src.fieldCount.number));
  }
  if (form == 0 && src.hasPages())
    diag.error(src.pages.front().pos, "the screen form's pages live in the screen libraries (data/screens)");
}

void checkPages(const SourceFile& src, const Layout& layout, Diagnostics& diag) {
  if (!src.hasPages()) return;
  const bool form = isForm(src);
  // For a form this is the number the next page must have; for a library it is the last number
  // seen, and -1 lets a library begin with page 0.
  int expect = form ? 1 : -1;
  for (const PageSpec& p : src.pages) {
    if (form && p.number != expect)
      diag.error(p.pos, "page " + num(p.number) + " out of order: pages of a form count 1, 2, 3 ... (expected " +
                            num(expect) + ")");
    if (!form && p.number <= expect) diag.error(p.pos, "page " + num(p.number) + " out of order");
    // A form's count goes on by one even after a wrong page, so pages 1, 3, 4 give two errors. A
    // library continues from the page just read, so 5, 3, 4 gives one.
    expect = form ? expect + 1 : p.number;
  }
  checkNames(src, diag);
  if (form && src.fieldCount.present && int(src.fields.size()) != src.fieldCount.number)
    diag.error(src.pages.back().pos, "the pages hold " + num(int(src.fields.size())) + " fields, the header says " +
                                         num(src.fieldCount.number));
  if (!form)
    for (const FieldSpec& f : src.fields)
      if (f.place.type != PlaceType::None)
        diag.error(f.pos, "fields of screen pages have place '-' (the screen's code binds them)");
  // Both totals run over all pages, since the limits below hold for the whole source and not for a
  // single page.
  size_t texts = 0, strings = 0;
  for (const LayoutPage& p : layout.pages)
    for (const LayoutText& t : p.texts) {
      ++texts;
      // The extra byte is the end mark that closes each text in the item stream.
      strings += encodeItemText(t).size() + 1;
      // A form's page lives in the work area; the frame and the status rows
      // around it belong to the editor.
      int lastRow = t.isBox ? t.box.bottom : t.row;
      // For a box, t.row is its top edge and lastRow its bottom edge, so both edges are tested.
      if (form && (t.row < 3 || lastRow > 22))
        diag.error(t.pos, std::string(t.isBox ? "the box" : "text") + " on row " + num(t.isBox ? t.box.top : t.row) +
                              (t.isBox ? "-" + num(lastRow) : "") + ": a form's page lies in rows 3-22");
    }
  SourcePos top = src.pages.front().pos;
  if (src.fields.size() > size_t(facts::kMaxItems))
    diag.error(top, num(int(src.fields.size())) + " fields: a layout holds at most 255");
  if (texts > size_t(facts::kMaxItems)) diag.error(top, num(int(texts)) + " text items: a layout holds at most 255");
  size_t room = size_t(form ? facts::kFormStrings : facts::kScreenStrings);
  if (strings > room)
    diag.error(top, "the texts need " + num(int(strings)) + " bytes of text strings, the room is " + num(int(room)));
  for (const PageSpec& p : src.pages) checkScreen(src, p, layout, diag);
}

// Expects places[i] to be the resolved place of src.fields[i].
void checkFormFacts(const SourceFile& src, const std::vector<ResolvedPlace>& places, Diagnostics& diag) {
  const int form = src.form.number;
  if (!src.hasPages()) return;
  if (facts::usesTableRoutine(form)) {
    for (size_t i = 0; i < src.fields.size() && i < places.size(); ++i) {
      // Fields run row by row, seven to a row. Field 16 is row 2, column 2, so it must lie at that
      // column's base plus twice its step.
      int row = int(i) / facts::kTableColumns, col = int(i) % facts::kTableColumns;
      const facts::TableColumn& tc = facts::tableRoutineColumn(col);
      int want = tc.base + tc.step * row;
      const ResolvedPlace& p = places[i];
      const FieldSpec& f = src.fields[i];
      // The step is the distance to the same column in the next row, so a field larger than the
      // step would run into that place. The size is looked at only when the offset is right.
      if (p.region != Region::Block || p.offset != want)
        diag.error(f.pos, "field " + num(int(i)) + " (row " + num(row) + ", column " + num(col) +
                              ") must be at block offset " + num(want) + ", the table routine's place");
      else if (p.size > tc.step)
        diag.error(f.pos, "field " + num(int(i)) + " needs " + num(p.size) + " bytes, the table routine gives it " +
                              num(tc.step));
    }
  }
  if (form == 32)
    for (const facts::SummaryField& s : facts::form32SummaryFields()) {
      // Keeps a source with too few fields from being read past its end; checkPages compares the
      // field count with the header.
      if (size_t(s.field) >= places.size()) continue;
      const ResolvedPlace& p = places[size_t(s.field)];
      if (p.region != Region::Summary || p.offset != s.offset)
        diag.error(src.fields[size_t(s.field)].pos, "Form 8582 field " + num(s.field) + " lives at summary offset " +
                                                        num(s.offset) + " (sum@" + num(s.offset) + ")");
    }
  if (facts::isWorksheetView(form)) {
    facts::OffsetRange r = facts::worksheetViewRange(form);
    // Only places in the summary area are held to the range, with both ends included; fields bound
    // elsewhere pass.
    for (size_t i = 0; i < places.size(); ++i)
      if (places[i].region == Region::Summary && (places[i].offset < r.first || places[i].offset > r.last))
        diag.error(src.fields[i].pos, "field " + src.fields[i].name + ": form " + num(form) +
                                          " binds into summary offsets " + num(r.first) + "-" + num(r.last));
  }
}

// The vector must reach at least index 1, because the reference to Form 1040's view is taken
// before has() is asked. The pointers inside a view are followed only after has() has confirmed
// them.
void checkCrossFormFacts(const std::vector<FormView>& forms, Diagnostics& diag) {
  auto has = [&](int n) { return n < int(forms.size()) && forms[size_t(n)].src && forms[size_t(n)].places; };
  const FormView& main = forms[size_t(facts::kMainForm)];
  for (const facts::SharedPlace& s : facts::sharedPlaces()) {
    if (has(s.form) && size_t(s.field) < forms[size_t(s.form)].places->size()) {
      const FieldSpec& f = forms[size_t(s.form)].src->fields[size_t(s.field)];
      const ResolvedPlace& p = (*forms[size_t(s.form)].places)[size_t(s.field)];
      // Without Form 1040 there is no offset to compare with, so the unmet dependence is itself
      // reported.
      if (!has(facts::kMainForm)) {
        diag.error(f.pos, "field " + num(s.field) + " shares the place of Form 1040 field " + num(s.mainField) +
                              ", and Form 1040 has no fields yet");
      } else if (size_t(s.mainField) < main.places->size()) {
        const ResolvedPlace& m = (*main.places)[size_t(s.mainField)];
        if (p.region != Region::Main || p.offset != m.offset)
          diag.error(f.pos, "field " + num(s.field) + " must share the place of Form 1040 field " + num(s.mainField) +
                                " (main:" + num(s.mainField) + ")");
      }
    }
    if (s.mainFieldA >= 0 && has(facts::kMainFormA) &&
        size_t(s.mainFieldA) < forms[size_t(facts::kMainFormA)].places->size()) {
      const FieldSpec& f = forms[size_t(facts::kMainFormA)].src->fields[size_t(s.mainFieldA)];
      const ResolvedPlace& p = (*forms[size_t(facts::kMainFormA)].places)[size_t(s.mainFieldA)];
      if (!has(facts::kMainForm)) {
        diag.error(f.pos, "Form 1040A field " + num(s.mainFieldA) + " shares the place of Form 1040 field " +
                              num(s.mainField) + ", and Form 1040 has no fields yet");
      } else if (size_t(s.mainField) < main.places->size()) {
        const ResolvedPlace& m = (*main.places)[size_t(s.mainField)];
        // Form 1040A binds the field in its own block, which is the same resident block, so the
        // region is Block here while a supporting form needs Main. The offsets must be equal in
        // both cases.
        if (p.region != Region::Block || p.offset != m.offset)
          diag.error(f.pos, "Form 1040A field " + num(s.mainFieldA) + " must share the place of Form 1040 field " +
                                num(s.mainField) + " (main:" + num(s.mainField) + ")");
      }
    }
  }
  for (const facts::AttachRow& row : facts::attachTable()) {
    // A parent without fields has no line that could name the supporting form yet, so its rows are
    // passed over.
    if (!has(row.parent)) continue;
    const SourceFile& parent = *forms[row.parent].src;
    // Tested before the lookup below, which would otherwise read past the parent's last field.
    if (row.field >= parent.fields.size()) {
      diag.error(parent.pages.front().pos, "line " + num(row.field) + " supports form " + num(row.form) +
                                               ", but the form has only " + num(int(parent.fields.size())) + " fields");
      continue;
    }
    const FieldSpec& f = parent.fields[row.field];
    if (f.supportForm != row.form)
      diag.error(f.pos, "field " + num(row.field) + " (" + f.name + ") is the line form " + num(row.form) +
                            " attaches to: its sup must be " + num(row.form));
  }
}

}  // namespace kevdata
