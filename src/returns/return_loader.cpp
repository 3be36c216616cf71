/*
 * Rebuilds a return in the forms model from the bytes of a return file. A load first empties the
 * model, because the reader counts copies upward from zero in the form catalogue. Records are then
 * taken strictly in file order: a copy record chooses the form, and the field records after it
 * belong to that copy until the next copy record. The model holds the values of one copy per form
 * type, so an earlier copy of the same type goes to the work file before the next one starts.
 * Links are checked at the end, and a failure empties the return again.
 */
#include "common/message_list.h"
#include "returns/return_loader.h"

#include <cstring>
#include <vector>

#include "common/form_copy.h"
#include "common/record_reader.h"
#include "common/return_header.h"
#include "forms/form_storage.h"
#include "forms/model.h"
#include "forms/reports.h"
#include "forms/value_blocks.h"
#include "forms/work_file.h"
#include "platform/dos_files.h"
#include "returns/field_records.h"
#include "returns/return_letters.h"
#include "returns/return_messages.h"
#include "summary_area.h"

namespace returns {
namespace {

namespace dos = platform::dos;

// Copy records with a form above this are refused, while clearReturn also resets the catalogue
// entry of the form after it.
constexpr int kLastKnownForm = 61;
constexpr int kLastCountedForm = 62;

bool isMainForm(int form) { return form == forms::kForm1040 || form == forms::kForm1040A; }

// The cast wraps a lastField of 255 to 0, so such a form accepts no field at all; a lastField of
// 11 gives 12 fields, numbered 0 to 11.
int fieldCount(int form) { return uint8_t(forms::catalogEntry(form).lastField + 1); }

// Starts from a full row of blanks and overwrites it up to the first zero byte, so the result has
// the same length for every header.
std::string descriptionOf(const common::ReturnHeader& header) {
  std::string text(common::kDescriptionBytes, ' ');
  for (int i = 0; i < common::kDescriptionBytes && header.description[i] != 0; ++i)
    text[size_t(i)] = char(header.description[i]);
  return text;
}

// Reads the records of one file into the return, checking each against
// what the copy table and the layouts allow.
class ReturnReader {
 public:
  ReturnReader(const std::vector<uint8_t>& bytes, LoadedReturn& loaded)
      : reader_(bytes.data(), bytes.size()), loaded_(loaded) {}

  // The message of the first failure, 0 when the file was read whole.
  int readAll() {
    common::Record record;
    for (;;) {
      const common::ReadStatus status = reader_.next(record);
      if (status == common::ReadStatus::End) break;
      if (status == common::ReadStatus::Damaged) return damaged(reader_.problem());
      // Worked out before take() runs, because take() may read a block that follows the record;
      // the message is to name the byte at which the record itself starts.
      const long at = reader_.position() - record.length;
      const int failure = take(record);
      if (failure) {
        // Failures that did not go through damaged(), such as a block cut short, have left no text
        // here, so the record reader's own account is used.
        if (problem_.empty()) problem_ = reader_.problem();
        problem_ += " (record at byte " + std::to_string(at) + ")";
        return failure;
      }
    }
    return finish();
  }

  // What was wrong with a file that failed with message 28.
  const std::string& problem() const { return problem_; }

 private:
  int damaged(const std::string& why) {
    problem_ = why;
    return messages::kMessageLoadError;
  }

  // A letter's flag is set only after its whole block has been read, so a torn letter is not
  // marked as existing. Types without a case of their own are treated as field records.
  int take(const common::Record& record) {
    ReturnLetters& letters = returnLetters();
    switch (record.type()) {
      case common::RecordType::Header: return takeHeader(record);
      case common::RecordType::Summary:
        return reader_.readBlock(forms::model().summaryArea, forms::kSummaryAreaSize) ? 0 : messages::kMessageLoadError;
      case common::RecordType::InstructionLetter:
        if (!reader_.readBlock(letters.instruction, common::kLetterBlockBytes)) return messages::kMessageLoadError;
        letters.instructionFlag = kLetterExists;
        return 0;
      case common::RecordType::InvoiceLetter:
        if (!reader_.readBlock(letters.invoice, common::kLetterBlockBytes)) return messages::kMessageLoadError;
        letters.invoiceFlag = kLetterExists;
        return 0;
      case common::RecordType::Copy: return startCopy(record);
      default: return takeField(record);
    }
  }

