// Identifying numbers (social security and employer numbers) typed into a
// line, and the words that may stand in their place.
#pragma once

namespace editor {

constexpr int kIdentifyingNumberWidth = 11;

// Accepted: one of the special words (APPLIED, NRA, DECEDENT, REFUSED,
// TAXEXEMPT, EXEMPT, UNABLE, AMISH, MENONITE, SSA205(c), See Stmt) in any
// case filling the whole field, a field whose first 10 characters are blank,
// or a text whose non-blank characters are digits and '-'.
bool isIdentifyingNumber(const char* text, int width);

}  // namespace editor
