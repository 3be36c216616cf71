// A return entered into its own copies, in a program directory of its own
// (a copy of the shipped files on drive P:), so that the letter sections a
// test writes stay with the test.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "calc/entered_forms_fixture.h"
#include "letters/code_words.h"
#include "letters/letter_setup.h"

namespace letterstest {

namespace fs = std::filesystem;

class LettersTest : public calctest::EnteredFormsTest {
 protected:
  void SetUp() override {
    programDir_ = fs::temp_directory_path() / ("kev91-letters-" + std::to_string(std::random_device{}()));
    fs::create_directories(programDir_);
    for (const auto& e : fs::directory_iterator(KEV91_DIST_DIR))
      if (e.is_regular_file()) fs::copy_file(e.path(), programDir_ / e.path().filename());
    EnteredFormsTest::SetUp();
    setenv("KEV91_DRIVE_P", programDir_.c_str(), 1);
    data.setup = &setup;
  }
  void TearDown() override {
    EnteredFormsTest::TearDown();
    fs::remove_all(programDir_);
  }

  // The section file as the compiler or the editor leaves it.
  void writeSection(char letter, const std::vector<std::string>& lines) const {
    std::ofstream out(programDir_ / (std::string("KEV91LTR.") + letter), std::ios::binary);
    out << "Section name\n";
    for (const std::string& l : lines) out << l << "\n";
  }
  void removeProgramFile(const std::string& name) const { fs::remove(programDir_ / name); }
  std::string programFile(const std::string& name) const {
    std::ifstream in(programDir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  void writeProgramFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(programDir_ / name, std::ios::binary) << bytes;
  }

  // The names typed on the main form.
  static void typeNames(const char* first, const char* last, const char* spouseFirst = "",
                        const char* spouseLast = "") {
    namespace f = forms::f1040;
    type(f::firstName, first);
    type(f::lastName, last);
    type(f::spouseFirstName, spouseFirst);
    type(f::spouseLastName, spouseLast);
  }

  letters::LetterSetup setup;
  letters::LetterData data;

 private:
  fs::path programDir_;
};

}  // namespace letterstest
