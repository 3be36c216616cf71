// A return file of any bytes: the loader takes it or refuses it with its
// message; one it takes recalculates, saves, and loads again.
#include <cstddef>
#include <cstdint>

#include "calc/recalculation.h"
#include "forms/work_file.h"
#include "model_environment.h"
#include "returns/return_loader.h"
#include "returns/return_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::prepareModel();
  const std::string path = fuzz::onScratch("FUZZ.R91");
  if (!fuzz::writeDosFile(path, data, size)) fuzz::fail("cannot write the input");
  if (!forms::resetWorkFile('2')) fuzz::fail("no work file");
  returns::LoadedReturn loaded;
  if (!returns::loadReturnFile(path, loaded)) return 0;
  calc::RecalculateReturn();
  if (!returns::writeReturnFile(path, loaded.description)) fuzz::fail("a loaded return was not saved");
  if (!forms::resetWorkFile('2')) fuzz::fail("no work file");
  if (!returns::loadReturnFile(path, loaded)) fuzz::fail("a saved return did not load");
  return 0;
}
