/*
 * Turns the return in memory into the bytes of a return file and puts them on the disk. The image
 * is built completely in memory: header, then each copy followed by its fields, then the summary
 * and the existing letters. Walking the copies changes the model's current form and active copies,
 * since a copy's values must be fetched before they can be encoded. Only a finished image is
 * written to the file, in one write followed by a flush.
 */
#include "common/message_list.h"
#include "returns/return_writer.h"

#include <cstring>
#include <vector>

#include "common/form_copy.h"
#include "common/record_writer.h"
#include "common/return_header.h"
#include "forms/form_storage.h"
#include "forms/model.h"
#include "forms/reports.h"
#include "forms/work_file.h"
#include "platform/clock.h"
#include "platform/dos_files.h"
#include "returns/field_records.h"
#include "returns/return_letters.h"
#include "returns/return_messages.h"

namespace returns {
namespace {

namespace dos = platform::dos;

// Copies of these forms get their copy record but no field records.
bool isSummaryView(int form) { return form >= 49 && form <= 51; }

common::ReturnHeader headerOf(const std::string& description) {
  common::ReturnHeader header;
  common::setSignature(header, common::kProgramSignature);
  // The time is stored as five characters with leading zeros, so 9:05 becomes 09:05; the
  // remainders keep each part within two digits.
  const platform::DateTime t = platform::now();
  const int hour = t.hour % 24, minute = t.minute % 60;
  const char time[common::kSaveTimeBytes] = {char('0' + hour / 10), char('0' + hour % 10), ':',
                                             char('0' + minute / 10), char('0' + minute % 10)};
  std::memcpy(header.saveTime, time, common::kSaveTimeBytes);
  // Blanks go in first, so a short description is padded; a longer one is cut at the field's
  // width.
  std::memset(header.description, ' ', common::kDescriptionBytes);
  std::memcpy(header.description, description.data(),
              description.size() < size_t(common::kDescriptionBytes) ? description.size()
                                                                     : size_t(common::kDescriptionBytes));
  return header;
}

// Works on the current form and its active copy, so writeCopies must have selected both. Fields
// that encodeFieldRecord declines get no record, and the indexes in the file may therefore skip
// numbers.
void writeFieldRecords(common::RecordWriter& out, int form) {
  const forms::FormCatalogEntry& entry = forms::catalogEntry(form);
  const forms::FieldDescriptor* fields = forms::model().formTables.fields;
  const int count = uint8_t(entry.lastField + 1);   // lastField 255: no fields
  common::Record record;
  for (int k = 0; k < count && !out.failed(); ++k)
    if (encodeFieldRecord(k, fields[k], entry.lineLinks[k], record)) out.write(record);
}

// The copies in index order, each followed by its fields; the message of
// the first failure, 0 when none.
int writeCopies(common::RecordWriter& out) {
  const forms::Model& m = forms::model();
  // lastCopyIndex is itself a valid index: 0 means one copy, the main form.
  for (int i = 0; i <= m.lastCopyIndex && i < forms::kMaxCopies; ++i) {
    const common::FormCopy& copy = m.copies[i];
    uint8_t body[common::kFormCopyBytes];
    common::encodeFormCopy(copy, body);
    out.writeRecord(common::RecordType::Copy, body, common::kFormCopyBytes);
    if (out.failed()) return messages::kMessageDiskFull;
    // The layout must be current before the copy's values are fetched, and both must be done
    // before its fields are encoded. Each step has its own message, so the caller can tell a
    // missing layout from lost values.
    if (!forms::makeFormCurrent(copy.form)) return messages::kMessageCannotWrite;
    if (!forms::activateCopy(copy.form, i)) return messages::kMessageLoadError;
    if (!isSummaryView(copy.form)) writeFieldRecords(out, copy.form);
    if (out.failed()) return messages::kMessageDiskFull;
  }
  return 0;
}

// The summary is written unconditionally and the blocks keep this order, because the completeness
// check in recovery refuses a file without a summary or with its blocks in another order.
void writeTrailer(common::RecordWriter& out) {
  const ReturnLetters& letters = returnLetters();
  out.writeBlock(common::RecordType::Summary, forms::model().summaryArea, forms::kSummaryAreaSize);
  if (letters.instructionFlag == kLetterExists)
    out.writeBlock(common::RecordType::InstructionLetter, letters.instruction, common::kLetterBlockBytes);
  if (letters.invoiceFlag == kLetterExists)
    out.writeBlock(common::RecordType::InvoiceLetter, letters.invoice, common::kLetterBlockBytes);
}

// The whole file in one write; it must be on the disk before it may take
// the return's name, and one the system could not finish writing out is as
// short as a short write.
int finishImageFile(dos::Handle h, const std::vector<uint8_t>& image) {
  const int size = int(image.size());
  bool ok = dos::write(h, image.data(), size) == size;
  // A failed write skips the flush, but the handle is closed in either case, and a failing close
  // also counts as a failed save.
  ok = ok && dos::flush(h);
  if (!dos::close(h)) ok = false;
  return ok ? 0 : messages::kMessageDiskFull;
}

}  // namespace

int buildReturnImage(const std::string& description, std::vector<uint8_t>& image) {
  image.clear();
  common::RecordWriter out(image);
  common::Record header;
  common::encodeHeader(headerOf(description), header);
  out.write(header);
  const int failure = writeCopies(out);
  // The image then holds only part of the return, so callers must not use it after a failure.
  if (failure) return failure;
  writeTrailer(out);
  return 0;
}

int putImageFile(const std::string& path, const std::vector<uint8_t>& image) {
  // Cleared first so that, if the create fails, the error looked up below comes from this attempt:
  // a drive error gives one message, anything else is taken as a bad file name.
  dos::clearCriticalError();
  const dos::Handle h = dos::create(path);
  if (h < 0) return dos::lastCriticalError() ? messages::kMessageDriveError : messages::kMessageInvalidFilename;
  return finishImageFile(h, image);
}

int putReturnFile(const std::string& path, const std::string& description) {
  // A copy whose values the work file lost cannot be written: the file
  // would hold another copy's values or none, and look complete.
  if (forms::copyValuesLost()) return messages::kMessageLoadError;
  dos::clearCriticalError();
  const dos::Handle h = dos::create(path);
  if (h < 0) return dos::lastCriticalError() ? messages::kMessageDriveError : messages::kMessageInvalidFilename;
  forms::reportProgress(kSavingText);
  std::vector<uint8_t> image;
  if (const int failure = buildReturnImage(description, image)) {
    dos::close(h);
    return failure;
  }
  return finishImageFile(h, image);
}

int writeReturnFile(const std::string& path, const std::string& description) {
  if (const int failure = putReturnFile(path, description)) {
    forms::reportMessage(failure);
    return 0;
  }
  return 1;
}

}  // namespace returns
