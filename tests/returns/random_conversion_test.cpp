// Whatever prior-year file the conversion turns into a return, the loader
// takes it: converted at random, every written file loads, recalculates
// (its amounts near the 32-bit limits wrap as sums do), saves and loads
// again.
#include <gtest/gtest.h>

#include <string>

#include "calc/recalculation.h"
#include "convert/conversion.h"
#include "convert/form_table.h"
#include "forms/work_file.h"
#include "platform/dos_files.h"
#include "returns/return_loader.h"
#include "returns/return_writer.h"
#include "returns_fixture.h"
#include "support/random_prior_year.h"

namespace {

namespace dos = platform::dos;
using returns_test::ReturnsTest;

class RandomConversion : public ReturnsTest {
 protected:
  convert::ConversionOutcome convertFile(const std::string& prior, char level) {
    writeFile("RANDOM.R90", prior);
    const dos::Handle in = dos::open(onR("RANDOM.R90"), dos::Access::Read);
    const dos::Handle out = dos::create(onR("RANDOM.R91"));
    EXPECT_GE(in, 0);
    EXPECT_GE(out, 0);
    convert::ConversionReport report;
    const convert::ConversionOutcome outcome = convert::convertRecords(in, out, level, tables, report);
    dos::close(in);
    dos::close(out);
    return outcome;
  }

  const convert::ConversionTables tables;
};

TEST_F(RandomConversion, EveryConvertedFileLoadsRecalculatesAndLoadsAgainAfterSaving) {
  constexpr int kFiles = 400;
  int converted = 0, withSchedules = 0;
  for (int seed = 1; seed <= kFiles; ++seed) {
    test_support::RandomPriorYear random{uint32_t(seed)};
    const char level = seed % 3 == 0 ? '1' : '2';
    if (convertFile(random.file(), level) != convert::ConversionOutcome::Converted) continue;
    ++converted;

    ASSERT_EQ(forms::resetWorkFile('2'), 1);
    returns::LoadedReturn loaded;
    ASSERT_EQ(returns::loadReturnFile(onR("RANDOM.R91"), loaded), 1) << "seed " << seed << ", message "
                                                                     << shownMessage();
    ASSERT_TRUE(loaded.needsRecalculation);
    if (forms::model().lastCopyIndex >= 2) ++withSchedules;
    calc::RecalculateReturn();
    ASSERT_EQ(returns::writeReturnFile(onR("RANDOM.R91"), loaded.description), 1) << "seed " << seed;
    ASSERT_EQ(forms::resetWorkFile('2'), 1);
    ASSERT_EQ(returns::loadReturnFile(onR("RANDOM.R91"), loaded), 1) << "seed " << seed << " saved again";
  }
  // The files must reach the loader often, with schedules, for this to
  // show anything.
  EXPECT_GT(converted, kFiles / 3);
  EXPECT_GT(withSchedules, kFiles / 5);
}

}  // namespace
