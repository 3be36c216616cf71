/*
 * Converts prior-year returns and puts the new files in place. convertReturnFile creates a
 * temporary file beside the target, and convertRecords builds the new return in memory in two
 * passes over the input: the first lists the copies and settles which are kept, the second
 * converts their fields. A converted file then goes to PendingFiles, which works with two batches,
 * one being filled and one whose flush has been started. advance commits the older batch, starts
 * the flush of the newer and swaps them; finish commits both, so it has to come after the last
 * file.
 */
#include "convert/conversion.h"

#include <array>
#include <vector>

#include "common/record_writer.h"
#include "common/return_header.h"
#include "convert/command_line.h"
#include "convert/copy_fit.h"
#include "convert/copy_table.h"
#include "convert/field_conversion.h"
#include "convert/prior_year_reader.h"
#include "summary_area.h"

namespace convert {

namespace dos = platform::dos;
using common::ReadStatus;
using common::Record;
using common::RecordType;

namespace {

// The file does not store the size of an S block, so if the two constants differed a reader would
// lose its place; the build stops instead.
static_assert(summary::kAreaSize == common::kSummaryBlockBytes);

constexpr int kProgressRow = 23;
constexpr int kProgressTextColumn = 3;
constexpr int kProgressPathColumn = 14;

void showProgress(const std::string& output, const Progress& progress, Console& console) {
  if (!progress.silent) {
    console.line("Converting... " + output);
    return;
  }
  // A shorter path must not leave the end of the one before it.
  static size_t shownBefore = 0;
  std::string path = output;
  if (path.size() < shownBefore) path.append(shownBefore - path.size(), ' ');
  // The length without the padding: after a path of 20 characters one of 15 gets 5 blanks, and a
  // following one of 12 gets 3.
  shownBefore = output.size();
  writeText(kProgressRow, kProgressTextColumn, "Converting ", progress.attribute);
  writeText(kProgressRow, kProgressPathColumn, path, progress.attribute);
}

}  // namespace

FileJob fileJob(const std::string& input, const std::string& directory, const std::string& name) {
  return {input, joinPath(directory, withExtension(name, ".R91")), {}};
}

ConversionOutcome convertRecords(dos::Handle input, dos::Handle output, char level, const ConversionTables& tables,
                                 ConversionReport& report) {
  std::vector<uint8_t> prior, converted;
  if (!dos::readToEnd(input, prior)) {
    report.problem = "read error";
    return ConversionOutcome::Damaged;
  }
  const ConversionOutcome outcome = convertRecords(prior, converted, level, tables, report);
  const int size = int(converted.size());
  // Written only when the whole return has been converted, so a damaged input puts no bytes in the
  // output file.
  if (outcome == ConversionOutcome::Converted && dos::write(output, converted.data(), size) != size)
    return ConversionOutcome::WriteFailed;
  return outcome;
}

ConversionOutcome convertRecords(const std::vector<uint8_t>& input, std::vector<uint8_t>& output, char level,
                                 const ConversionTables& tables, ConversionReport& report) {
  std::string& problem = report.problem;
  // Unless the result is Converted, the buffer may be left holding the beginning of a return.
  output.clear();
  PriorYearReader reader(input.data(), input.size());
  common::RecordWriter writer(output);
  Record record;

  if (!reader.readHeader(record)) {
    problem = reader.problem();
    return ConversionOutcome::Damaged;
  }
  common::ReturnHeader header;
  common::decodeHeader(record, header);
  // Time of saving and description carry over; the new signature is the one writtenByConverter
  // recognizes.
  common::setSignature(header, common::kConverterSignature);
  common::encodeHeader(header, record);
  writer.write(record);
  // The second pass starts again from here, just after the header.
  const long copiesStart = reader.position();

  std::vector<ConvertedCopy> copies;
  ReadStatus status;
  int ordinal = 0;
  while ((status = reader.next(record)) == ReadStatus::Ok) {
    if (record.type() != RecordType::Copy) continue;
    copies.push_back(convertedCopyFrom(record, tables));
    // Numbers the F records of the input from 0, kept or not. The second pass counts the same way,
    // so a copy is found again even after selectCopies has shortened the list.
    copies.back().priorOrdinal = ordinal++;
  }
  if (status == ReadStatus::Damaged) {
    problem = reader.problem();
    return ConversionOutcome::Damaged;
  }

  selectCopies(copies, level, tables);
  // Not an error: convertReturnFile then reports success and leaves no new file.
  if (copies.empty()) return ConversionOutcome::NothingKept;
  FitResult fit = fitCopies(copies, tables);
  if (!fit.hasMainForm) {
    problem = "its first form is no Form 1040 or 1040A";
    return ConversionOutcome::Damaged;
  }
  report.notes = std::move(fit.notes);

  if (!reader.seekTo(copiesStart)) {
    problem = "cannot read the file again";
    return ConversionOutcome::Damaged;
  }
  // startCopy and the loop below use indexes into `copies`, so the list must not be reordered or
  // shortened from here on.
  FieldConverter fields(tables, level, copies);
  std::vector<Record> converted;
  bool inKeptCopy = false;
  ordinal = 0;
  auto writeConverted = [&] {
    for (const Record& r : converted) writer.write(r);
    converted.clear();
  };
  while ((status = reader.next(record)) == ReadStatus::Ok) {
    if (record.type() == RecordType::Copy) {
      // An F record also ends the copy before it. What finishCopy adds must be written before the
      // new F record, because D records belong to the F record they follow.
      if (inKeptCopy) fields.finishCopy(converted);
      writeConverted();
      // Counted for dropped copies too, or the later ones would be matched with the wrong entries.
      const int kept = findKeptCopy(copies, ordinal++);
      inKeptCopy = kept >= 0;
      if (!inKeptCopy) continue;
      copies[size_t(kept)].written = true;
      uint8_t body[common::kFormCopyBytes];
      encodeKeptCopy(copies[size_t(kept)], tables, body);
      writer.writeRecord(RecordType::Copy, body, common::kFormCopyBytes);
      fields.startCopy(kept);
    } else if (record.type() == RecordType::Field && inKeptCopy) {
      fields.convert(record, converted);
      writeConverted();
    }
  }
  if (status == ReadStatus::Damaged) {
    problem = reader.problem();
    return ConversionOutcome::Damaged;
  }
  // No F record follows the last copy, so it is finished here.
  if (inKeptCopy) fields.finishCopy(converted);
  writeConverted();
  for (const ConvertedCopy& c : copies)
    if (!c.written) {
      problem = "the file changed while it was read";
      return ConversionOutcome::Damaged;
    }

  // The new return starts with empty return-wide results; the prior-year
  // client letters are not carried.
  std::array<uint8_t, common::kSummaryBlockBytes> area{};
  summary::clearSummaryArea(area.data());
  writer.writeBlock(RecordType::Summary, area.data(), common::kSummaryBlockBytes);
  return writer.failed() ? ConversionOutcome::WriteFailed : ConversionOutcome::Converted;
}

void PendingFiles::add(dos::Handle output, dos::FoundPath temporary, dos::FoundPath target,
                       std::vector<std::string> notes) {
  // Taken before `target` is moved from. Both lists grow by one in the same call, so outcome i of
  // the commit belongs to entry i of `waiting`.
  std::string name = target.dos;
  filling().files.add(output, std::move(temporary), std::move(target));
  filling().waiting.push_back({std::move(name), std::move(notes)});
}

void PendingFiles::advance(Console& console) {
  // The older batch must be committed and emptied before the swap, since it is the one filled
  // next.
  putInPlace(flushing(), console);
  filling().files.startFlush();
  current_ = 1 - current_;
}

int PendingFiles::finish(Console& console) {
  // Older batch first, so that messages come out in the order the files were added.
  putInPlace(flushing(), console);
  return putInPlace(filling(), console);
}

int PendingFiles::putInPlace(Batch& batch, Console& console) {
  if (batch.waiting.empty()) return kConverted;
  const std::vector<dos::ReplaceBatch::Outcome> outcomes = batch.files.commit();
  int result = kConverted;
  for (size_t i = 0; i < batch.waiting.size(); ++i) {
    const Waiting& w = batch.waiting[i];
    // An entry for which commit gave no outcome counts as not written.
    switch (i < outcomes.size() ? outcomes[i] : dos::ReplaceBatch::Outcome::NotFlushed) {
      case dos::ReplaceBatch::Outcome::Done:
      case dos::ReplaceBatch::Outcome::DirectoryNotFlushed:
        for (const std::string& note : w.notes) console.line(note);
        result = kConverted;
        break;
      case dos::ReplaceBatch::Outcome::NotRenamed:
        console.line("Cannot open 1991 tax return: " + w.output);
        result = kOutputNotCreated;
        break;
      case dos::ReplaceBatch::Outcome::NotFlushed:
        console.line("Cannot write 1991 tax return: " + w.output);
        result = kOutputNotCreated;
        break;
    }
  }
  // Emptied for its next use; a second call on the same batch returns at once.
  batch.waiting.clear();
  return result;
}

int convertReturnFile(const FileJob& job, char level, const Progress& progress, const ConversionTables& tables,
                      Console& console, PendingFiles& pending) {
  const dos::Handle input = job.inputHost.empty() ? dos::open(job.input, dos::Access::Read)
                                                 : dos::open(dos::FoundPath{job.input, job.inputHost}, dos::Access::Read);
  if (input < 0) {
    console.line("Cannot open 1990 tax return: " + job.input);
    return kInputNotOpened;
  }
  // Found once: written beside the return, then put in place or deleted.
  auto target = dos::findPath(job.output);
  dos::FoundPath temporary;
  // A target that was not found and a file that could not be created both end as -1 and share one
  // message. The input is already open and has to be closed there.
  const dos::Handle output = target ? dos::createBeside(*target, ".$$$", temporary) : -1;
  if (output < 0) {
    dos::close(input);
    console.line("Cannot open 1991 tax return: " + job.output);
    return kOutputNotCreated;
  }
  showProgress(job.output, progress, console);

  ConversionReport report;
  const ConversionOutcome outcome = convertRecords(input, output, level, tables, report);
  const std::string& problem = report.problem;
  dos::close(input);
  // The complete file waits under its temporary name: an earlier .R91 of
  // that name stays whole until the new one, on the disk, replaces it.
  if (outcome == ConversionOutcome::Converted) {
    // The handle and the temporary file now belong to `pending`, so this path neither closes nor
    // removes them. The notes wait too, and are shown only when the file is in place.
    pending.add(output, std::move(temporary), std::move(*target), std::move(report.notes));
    return kPending;
  }
  dos::close(output);
  // Closed first, because some systems refuse to delete an open file.
  dos::remove(temporary);
  switch (outcome) {
    case ConversionOutcome::NothingKept:
      return kConverted;
    case ConversionOutcome::Damaged:
      console.line("1990 tax return is damaged (" + problem + "): " + job.input);
      return kInputNotOpened;
    default:
      console.line("Cannot write 1991 tax return: " + job.output);
      return kOutputNotCreated;
  }
}

}  // namespace convert
