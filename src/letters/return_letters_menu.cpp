/*
 * Runs the menu that creates, edits and removes the letter and the invoice kept in the return.
 * Both go through the same three functions, which reach the stored flag and text image through a
 * ReturnText. Text is unpacked from the image, worked on as a LetterText and packed back, and a
 * change marks the return as unsaved. Creating ends in the editor.
 */
#include <cstring>
#include <string>

#include "common/message_list.h"
#include "forms/form_storage.h"
#include "forms/model.h"
#include "letters/code_words.h"
#include "letters/letter_assembly.h"
#include "letters/letter_editor.h"
#include "letters/letter_settings.h"
#include "letters/letters_menu.h"
#include "letters/letters_menu_page.h"
#include "letters/return_letter_data.h"
#include "returns/return_letters.h"
#include "ui/attributes.h"
#include "ui/key_bar.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/screen_library.h"

namespace letters {
namespace {

using namespace platform::key;

constexpr int kReturnLettersPage = 8;
constexpr int kReturnNameRow = 6;

// The letter or the invoice of the return, as the return file keeps it.
struct ReturnText {
  // A reference into the return's own storage, as the image pointer is, so writing through either
  // changes the return itself.
  char& flag;
  uint8_t* image;
};

ReturnText letterOfReturn() { return {returns::returnLetters().instructionFlag, returns::returnLetters().instruction}; }
ReturnText invoiceOfReturn() { return {returns::returnLetters().invoiceFlag, returns::returnLetters().invoice}; }

void edit(ReturnText t) {
  if (t.flag != returns::kLetterExists) {
    ui::showMessage(messages::kMessageNoLetter);
    return;
  }
  LetterText text;
  text.fromImage(t.image);
  const LetterText before = text;
  LetterEditor(kReturnLetterTitle, EditorMode::Return, text);
  text.toImage(t.image);
  // Lines deleted or inserted change the return as typed text does.
  if (std::memcmp(&before, &text, sizeof text) != 0) forms::model().returnSaved = false;
}

// Replaces a text that already exists without asking.
void create(ReturnText t, bool invoice, const LetterData& data) {
  LetterText text;
  if (invoice) assembleInvoice(text, data);
  else assembleLetter(text, data);
  text.toImage(t.image);
  // Has to be set before edit, which turns away a text whose flag does not say it exists.
  t.flag = returns::kLetterExists;
  // Set here because edit only notices changes made in the editor, not the newly assembled text.
  forms::model().returnSaved = false;
  edit(t);
}

void remove(ReturnText t) {
  if (t.flag != returns::kLetterExists) {
    ui::showMessage(messages::kMessageNoLetter);
    return;
  }
  t.flag = returns::kNoLetter;
  // Overwrites the image with an empty text, so the old words do not stay in the return behind the
  // cleared flag.
  LetterText().toImage(t.image);
  forms::model().returnSaved = false;
}

// A return not yet saved has no name to show.
void showReturnName() {
  const std::string* name = letterSettings().returnName;
  std::string shown = name ? *name : std::string();
  // For a blank name find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole string is
  // erased.
  shown.erase(shown.find_last_not_of(' ') + 1);
  if (shown.empty()) return;
  shown = "Return " + shown;
  ui::AttributeKeeper keep;
  ui::setCurrentAttribute(ui::attributes().attrBoxHighlight);
  // Centres the text on 80 columns counted from 1: 12 characters start at (80 - 12) / 2 + 1 = 35.
  ui::putText(kReturnNameRow, (80 - int(shown.size())) / 2 + 1, shown.c_str());
}

}  // namespace

void ReturnLettersMenu() {
  // Gathered once for the whole visit, so a message about a damaged state file does not come back
  // with each choice.
  const LetterData data = returnLetterData();
  int lastItem = 0;
  for (;;) {
    const platform::KeyCode key = chooseOnLettersPage(kReturnLettersPage, lastItem, showReturnName);
    switch (key) {
      case '1': create(letterOfReturn(), false, data); break;
      case '2': edit(letterOfReturn()); break;
      case '3': remove(letterOfReturn()); break;
      case '4': create(invoiceOfReturn(), true, data); break;
      case '5': edit(invoiceOfReturn()); break;
      case '6': remove(invoiceOfReturn()); break;
      case F1: ui::showKeyHelp(); break;
      default:
        if (isLettersQuitKey(key)) return;
        ui::showMessage(messages::kMessageInvalidValue);
    }
  }
}

}  // namespace letters
