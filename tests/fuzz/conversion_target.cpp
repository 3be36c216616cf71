// A prior-year file of any bytes: whatever the conversion writes, the
// loader takes, and the return recalculates. The first byte chooses the
// level.
#include <cstddef>
#include <cstdint>

#include "calc/recalculation.h"
#include "convert/conversion.h"
#include "convert/form_table.h"
#include "forms/work_file.h"
#include "model_environment.h"
#include "platform/dos_files.h"
#include "returns/return_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace dos = platform::dos;
  if (size == 0) return 0;
  fuzz::prepareModel();
  static const convert::ConversionTables tables;
  // The low bit decides: a first byte of 0x31 gives '2', 0x30 gives '1'. The rest of the input is
  // the prior-year file, which is empty for a one-byte input.
  const char level = data[0] & 1 ? '2' : '1';
  const std::string prior = fuzz::onScratch("FUZZ.R90"), converted = fuzz::onScratch("FUZZ.R91");
  if (!fuzz::writeDosFile(prior, data + 1, size - 1)) fuzz::fail("cannot write the input");
  const dos::Handle in = dos::open(prior, dos::Access::Read);
  const dos::Handle out = dos::create(converted);
  if (in < 0 || out < 0) fuzz::fail("cannot open the files");
  convert::ConversionReport report;
  const convert::ConversionOutcome outcome = convert::convertRecords(in, out, level, tables, report);
  // Both files are closed before the outcome is looked at, so a refused input leaves no handle
  // open for the next one, and the converted file is closed before the loader opens it by path.
  dos::close(in);
  dos::close(out);
  // A refusal is an acceptable result; the demands below hold just for a file reported as
  // converted.
  if (outcome != convert::ConversionOutcome::Converted) return 0;
  if (!forms::resetWorkFile('2')) fuzz::fail("no work file");
  returns::LoadedReturn loaded;
  if (!returns::loadReturnFile(converted, loaded)) fuzz::fail("the loader refused a converted return");
  calc::RecalculateReturn();
  return 0;
}