  int takeHeader(const common::Record& record) {
    common::ReturnHeader header;
    if (!common::decodeHeader(record, header)) return damaged("a header record of the wrong length");
    if (common::writtenByConverter(header)) loaded_.needsRecalculation = true;
    loaded_.description = descriptionOf(header);
    return 0;
  }

  // The copy's parent must be a copy already read, and its lines lines of
  // the parent's layout.
  bool parentKnown(const common::FormCopy& c) const {
    // Runs before startCopy counts the new copy, so a copy cannot name itself as parent. With two
    // copies of a form read so far, parent sequences 1 and 2 pass and 3 is refused. A main form as
    // parent is compared with copy 0 instead, and a parent form of 0 means there is no parent to
    // check.
    const forms::Model& m = forms::model();
    if (c.parentForm == 0) return true;
    if (c.parentForm > kLastKnownForm) return false;
    if (isMainForm(c.parentForm)) {
      if (c.parentForm != m.copies[0].form) return false;
    } else if (c.parentSequence < 1 || c.parentSequence > forms::catalogEntry(c.parentForm).copiesInUse) {
      return false;
    }
    return c.parentLine < fieldCount(c.parentForm) && c.parentLine2 < fieldCount(c.parentForm);
  }

  int startCopy(const common::Record& record) {
    forms::Model& m = forms::model();
    if (record.length != common::kCopyRecordBytes) return damaged("a copy record of the wrong length");
    if (copies_ >= forms::kMaxCopies) return damaged("more copies than a return holds");
    common::FormCopy c = common::decodeFormCopy(record.body());
    // No work file position is taken over from the record.
    c.workOffset = -1;
    const int f = c.form;
    const std::string which = "copy " + std::to_string(copies_);
    // Copy 0, and only copy 0, is the main form.
    if (f < 1 || f > kLastKnownForm) return damaged(which + ": no such form");
    // Both directions are refused here: a first copy that is not a main form, and a main form
    // anywhere later.
    if (isMainForm(f) != (copies_ == 0)) return damaged(which + ": only the first copy is the main form");
    if (!isMainForm(f) && !parentKnown(c)) return damaged(which + ": its parent is not a line of a copy before it");
    const int n = copies_;
    m.copies[n] = c;
    // Must come before the values are cleared and before field records arrive, since takeField
    // reads the field layout of whichever form is current.
    if (!forms::makeFormCurrent(f)) return damaged(which + ": the form's layout cannot be loaded");
    forms::FormCatalogEntry& entry = forms::catalogEntry(f);
    if (!isMainForm(f)) {
      // Per-copy results are kept by sequence, as many as the form allows.
      const int allowed = entry.copyLimit < 1 ? 1 : entry.copyLimit;
      if (entry.copiesInUse >= allowed) return damaged(which + ": more copies of the form than it allows");
      ++entry.copiesInUse;
      if (c.sequence != entry.copiesInUse) return damaged(which + ": out of sequence");
    }
    // Zero means that no copy of this type has been seen. That is unambiguous because index 0
    // belongs to the main form, which occurs once. If copies 3 and 5 share a form, copy 3 sets
    // firstCopy, and at copy 5 the values of copy 3 are saved first, since the clearing below
    // would wipe them.
    if (entry.firstCopy == 0) {
      entry.firstCopy = uint8_t(n);
    } else if (!forms::saveCopyValues(entry.lastCopy)) {
      return messages::kMessageWorkFileError;
    }
    forms::clearFormValues(f);
    entry.lastCopy = uint8_t(n);
    entry.activeCopy = uint8_t(n);
    fieldsForm_ = f;
    ++copies_;
    return 0;
  }

