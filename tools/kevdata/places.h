// Where each field's value lives: the own value block (the resident main
// block for forms 1 and 37), the resident main block, or the summary area.
#pragma once
#include <vector>

#include "kevdata/diagnostics.h"
#include "kevdata/source_model.h"
#include "kevdata/summary_list.h"

namespace kevdata {

enum class Region { Block, Main, Summary, None };

struct ResolvedPlace {
  Region region = Region::None;
  int offset = 0;
  int size = 0;
  bool declaredShared = false;  // written as =name or main:N
};

const char* regionName(Region r);

// Resolves the places of a form's fields. mainForm/mainPlaces are Form 1040's
// source and places (null while Form 1040 has no fields); main:N needs them.
std::vector<ResolvedPlace> resolvePlaces(const SourceFile& src, const SourceFile* mainForm,
                                         const std::vector<ResolvedPlace>* mainPlaces, Diagnostics& diag);

// Storage checks: places inside their region, large enough for the kind,
// shared places of the same kind and width, no overlaps except sharing,
// summary places on an element of the summary list of a fitting type.
void checkPlaces(const SourceFile& src, const std::vector<ResolvedPlace>& places, const SummaryList& summary,
                 const SourceFile* mainForm, const std::vector<ResolvedPlace>* mainPlaces, Diagnostics& diag);

}  // namespace kevdata
