// The text editor of the letters: a section definition (15 lines, saved
// with F2) or a return's letter or invoice (60 lines in four pages).
#pragma once
#include "letters/letter_text.h"

namespace letters {

enum class EditorMode { Definition, Return };

constexpr const char* kReturnLetterTitle = "Client Instruction Letter";

// Edits the text until Esc or F10. In definition mode F2 writes section
// `section`; leaving with unsaved changes asks first.
void LetterEditor(const char* title, EditorMode mode, LetterText& text, char section = 0);

// The two screens of code words, each until a key is pressed.
void showCodeWords();

}  // namespace letters
