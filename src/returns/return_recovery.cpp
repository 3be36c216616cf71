/*
 * Finds returns that have a temporary file but no return file, and offers to bring them back. Each
 * candidate temporary file is walked record by record to decide whether it is complete; if it is
 * not, a backup of the same name serves as the source. Recovery then goes through the same rename
 * step for both sources. Names that the user declined, or whose recovery failed, are remembered
 * for the rest of the run.
 */
#include "common/message_list.h"
#include "returns/return_recovery.h"

#include <algorithm>
#include <set>

#include "common/record_reader.h"
#include "platform/dos_files.h"
#include "returns/return_messages.h"
#include "returns/return_path.h"
#include "returns/safe_replace.h"
#include "ui/messages.h"
#include "ui/yes_no.h"

namespace returns {
namespace {

namespace dos = platform::dos;
using common::RecordType;

constexpr const char* kTemporary = ".$$$";
constexpr const char* kBackup = ".BAK";

// Keyed by directory and name together, so the same return name in another directory is still
// asked about.
std::set<std::string>& declined() {
  static std::set<std::string> names;
  return names;
}

std::string nameOf(const std::string& fileName) { return fileName.substr(0, fileName.find('.')); }

// Walks the records in the order a save writes them.
bool wholeReturn(common::RecordReader& reader) {
  common::Record record;
  if (reader.next(record) != common::ReadStatus::Ok || record.type() != RecordType::Header ||
      record.length != common::kHeaderRecordBytes)
    return false;
  // Together these hold the position in the file: copies turns true at the first copy record,
  // summary at the summary block, and lastBlock tells which block came last.
  bool copies = false, summary = false;
  uint8_t lastBlock = 0;
  uint8_t block[common::kSummaryBlockBytes];
  for (;;) {
    const common::ReadStatus status = reader.next(record);
    if (status == common::ReadStatus::End) return copies && summary;
    if (status != common::ReadStatus::Ok) return false;
    const uint8_t type = record.type();
    const int blockBytes = common::blockBytesAfter(type);
    // Summary then invoice passes, as does summary, instruction letter, invoice. A repeated block,
    // or an instruction letter after the invoice, is refused. The block's bytes are read only to
    // prove that they are all there.
    if (blockBytes > 0) {
      // The summary, then the instruction letter, then the invoice.
      const bool inOrder = type == RecordType::Summary ? !summary && copies
                                                       : summary && lastBlock != RecordType::InvoiceLetter &&
                                                             lastBlock != type;
      if (!inOrder || record.length != common::kRecordHeadBytes || !reader.readBlock(block, blockBytes)) return false;
      summary = true;
      lastBlock = type;
    } else if (summary || type == RecordType::Header) {
      // Once the summary has been read no copy or field may follow, and a second header is refused
      // anywhere.
      return false;
    } else if (type == RecordType::Copy) {
      if (record.length != common::kCopyRecordBytes) return false;
      copies = true;
    } else if (!copies || record.length < common::kFieldRecordHeadBytes) {
      return false;
    }
  }
}

}  // namespace

bool isCompleteReturnFile(const std::string& path) {
  const dos::Handle h = dos::open(path, dos::Access::Read);
  if (h < 0) return false;
  common::RecordReader reader(h);
  const bool whole = wholeReturn(reader);
  dos::close(h);
  return whole;
}

std::vector<UnfinishedSave> findUnfinishedSaves(const std::string& directory) {
  std::vector<UnfinishedSave> found;
  dos::Finder finder;
  dos::FindData file;
  for (bool more = finder.first(returnFilePath(directory, "*", kTemporary), 0, file); more; more = finder.next(file)) {
    const std::string name = nameOf(file.name);
    if (name.empty() || dos::exists(returnFilePath(directory, name, ".R91"))) continue;
    // A complete temporary file is preferred because it holds the newer save; the backup is
    // considered only when that file is torn. With neither, the name is not listed.
    if (isCompleteReturnFile(returnFilePath(directory, name, kTemporary)))
      found.push_back({name, kTemporary});
    else if (dos::exists(returnFilePath(directory, name, kBackup)))
      found.push_back({name, kBackup});
  }
  std::sort(found.begin(), found.end(), [](const UnfinishedSave& a, const UnfinishedSave& b) { return a.name < b.name; });
  return found;
}

int recoverReturn(const std::string& directory, const UnfinishedSave& save) {
  const std::string path = returnFilePath(directory, save.name, ".R91");
  const std::string temporary = returnFilePath(directory, save.name, kTemporary);
  int message = 0;
  if (save.source == kTemporary) {
    message = putInPlace(temporary, path);
  } else {
    // The backup stays a backup; the return gets a second name of it, made
    // complete under the temporary name first.
    const std::string backup = returnFilePath(directory, save.name, kBackup);
    // The torn file must give up its name, which the second name or copy of the backup uses next.
    dos::remove(temporary);
    message = keepAsBackup(backup, temporary) ? putInPlace(temporary, path) : messages::kMessageCannotWrite;
    // After a failed rename this takes away the extra name, leaving the backup itself untouched.
    dos::remove(temporary);
  }
  if (message) {
    ui::showMessage(message);
    return 0;
  }
  return 1;
}

bool offerRecovery(const std::string& directory) {
  bool recovered = false;
  for (const UnfinishedSave& save : findUnfinishedSaves(directory)) {
    const std::string key = returnFilePath(directory, save.name, "");
    // A recovered return needs no such entry: it has its .R91 again, so the search passes over it.
    if (declined().count(key)) continue;
    ui::showMessage(messages::kMessageUnfinishedSave);
    const std::string question = "Recover tax return " + save.name + " from " + save.name + save.source + "?";
    if (ui::askYesNo(question.c_str()) && recoverReturn(directory, save)) {
      recovered = true;
    } else {
      // Reached both on a refusal and on a failed recovery, so neither is asked again in this run.
      declined().insert(key);
    }
  }
  return recovered;
}

}  // namespace returns
