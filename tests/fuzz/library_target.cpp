// A layout item stream of any bytes, as the form library or a screen-text
// file holds it: the first byte chooses the form (0: the screen form). It is
// parsed into the program's tables, bound, held to the compiled layout, and
// every page of it painted.
#include <cstddef>
#include <cstdint>

#include "forms/binding.h"
#include "forms/layout_check.h"
#include "forms/layout_reader.h"
#include "forms/model.h"
#include "model_environment.h"
#include "ui/screen_library.h"

namespace {

class Bytes : public forms::ByteSource {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  int next() override { return at_ < size_ ? data_[at_++] : -1; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  fuzz::prepareModel();
  const int form = data[0] % forms::kCatalogSize;
  forms::Model& m = forms::model();
  m.currentLayout = 0;
  m.catalog[0].copiesInUse = 0;   // the screen layout is read again
  forms::bindForm(form);
  Bytes stream(data + 1, size - 1);
  forms::parseLayoutStream(form, stream);
  forms::confineStorage(form);
  forms::layoutAsCompiled(form);
  const int lastPage = m.catalog[form].lastPage;
  for (int page = 0; page <= lastPage; ++page) ui::paintTexts(form, page);
  forms::forgetLayout(form);
  return 0;
}
