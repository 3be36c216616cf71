// How the fields of a page show their values, and the marks of their lines.
#pragma once
#include <cstdint>
#include <string>

#include "forms/model.h"

namespace ui {

// The text a field shows for its stored value (width characters for every
// kind but the one-character ones). `freeText` shows text fields' trailing
// blanks as blanks instead of '_'.
std::string fieldDisplayText(const forms::FieldDescriptor& field, int form, bool freeText);

// Pages whose text fields hold free text.
bool showsFreeText(int form, int page);

// Writes every field of the page with its value, and the '*' or 'O' mark of
// its line three columns left of it.
void paintFields(int form, int page);

}  // namespace ui
