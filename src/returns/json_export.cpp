// The JSON text of a return file: the return as the loader takes it into
// memory, walked copy by copy, and the save's own bytes from the file.
#include <algorithm>
#include <string>

#include "common/form_copy.h"
#include "common/message_list.h"
#include "common/little_endian.h"
#include "common/record_reader.h"
#include "field_names.h"
#include "forms/form_storage.h"
#include "forms/kinds.h"
#include "forms/model.h"
#include "forms/work_file.h"
#include "layout_shapes.h"
#include "returns/field_records.h"
#include "returns/json_schema.h"
#include "returns/json_values.h"
#include "returns/return_json.h"
#include "returns/return_letters.h"
#include "returns/return_loader.h"
#include "returns/return_messages.h"

namespace returns {
namespace {

using json::Json;

// The save's part of the file; the loader has taken the file already, so
// its framing is sound.
json::FileStamp stampOf(const std::vector<uint8_t>& file) {
  json::FileStamp stamp;
  common::RecordReader reader(file.data(), file.size());
  common::Record record;
  while (reader.next(record) == common::ReadStatus::Ok) {
    // The bytes of a block follow its record without framing of their own, so the reader has to be
    // moved past them; otherwise it would take them for the next record.
    const int block = common::blockBytesAfter(record.type());
    if (block > 0) {
      reader.seekTo(reader.position() + block);
      continue;
    }
    switch (record.type()) {
      case common::RecordType::Header: common::decodeHeader(record, stamp.header); break;
      case common::RecordType::Copy:
        // Both vectors grow together, so entry n of each belongs to the nth copy record of the
        // file, which is how the Exporter looks them up by copy index.
        stamp.workOffsets.push_back(common::decodeFormCopy(record.body()).workOffset);
        stamp.typeCodes.emplace_back();
        break;
      default:
        // Any other record counts as a field of the latest copy. Before the first copy there is no
        // map to put it in, and it is passed over.
        if (!stamp.typeCodes.empty()) stamp.typeCodes.back()[common::fieldIndex(record)] = common::fieldType(record);
        break;
    }
  }
  return stamp;
}

// A text held in width + 1 bytes: the end byte, when it is not the zero it
// should be, comes as one character more.
std::string endedText(const uint8_t* bytes, int width) {
  // With width 3, the bytes A, B, blank, 0 are taken as a padded text of three; A, B, blank, C
  // give all four characters, so the odd end byte is not lost.
  return bytes[width] == 0 ? json::paddedText(bytes, size_t(width)) : json::textOf(bytes, size_t(width) + 1);
}

// Up to its first zero; every byte when something follows the zero.
std::string zeroEndedText(const uint8_t* bytes, int size) {
  // A, B, 0, 0 gives "AB", but A, 0, B, 0 gives all four bytes, because cutting at the first zero
  // would lose the B.
  int length = 0;
  while (length < size && bytes[length] != 0) ++length;
  for (int i = length; i < size; ++i)
    if (bytes[i] != 0) return json::textOf(bytes, size_t(size));
  return json::textOf(bytes, size_t(length));
}

// The width matters for a text only; the other kinds have a fixed size. The casts bring back the
// sign: a count stored as 0xFFFF comes out as -1.
Json valueOf(char kind, const uint8_t* value, int width) {
  switch (json::valueKindOf(kind)) {
    case json::ValueKind::Text: return json::paddedText(value, size_t(width));
    case json::ValueKind::Mark: return json::textOf(value, 1);
    case json::ValueKind::Count: return int16_t(common::loadU16(value));
    case json::ValueKind::Number: return int32_t(common::loadU32(value));
    case json::ValueKind::Decimal: return json::decimalOf(int32_t(common::loadU32(value)));
  }
  return nullptr;
}

const char* formName(int form) {
  const forms::NamedForm* named = forms::namedForm(form);
  return named ? named->name : "";
}

// An index past the form's last field gives an empty name. Only the upper end is tested, so the
// index must not be negative.
const char* fieldName(int form, int index) {
  const forms::NamedForm* named = forms::namedForm(form);
  return named && index < named->fieldCount ? named->fieldNames[index] : "";
}

// Turns the return held in the forms model into JSON. The model must hold the same return the
// stamp was read from, since copies are matched by index alone. The stamp is kept by reference and
// must outlive the exporter.
class Exporter {
 public:
  explicit Exporter(const json::FileStamp& stamp) : stamp_(stamp) {}

  // The message of the first copy that could not be made current, 0.
  int failure() const { return failure_; }

  Json returnJson() {
    Json out;
    out["format"] = json::kFormat;
    out["version"] = json::kVersion;
    out["description"] = json::paddedText(stamp_.header.description, common::kDescriptionBytes);
    out["saved"] = {
        {"signature", json::textOf(reinterpret_cast<const uint8_t*>(stamp_.header.signature), common::kSignatureBytes)},
        {"time", json::textOf(reinterpret_cast<const uint8_t*>(stamp_.header.saveTime), common::kSaveTimeBytes)}};
    Json copies = Json::array();
    for (int i = 0; i <= forms::model().lastCopyIndex; ++i) copies.push_back(copyJson(i));
    out["copies"] = std::move(copies);
    summaryJson(out);
    lettersJson(out);
    return out;
  }