  // The index and the link are checked before anything is stored, because both serve as table
  // positions. The link is kept with all its bits; the mask only extracts the copy number for
  // checking.
  int takeField(const common::Record& record) {
    if (fieldsForm_ == 0) return damaged("a field record before the first copy");
    if (record.length < common::kFieldRecordHeadBytes) return damaged("a field record too short");
    const int k = common::fieldIndex(record);
    const uint8_t link = common::fieldLink(record);
    const int linked = link & common::kLinkCopyMask;
    if (k >= fieldCount(fieldsForm_)) return damaged("field " + std::to_string(k) + " is not a field of the form");
    if (linked >= forms::kMaxCopies) return damaged("a line link beyond the copy table");
    if (!storeFieldRecord(record, forms::model().formTables.fields[k]))
      return damaged("field " + std::to_string(k) + ": a value that does not fit the field");
    forms::catalogEntry(fieldsForm_).lineLinks[k] = link;
    // A link may name a copy that comes later in the file, so only the highest number is
    // remembered and finish() compares it with the final count.
    if (linked > highestLinked_) highestLinked_ = linked;
    return 0;
  }

  // Every copy's chain link names the next copy of its form type in the
  // file, the last one itself; every line link names a copy of the file.
  int finish() {
    forms::Model& m = forms::model();
    if (copies_ == 0) return damaged("no copy of a main form");
    // With five copies in the file, 4 is the highest copy a link may name.
    if (highestLinked_ >= copies_) return damaged("a line link names a copy the file does not hold");
    m.lastCopyIndex = int16_t(copies_ - 1);
    // For example, if copies 1 and 3 are the only ones of their form, copy 1 must name 3 and copy
    // 3 must name itself. The inner loop stops at the first later match.
    for (int i = 1; i < copies_; ++i) {
      int next = i;
      for (int j = i + 1; j < copies_ && next == i; ++j)
        if (m.copies[j].form == m.copies[i].form) next = j;
      if (m.copies[i].nextCopy != next) return damaged("copy " + std::to_string(i) + ": a broken chain of copies");
    }
    return 0;
  }

  common::RecordReader reader_;
  LoadedReturn& loaded_;
  int copies_ = 0;
  int fieldsForm_ = 0;
  int highestLinked_ = 0;
  std::string problem_;
};

LoadedReturn emptyLoad() {
  LoadedReturn loaded;
  loaded.description.assign(common::kDescriptionBytes, ' ');
  return loaded;
}

}  // namespace

// The letters' text stays in memory; clearing the flags is what makes them count as absent.
void clearReturn() {
  forms::Model& m = forms::model();
  for (int form = 1; form <= kLastCountedForm; ++form) {
    forms::FormCatalogEntry& e = m.catalog[form];
    e.copiesInUse = e.firstCopy = e.lastCopy = e.activeCopy = 0;
  }
  for (common::FormCopy& c : m.copies) c = common::FormCopy{};
  m.lastCopyIndex = 0;
  summary::clearSummaryArea(m.summaryArea);
  returnLetters().instructionFlag = kNoLetter;
  returnLetters().invoiceFlag = kNoLetter;
}

int readReturnImage(const std::vector<uint8_t>& bytes, LoadedReturn& loaded, std::string* problem) {
  clearReturn();
  loaded = emptyLoad();
  ReturnReader reader(bytes, loaded);
  const int failure = reader.readAll();
  if (problem) *problem = failure ? reader.problem() : std::string();
  if (failure) {
    // Records before the bad one have already changed the model and perhaps the description, so
    // both are emptied again.
    clearReturn();
    loaded = emptyLoad();
  }
  return failure;
}

int loadReturnFile(const std::string& path, LoadedReturn& loaded) {
  // readReturnImage clears as well; doing it here covers the exit where the file cannot be read.
  clearReturn();
  loaded = emptyLoad();
  // The file is read once, whole, and its records are taken from memory.
  dos::clearCriticalError();
  std::vector<uint8_t> bytes;
  if (!dos::readWholeFile(path, bytes)) {
    forms::reportMessage(messages::kMessageDriveError);
    return 0;
  }
  const int failure = readReturnImage(bytes, loaded);
  if (failure) {
    forms::reportMessage(failure);
    return 0;
  }
  return 1;
}

}  // namespace returns
