#include "forms/line_links.h"

#include <cstdint>

#include "forms/copies.h"
#include "forms/form_storage.h"
#include "forms/model.h"
#include "forms/work_file.h"

namespace forms {
namespace {

constexpr uint8_t kOverrideMark = 0x80;
constexpr uint8_t kCopyBits = 0x7F;

void pointLinkAt(uint8_t* links, int line, int copy) {
  if (line < kMaxFields) links[line] = uint8_t((links[line] & kOverrideMark) | (copy & kCopyBits));
}

}  // namespace

void rebuildLineLinks() {
  Model& m = model();
  for (int i = 1; i <= m.lastCopyIndex && i < kMaxCopies; ++i) {
    const common::FormCopy& c = m.copies[i];
    // Form 0 neither has copies nor is supported by any.
    if (c.form == 0 || c.parentForm == 0 || c.parentForm >= kCatalogSize) continue;
    const int parent = nthCopy(c.parentForm, c.parentSequence);
    selectFormStorage(c.parentForm);
    // A work-file failure has shown its message; the other links are
    // still rebuilt.
    activateCopy(c.parentForm, parent);
    uint8_t* links = m.catalog[c.parentForm].lineLinks;
    pointLinkAt(links, c.parentLine, i);
    pointLinkAt(links, c.parentLine2, i);
  }
}

}  // namespace forms