 private:
  // Makes copy i the current one as it goes. What follows from the rest of the return is left out,
  // and "saved" gathers only the values an import could not work out again.
  Json copyJson(int i) {
    const forms::Model& m = forms::model();
    const common::FormCopy& c = m.copies[i];
    Json out;
    out["form"] = formName(c.form);
    out["copy"] = c.sequence;
    Json saved = Json::object();
    const bool hasParent = i > 0 && c.parentForm != 0;
    if (hasParent) {
      Json parent;
      parent["form"] = formName(c.parentForm);
      parent["copy"] = c.parentSequence;
      parent["line"] = fieldName(c.parentForm, c.parentLine);
      // The second line is told only when it differs; the import takes a missing "line2" as equal
      // to "line".
      if (c.parentLine2 != c.parentLine) parent["line2"] = fieldName(c.parentForm, c.parentLine2);
      out["parent"] = std::move(parent);
    } else if (c.parentForm || c.parentSequence || c.parentLine || c.parentLine2) {
      // Leftover bytes of a copy that counts as having no parent. They become an array in the
      // order form, sequence, line, second line, which the import reads back by position.
      saved["parentBytes"] = {c.parentForm, c.parentSequence, c.parentLine, c.parentLine2};
    }
    out["lineCode"] = zeroEndedText(reinterpret_cast<const uint8_t*>(c.lineCode), json::kLineCodeBytes);
    out["description"] = json::paddedText(reinterpret_cast<const uint8_t*>(c.description), json::kDescriptionWidth);

    // The form has to be current before its copy can be activated, and both before fieldsJson
    // reads any storage. After a failure the walk goes on without these fields, but
    // exportReturnJson then hands out no text at all.
    if (!forms::makeFormCurrent(c.form)) {
      failure_ = messages::kMessageLoadError;
    } else if (!forms::activateCopy(c.form, i)) {
      failure_ = messages::kMessageWorkFileError;
    } else if (!json::summaryView(c.form)) {
      fieldsJson(i, c.form, out, saved);
    }

    if (size_t(i) < stamp_.workOffsets.size() && stamp_.workOffsets[size_t(i)] != -1)
      saved["workOffset"] = stamp_.workOffsets[size_t(i)];
    // Level and next copy are written only where the file disagrees with what levelOf and
    // nextCopyOf work out.
    if (c.level != levelOf(i)) saved["level"] = c.level;
    if (c.nextCopy != nextCopyOf(i)) saved["nextCopy"] = c.nextCopy;
    if (!saved.empty()) out["saved"] = std::move(saved);
    return out;
  }

  // Reads the values through the storage of the current form's fields, so copy i must have been
  // activated just before.
  void fieldsJson(int i, int form, Json& out, Json& saved) {
    const forms::FormCatalogEntry& e = forms::catalogEntry(form);
    const forms::FieldDescriptor* fields = forms::model().formTables.fields;
    // The narrowing makes a lastField of 255 or -1 a count of 0, so the loop does not run for it.
    const int count = uint8_t(e.lastField + 1);
    Json values = Json::object(), links = Json::object(), typeCodes = Json::object();
    const std::map<int, uint8_t>* recorded =
        size_t(i) < stamp_.typeCodes.size() ? &stamp_.typeCodes[size_t(i)] : nullptr;
    // Type codes are told against the compiled layout: the editor changes
    // the protection of some lines in the layout it holds.
    const forms::LayoutShape* shape = forms::compiledFormShape(form);
    for (int k = 0; k < count; ++k) {
      const forms::FieldDescriptor& f = fields[k];
      const uint8_t link = e.lineLinks[k];
      const bool empty = fieldEmpty(f);
      // A field with neither value nor link is left out entirely, its type code included.
      if (empty && link == 0) continue;
      const char* name = fieldName(form, k);
      if (!empty) values[name] = valueOf(forms::kindLetter(f.typeCode), f.storage, f.width);
      if (link != 0) {
        Json l = Json::object();
        // The link byte holds the index of the supporting copy together with the override flag.
        // Index 0 is the main form, which supports no line, so 0 can stand for no copy.
        if (link & common::kLinkCopyMask) l["supportedBy"] = link & common::kLinkCopyMask;
        if (link & common::kLinkOverride) l["overridden"] = true;
        links[name] = std::move(l);
      }
      if (recorded) {
        const auto it = recorded->find(k);
        const uint8_t compiled = shape && k < shape->fieldCount ? shape->fields[k].typeCode : f.typeCode;
        if (it != recorded->end() && it->second != compiled) typeCodes[name] = it->second;
      }
    }
    if (!values.empty()) out["fields"] = std::move(values);
    if (!links.empty()) out["links"] = std::move(links);
    if (!typeCodes.empty()) saved["typeCodes"] = std::move(typeCodes);
  }

