// The checks a source must pass besides its storage: the catalogue header,
// the fixed facts of the form family and the screen rules of its pages.
#pragma once
#include <vector>

#include "kevdata/diagnostics.h"
#include "kevdata/layout.h"
#include "kevdata/places.h"
#include "kevdata/source_model.h"

namespace kevdata {

// Header of a form source (also for catalogue-only sources).
void checkHeader(const SourceFile& src, Diagnostics& diag);

// Page numbering, names, capacities and screen rules of a form or library.
void checkPages(const SourceFile& src, const Layout& layout, Diagnostics& diag);

// Facts of forms 1..61 tied to single forms: field count, the table routine
// of forms 7 and 8, Form 8582's summary fields, the worksheet views' ranges.
void checkFormFacts(const SourceFile& src, const std::vector<ResolvedPlace>& places, Diagnostics& diag);

struct FormView {
  const SourceFile* src = nullptr;  // null when the form has no source
  const std::vector<ResolvedPlace>* places = nullptr;  // null when the form has no fields
};
// Facts between forms: the shared places on the main forms and the lines
// named in the attach table. forms[n] is form n.
void checkCrossFormFacts(const std::vector<FormView>& forms, Diagnostics& diag);

}  // namespace kevdata
