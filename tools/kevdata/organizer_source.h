// The tax organizer's source (data/organizer/KEV92ORG.org): its pages drawn
// as they print, with code words laid over the drawing, compiled into the
// organizer print file KEV92ORG.P91. Every byte of that file is printed:
// it has no sections, no page-start commands and no fields.
#pragma once
#include <string>

#include "kevdata/diagnostics.h"
#include "kevdata/text_codec.h"

namespace kevdata {

constexpr const char* kOrganizerFile = "KEV92ORG.P91";

// The organizer's own code words: amounts, texts and marks.
extern const char* const kOrganizerWords[];
extern const int kOrganizerWordCount;
// The organizer's list rows: each fills a whole table row and takes the
// row's two-digit number.
extern const char* const kOrganizerRowItems[];
extern const int kOrganizerRowItemCount;

// The bytes of the organizer print file; errors name the source line.
Bytes compileOrganizerSource(const std::string& path, const std::string& text, Diagnostics& diag);

}  // namespace kevdata
