// A file written by the real conversion utility loads with the mark that
// asks for a full recalculation; saved again, it no longer carries it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "forms/form_storage.h"
#include "forms/model.h"
#include "forms/work_file.h"
#include "returns/return_loader.h"
#include "returns/return_writer.h"
#include "returns_fixture.h"
#include "support/prior_year_return.h"

namespace {

using returns_test::ReturnsTest;

using test_support::le32;
using test_support::priorCopy;
using test_support::priorField;
using test_support::u16;

// Main form with a name and the line that Schedule A supports, and a
// Schedule A with an amount.
std::string priorYearReturn() {
  // The length counts its own two bytes: 2 + 14 + 12 + 13 = 41.
  std::string file = u16(41) + "HRAZ-1.0 10:15" + "SMITH RETURN" + std::string(13, ' ');
  file += priorCopy(1, 0, 0, 0, 0) + priorField(0, 0, "JOHN" + std::string(11, ' ') + '\0');
  // Kind 5 is an amount in cents, so this is $12.00.
  file += priorField(105, 5, le32(1200));
  file += priorCopy(2, 1, 136, 1, 1) + priorField(9, 5, le32(450));
  // The end record's length of 3 covers itself and the letter S only; the block of 4586 bytes
  // follows outside it.
  return file + u16(3) + "S" + std::string(4586, '\x11');
}

// Runs the utility in a child process on one directory, both as source and as target, and returns
// its exit code, or -1 if it did not end normally.
int runConverter(const std::string& directory) {
  const std::string scratch = "/tmp/kev91-returns-keys-" + std::to_string(getpid());
  const pid_t pid = fork();
  if (pid == 0) {
    std::vector<std::string> argv = {std::string(KEV91_DIST_DIR) + "/KEV91CV", "--keys", "/dev/null",
                                     "--screen",   scratch,       "-!!",       "-2",
                                     "-A" + directory,             "-C" + directory};
    std::vector<char*> raw;
    // The pointers lead into the strings of argv, which must stay unchanged until execv; the list
    // ends with a null pointer.
    for (auto& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    execv(raw[0], raw.data());
    // Reached only if execv fails. _exit leaves the parent's exit handlers and buffered output
    // alone, which the child has copies of.
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  unlink(scratch.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

using ConvertedFile = ReturnsTest;

TEST_F(ConvertedFile, LoadsWithTheRecalculationMarkUntilSavedAgain) {
  writeFile("SMITH.R90", priorYearReturn());
  ASSERT_EQ(runConverter("R:\\"), 0);
  ASSERT_TRUE(fileExists("SMITH.R91"));

  ASSERT_EQ(forms::resetWorkFile('2'), 1);
  returns::LoadedReturn loaded;
  ASSERT_EQ(returns::loadReturnFile(onR("SMITH.R91"), loaded), 1);
  EXPECT_TRUE(loaded.needsRecalculation);
  EXPECT_EQ(loaded.description, "SMITH RETURN" + std::string(13, ' '));
  const forms::Model& m = forms::model();
  ASSERT_EQ(m.lastCopyIndex, 1);
  EXPECT_EQ(m.copies[0].form, forms::kForm1040);
  EXPECT_EQ(m.copies[1].form, 2);
  EXPECT_EQ(forms::catalogEntry(2).copiesInUse, 1);
  openCopy(0);
  // The field table describes the open copy, hence openCopy(0) first.
  const forms::FieldDescriptor& name = m.formTables.fields[0];
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(name.storage), 4), "JOHN");
  EXPECT_EQ(name.storage[name.width], 0);

  ASSERT_EQ(returns::writeReturnFile(onR("SMITH.R91"), loaded.description), 1);
  // After the length and the letter H comes the writer's version, here that of the main program.
  EXPECT_EQ(readFile("SMITH.R91").substr(3, 8), "RAZ-1.1 ");
  newReturn();
  ASSERT_EQ(forms::resetWorkFile('2'), 1);
  ASSERT_EQ(returns::loadReturnFile(onR("SMITH.R91"), loaded), 1);
  // loaded is reused and held true from the first load, so the second load must have cleared it.
  EXPECT_FALSE(loaded.needsRecalculation);
  EXPECT_EQ(forms::model().lastCopyIndex, 1);
}

}  // namespace
