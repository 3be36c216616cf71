// One field of a copy as a D record of the return file: which fields get a
// record and what it carries, and putting a record's value back in place.
#pragma once
#include <cstdint>

#include "common/return_record.h"
#include "forms/model.h"

namespace returns {

// Builds the record of field `index` with its line link; false when the
// field is empty and unlinked (it gets no record).
bool encodeFieldRecord(int index, const forms::FieldDescriptor& field, uint8_t link, common::Record& record);

// The field holds its kind's empty value (a text of spaces, a blank mark,
// zero), the value a field without a record has.
bool fieldEmpty(const forms::FieldDescriptor& field);

// Puts the record's value into the field's storage, never past it. false
// when the record does not fit the field: an A, I, B or Y kind that
// disagrees with the layout, or a value of the wrong size for a number or
// a mark. A text is taken up to the field's width and always ends there.
bool storeFieldRecord(const common::Record& record, const forms::FieldDescriptor& field);

}  // namespace returns