  // A copy's depth as the editor gives it: one below its parent.
  int levelOf(int i) const {
    const forms::Model& m = forms::model();
    if (i == 0) return 0;
    const common::FormCopy& c = m.copies[i];
    if (c.parentForm == 0) return 1;
    // Copy 0 is matched by form alone, whatever its number. The level is the parent's stored one
    // plus 1: below a parent stored with level 2 the answer is 3. A parent not found before this
    // copy gives 1.
    for (int p = 0; p < i; ++p) {
      const common::FormCopy& q = m.copies[p];
      if (q.form == c.parentForm && (p == 0 || q.sequence == c.parentSequence)) return q.level + 1;
    }
    return 1;
  }

  static int nextCopyOf(int i) {
    const forms::Model& m = forms::model();
    if (i == 0) return 0;
    // With copies 1, 2 and 3 of forms X, Y and X, copy 1 names 3, while 2 and 3 name themselves.
    for (int j = i + 1; j <= m.lastCopyIndex; ++j)
      if (m.copies[j].form == m.copies[i].form) return j;
    return i;
  }

  void summaryJson(Json& out) const {
    const uint8_t* area = forms::model().summaryArea;
    const std::vector<uint8_t> empty = json::emptySummary();
    Json entries = Json::object();
    for (int i = 0; i < forms::kSummaryEntryCount; ++i) {
      const forms::NamedSummaryEntry& e = forms::kSummaryEntries[i];
      const int size = json::summaryElementSize(e.type, e.width);
      // An entry is left out only when all its elements are empty. If one is filled, the whole
      // array is written so that each element keeps its position.
      if (std::equal(area + e.offset, area + e.offset + size * e.count, empty.begin() + e.offset)) continue;
      Json elements = Json::array();
      for (int n = 0; n < e.count; ++n) {
        const uint8_t* at = area + e.offset + size * n;
        elements.push_back(e.type == 'A' ? Json(endedText(at, e.width)) : valueOf(e.type, at, 1));
      }
      entries[e.name] = e.count == 1 ? elements[0] : elements;
    }
    out["summary"] = std::move(entries);
    const std::vector<bool> named = json::namedSummaryBytes();
    Json bytes = Json::object();
    // Bytes outside the named entries are kept under their decimal offset, and only where they
    // differ from an empty area.
    for (int b = 0; b < forms::kSummaryAreaSize; ++b)
      if (!named[size_t(b)] && area[b] != empty[size_t(b)]) bytes[std::to_string(b)] = area[b];
    if (!bytes.empty()) out["summaryBytes"] = std::move(bytes);
  }

  static Json letterJson(const uint8_t* text) {
    constexpr int kLineBytes = json::kLetterLineWidth + 1;
    int lines = json::kLetterLines;
    auto blank = [&](int line) {
      const uint8_t* at = text + line * kLineBytes;
      for (int c = 0; c < json::kLetterLineWidth; ++c)
        if (at[c] != ' ') return false;
      // A line of blanks whose end byte is not zero still counts as written, so trimming from the
      // end stops there. Blank lines between written ones stay.
      return at[json::kLetterLineWidth] == 0;
    };
    while (lines > 0 && blank(lines - 1)) --lines;
    Json out = Json::array();
    for (int line = 0; line < lines; ++line) out.push_back(endedText(text + line * kLineBytes, json::kLetterLineWidth));
    return out;
  }

  static void lettersJson(Json& out) {
    const ReturnLetters& letters = returnLetters();
    Json l = Json::object();
    // An existing letter that is wholly blank gives an empty array, not a missing member, so the
    // import still creates it.
    if (letters.instructionFlag == kLetterExists) l["instruction"] = letterJson(letters.instruction);
    if (letters.invoiceFlag == kLetterExists) l["invoice"] = letterJson(letters.invoice);
    if (!l.empty()) out["letters"] = std::move(l);
  }

  const json::FileStamp& stamp_;
  int failure_ = 0;
};

}  // namespace

int exportReturnJson(const std::vector<uint8_t>& file, std::string& text, std::string& problem) {
  LoadedReturn loaded;
  // Loading comes first: it fills the model the exporter walks and checks the framing stampOf
  // relies on. On any failure the caller's text is left untouched.
  if (const int failure = readReturnImage(file, loaded, &problem)) return failure;
  const json::FileStamp stamp = stampOf(file);
  Exporter exporter(stamp);
  const Json out = exporter.returnJson();
  if (exporter.failure()) {
    problem = "a copy's values could not be fetched";
    return exporter.failure();
  }
  text = out.dump(2, ' ', false) + "\n";
  return 0;
}

}  // namespace returns
