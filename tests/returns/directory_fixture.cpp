/*
 * Gives the directory tests a small machine of their own: three temporary directories become
 * drives R:, S: and T: through environment variables, and queued keys stand in for the user. SetUp
 * binds the global directory settings to the fixture's members, so a test steers the reading code
 * by changing `sort` or `stale` and sees what that code writes back. TearDown fails a test that
 * typed too few or too many keys, then undoes the bindings. The file helpers give files fixed
 * times, and shownMessage and row read the screen back.
 */
#include "directory_fixture.h"

#include <stdlib.h>
#include <utime.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "forms/catalogue.h"
#include "forms/form_pool.h"
#include "forms/model.h"
#include "platform/dos_files.h"
#include "platform/video.h"
#include "returns/directory_list.h"
#include "returns/directory_settings.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/screen_library.h"

namespace directory_test {

namespace dos = platform::dos;

namespace {

std::string temporaryDirectory() {
  char pattern[] = "/tmp/kev91-directoryXXXXXX";
  return mkdtemp(pattern) ? pattern : "";
}

}  // namespace

void DirectoryTest::SetUp() {
  data_ = temporaryDirectory();
  prior_ = temporaryDirectory();
  other_ = temporaryDirectory();
  ASSERT_FALSE(data_.empty() || prior_.empty() || other_.empty());
  setenv("KEV91_DRIVE_R", data_.c_str(), 1);
  setenv("KEV91_DRIVE_S", prior_.c_str(), 1);
  setenv("KEV91_DRIVE_T", other_.c_str(), 1);
  ShippedLibrary::SetUp();
  ASSERT_EQ(ui::selectScreenLibrary("SCREEN1.S91"), 1);
  platform::setKeySource(std::make_unique<QueuedKeys>(&keys, &ranOut));
  returns::directorySettings() = {dataDir, priorDir, &sort, &descriptions, &stale};
  // The list is global, so one kept from an earlier test could otherwise be used again.
  returns::directoryList().count = 0;
  ui::clearMessageLine();
}

void DirectoryTest::TearDown() {
  EXPECT_FALSE(ranOut) << "the screen asked for more keys than the test gave";
  EXPECT_TRUE(keys.empty()) << keys.size() << " keys left unread";
  returns::directorySettings() = {};
  ShippedLibrary::TearDown();
  for (const char* drive : {"KEV91_DRIVE_R", "KEV91_DRIVE_S", "KEV91_DRIVE_T"}) unsetenv(drive);
  for (const std::string& dir : {data_, prior_, other_}) std::filesystem::remove_all(dir);
}

void DirectoryTest::write(const std::string& hostPath, const std::string& bytes, int minutes) {
  // The temporary stream closes at the end of this statement, so no later write disturbs the file
  // time set below.
  std::ofstream(hostPath, std::ios::binary) << bytes;
  std::tm t{};
  t.tm_year = 92;
  t.tm_mon = 0;
  t.tm_mday = 1;
  // May be more than 59, since mktime carries it over: 1441 becomes 2 January 00:01.
  t.tm_min = minutes;
  t.tm_isdst = -1;
  const time_t when = std::mktime(&t);
  utimbuf times{when, when};
  ASSERT_EQ(utime(hostPath.c_str(), &times), 0);
}

void DirectoryTest::returnFile(const std::string& name, const std::string& bytes, int minutes) {
  write(dataHost(name), bytes.empty() ? header(name) : bytes, minutes);
}

void DirectoryTest::priorFile(const std::string& name, const std::string& bytes, int minutes) {
  write(priorHost(name), bytes, minutes);
}

// Two length bytes, the letter H, 13 characters of fixed text and 25 of description make the
// stated 41. A longer description is cut, a shorter one filled with zero bytes.
std::string DirectoryTest::header(const std::string& description) {
  std::string h;
  h += char(41);
  h += char(0);
  h += 'H';
  h += "RAZ-1.1 10:15";
  std::string d = description.substr(0, 25);
  d.resize(25, '\0');
  h += d;
  return h;
}

std::string DirectoryTest::read(const std::string& hostPath) {
  std::ifstream in(hostPath, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

bool DirectoryTest::exists(const std::string& hostPath) { return std::filesystem::exists(hostPath); }

int DirectoryTest::shownMessage() {
  if (!ui::messageShown()) return -1;
  std::string shown;
  for (int c = 3; c <= 53; ++c) shown += char(ui::readScreenChar(24, c));
  shown.erase(shown.find_last_not_of(' ') + 1);
  // Entries are compared from their second character on, and empty ones are skipped. Text that
  // matches no entry gives -1, just as an empty line does.
  for (int n = 0; n < ui::kMessageCount; ++n)
    if (ui::MessageTable[n][0] && shown == ui::MessageTable[n] + 1) return n;
  return -1;
}

std::string DirectoryTest::row(int r) {
  std::istringstream rows(platform::screenText());
  std::string line;
  for (int i = 1; i <= r && std::getline(rows, line); ++i) {
  }
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

}  // namespace directory_test
