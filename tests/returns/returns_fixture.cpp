/*
 * Builds returns in the program's own in-memory model, with a temporary directory as drive R:, and
 * reads them back for comparison. SetUp prepares the drive, the screen library, the key feed and
 * the work file before newReturn makes copy 0, and TearDown releases them. Tests then grow the
 * return with addCopy and fillCopy, and imageOf takes a copy's values and links. These three go
 * through openCopy, because a form's field storage and line links are those of its active copy, so
 * calling them changes which copy is open.
 */
#include "returns_fixture.h"

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "forms/catalogue.h"
#include "forms/form_pool.h"
#include "forms/form_storage.h"
#include "forms/kinds.h"
#include "forms/value_blocks.h"
#include "forms/work_file.h"
#include "platform/dos_files.h"
#include "returns/return_loader.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/screen_library.h"

namespace returns_test {

namespace dos = platform::dos;

void ReturnsTest::SetUp() {
  // mkdtemp writes the real name over the X's, so this has to be an array and not a pointer to a
  // literal.
  char pattern[] = "/tmp/kev91-returnsXXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  root_ = pattern;
  setenv("KEV91_DRIVE_R", root_.c_str(), 1);
  ShippedLibrary::SetUp();
  ASSERT_EQ(ui::selectScreenLibrary("SCREEN1.S91"), 1);
  platform::setKeySource(std::make_unique<FeedKeys>(&keys, &messagesAtKeys));
  // The settings point at members of this fixture, so they are set before the first resetWorkFile
  // and emptied in TearDown, before the members go away.
  forms::workFileSettings() = {&workPath, &workHandle, &workMode};
  ASSERT_EQ(forms::resetWorkFile('1'), 1);
  newReturn();
  ui::clearMessageLine();
}

void ReturnsTest::TearDown() {
  if (workHandle >= 0) dos::close(workHandle);
  forms::workFileSettings() = {};
  ShippedLibrary::TearDown();
  unsetenv("KEV91_DRIVE_R");
  std::filesystem::remove_all(root_);
}

void ReturnsTest::newReturn() {
  returns::clearReturn();
  forms::Model& m = forms::model();
  m.copies[0] = common::FormCopy{};
  m.copies[0].form = forms::kForm1040;
  m.copies[0].sequence = 1;
  ASSERT_EQ(forms::makeFormCurrent(forms::kForm1040), 1);
  forms::clearFormValues(forms::kForm1040);
}

int ReturnsTest::addCopy(int form, int parent, int line, const char* description) {
  forms::Model& m = forms::model();
  const int n = ++m.lastCopyIndex;
  common::FormCopy& c = m.copies[n];
  c = common::FormCopy{};
  forms::FormCatalogEntry& e = forms::catalogEntry(form);
  const common::FormCopy& p = m.copies[parent];
  c.form = uint8_t(form);
  c.sequence = ++e.copiesInUse;
  c.parentForm = p.form;
  c.parentSequence = p.sequence;
  c.parentLine = c.parentLine2 = uint8_t(line);
  // A copy that points to itself ends its form's chain. With Schedule Cs at 1 and 3, firstCopy is
  // 1, copies[1] points to 3, and copies[3] to itself. firstCopy can use 0 for none because copy 0
  // is the main form's.
  c.nextCopy = uint8_t(n);
  c.level = uint8_t(p.level + 1);
  std::memcpy(c.description, description, std::strlen(description));
  if (e.firstCopy == 0) e.firstCopy = uint8_t(n);
  else m.copies[e.lastCopy].nextCopy = uint8_t(n);
  e.lastCopy = uint8_t(n);
  // The parent must be active when its link is written, or the number would go into the links of
  // another copy of that form.
  openCopy(parent);
  forms::catalogEntry(p.form).lineLinks[line] = uint8_t(n);
  openCopy(n);
  return n;
}

void ReturnsTest::openCopy(int copy) {
  const int form = forms::model().copies[copy].form;
  ASSERT_EQ(forms::makeFormCurrent(form), 1);
  // Taken before activateCopy makes this copy the active one. 0 means none yet, except for Form
  // 1040, whose own copy is number 0; without that exception, opening copy 0 again would wipe its
  // values.
  const bool first = forms::catalogEntry(form).activeCopy == 0 && form != forms::kForm1040;
  ASSERT_EQ(forms::activateCopy(form, copy), 1);
  if (first) forms::clearFormValues(form);
}

void ReturnsTest::fillCopy(int copy) {
  openCopy(copy);
  const int form = forms::model().copies[copy].form;
  const forms::FormCatalogEntry& e = forms::catalogEntry(form);
  for (int k = 0; k <= e.lastField; k += 1) {
    if (k % 3 == 2) continue;
    const forms::FieldDescriptor& f = forms::model().formTables.fields[k];
    const int32_t number = copy * 100000 + k * 7 + 1;
    switch (forms::kindLetter(f.typeCode)) {
      case 'A': {
        std::string text = "C" + std::to_string(copy) + "F" + std::to_string(k);
        // This cuts as well as pads: C3F12 in a field of width 3 becomes C3F. The storage needs
        // one byte beyond the width for the closing zero.
        text.resize(f.width, ' ');
        std::memcpy(f.storage, text.data(), f.width);
        f.storage[f.width] = 0;
        break;
      }
      case 'B': f.storage[0] = uint8_t('A' + k % 26); break;
      case 'Y': f.storage[0] = k % 2 ? 'Y' : 'N'; break;
      case 'I': {
        const int16_t v = int16_t(number % 30000);
        std::memcpy(f.storage, &v, 2);
        break;
      }
      default: std::memcpy(f.storage, &number, 4); break;
    }
  }
}

CopyImage ReturnsTest::imageOf(int copy) {
  openCopy(copy);
  const int form = forms::model().copies[copy].form;
  const forms::FormCatalogEntry& e = forms::catalogEntry(form);
  CopyImage image;
  for (int k = 0; k <= e.lastField; ++k) {
    const forms::FieldDescriptor& f = forms::model().formTables.fields[k];
    const int size = forms::kindStorageSize(f.typeCode, f.width);
    // The size is passed along so that zero bytes inside a value are kept and compared.
    image.values.emplace_back(reinterpret_cast<const char*>(f.storage), size_t(size));
  }
  image.links.assign(reinterpret_cast<const char*>(e.lineLinks), size_t(e.lastField) + 1);
  return image;
}

std::vector<CopyImage> ReturnsTest::imagesOfAllCopies() {
  std::vector<CopyImage> images;
  for (int i = 0; i <= forms::model().lastCopyIndex; ++i) images.push_back(imageOf(i));
  return images;
}

Bytes ReturnsTest::readFile(const std::string& name) const {
  std::ifstream in(hostPath(name), std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void ReturnsTest::writeFile(const std::string& name, const Bytes& bytes) const {
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // test goes on.
  std::ofstream(hostPath(name), std::ios::binary) << bytes;
}

bool ReturnsTest::fileExists(const std::string& name) const { return std::filesystem::exists(hostPath(name)); }

int shownMessage() {
  if (!ui::messageShown()) return -1;
  std::string shown;
  for (int c = 3; c <= 53; ++c) shown += char(ui::readScreenChar(24, c));
  shown.erase(shown.find_last_not_of(' ') + 1);
  // Empty entries are passed over, and the others are compared from their second character on.
  // Text that matches none gives -1, just as no message does.
  for (int n = 0; n < ui::kMessageCount; ++n)
    if (ui::MessageTable[n][0] && shown == ui::MessageTable[n] + 1) return n;
  return -1;
}

}  // namespace returns_test
