// A loaded return whose work file is lost behind its back: no copy is ever
// shown or saved with another copy's values, and the save says it failed.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "forms/form_storage.h"
#include "forms/model.h"
#include "forms/work_file.h"
#include "returns/return_loader.h"
#include "returns/return_writer.h"
#include "returns/save_return.h"
#include "returns_fixture.h"
#include "ui/messages.h"

namespace {

using returns_test::CopyImage;
using returns_test::ReturnsTest;

constexpr int kScheduleC = 5;

class WorkFileLoss : public ReturnsTest {
 protected:
  // The text of the first field of the Schedule C copy whose values are in
  // the variables: each business's own.
  static std::string shownBusiness() {
    const forms::FieldDescriptor& f = forms::model().formTables.fields[0];
    return std::string(reinterpret_cast<const char*>(f.storage), f.width);
  }
};

TEST_F(WorkFileLoss, ACopyWhoseSlotIsGoneIsNeitherShownNorSavedAsAnother) {
  struct Case {
    const char* what;
    int mode;
    std::function<void(const std::string&)> fault;
  };
  const Case cases[] = {
      // A diskette change, or a second run of the program starting a return.
      {"deleted in reopened mode", forms::kWorkFileReopened,
       [](const std::string& host) { std::filesystem::remove(host); }},
      {"emptied in reopened mode", forms::kWorkFileReopened,
       [](const std::string& host) { std::filesystem::resize_file(host, 0); }},
      {"cut short while kept open", forms::kWorkFileKeptOpen,
       [](const std::string& host) { std::filesystem::resize_file(host, 100); }},
  };
  // Three businesses, saved.
  const int first = addCopy(kScheduleC, 0, 88, "FIRST");
  fillCopy(first);
  fillCopy(addCopy(kScheduleC, 0, 88, "SECOND"));
  const int third = addCopy(kScheduleC, 0, 88, "THIRD");
  fillCopy(third);
  std::vector<CopyImage> saved = imagesOfAllCopies();
  ASSERT_EQ(returns::writeReturnFile(onR("SMITH.R91"), "SMITH"), 1);
  const returns_test::Bytes file = readFile("SMITH.R91");

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    workMode = c.mode;
    ASSERT_EQ(forms::resetWorkFile('2'), 1);
    returns::LoadedReturn loaded;
    ASSERT_EQ(returns::loadReturnFile(onR("SMITH.R91"), loaded), 1);
    ASSERT_EQ(forms::catalogEntry(kScheduleC).activeCopy, third);
    const std::string thirdBusiness = shownBusiness();

    c.fault(hostPath("TEMP!.S91"));
    ui::clearMessageLine();
    ASSERT_EQ(forms::makeFormCurrent(kScheduleC), 1);
    EXPECT_EQ(forms::activateCopy(kScheduleC, first), 0);
    EXPECT_EQ(shownMessage(), 19);
    EXPECT_EQ(shownBusiness(), thirdBusiness) << "the variables keep what they held";
    EXPECT_EQ(forms::activateCopy(kScheduleC, first), 0) << "and are never passed off as the first business's";

    forms::model().returnSaved = false;
    keys.clear();
    messagesAtKeys.clear();
    EXPECT_EQ(returns::saveReturn("R:\\", "SMITH", "SMITH"), 0);
    EXPECT_EQ(shownMessage(), 28);
    EXPECT_TRUE(messagesAtKeys.empty()) << "refused before the question whether to replace";
    EXPECT_FALSE(forms::model().returnSaved);
    EXPECT_EQ(readFile("SMITH.R91"), file);
    EXPECT_FALSE(fileExists("SMITH.$$$"));
  }

  // Without a fault the same steps show the first business and save.
  ASSERT_EQ(forms::resetWorkFile('2'), 1);
  returns::LoadedReturn loaded;
  ASSERT_EQ(returns::loadReturnFile(onR("SMITH.R91"), loaded), 1);
  EXPECT_EQ(imageOf(first), saved[size_t(first)]);
  keys = {'2'};
  EXPECT_EQ(returns::saveReturn("R:\\", "SMITH", "SMITH"), 1);
}

}  // namespace
