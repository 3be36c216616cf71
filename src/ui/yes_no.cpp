/*
 * Asks a yes/no question by putting its text into the question page's layout, painting that page
 * and handing the key wait to the menu selector. The text must be placed before the page is
 * painted, since painting reads it from the layout tables. The key bar is set up for this box,
 * with yes and no on F9 and F10.
 */
#include "screen_fields.h"
#include "ui/yes_no.h"

#include <cstring>

#include "forms/form_storage.h"
#include "forms/model.h"
#include "platform/video.h"
#include "ui/key_bar.h"
#include "ui/key_context.h"
#include "ui/key_labels.h"
#include "ui/menu_selector.h"
#include "ui/page_items.h"
#include "ui/screen_library.h"

namespace ui {
namespace {

using namespace platform::key;

constexpr int kQuestionMenu = 6;
constexpr int kQuestionItem = 1;  // the second text item of the page
constexpr int kScreenCentre = 40;

// The question's text lives here while the box shows it; the library's
// strings stay as loaded.
char questionText[platform::kScreenColumns + 1];

void placeQuestion(const char* question) {
  const ItemRange texts = pageTexts(forms::kScreenForm, screens::screen1::kQuestionPage);
  const int index = texts.first + kQuestionItem;
  if (!texts.contains(index)) return;
  std::strncpy(questionText, question, sizeof questionText - 1);
  questionText[sizeof questionText - 1] = 0;
  const int length = int(std::strlen(questionText));
  forms::TextItem& item = layoutTablesOf(forms::kScreenForm).texts[index];
  // Half the length is taken off column 40: 20 characters start at column 30. A full 80 would give
  // 0, so the start is held at column 1.
  item.column = uint8_t(kScreenCentre - length / 2 > 0 ? kScreenCentre - length / 2 : 1);
  item.text = questionText;
}

}  // namespace

int askYesNo(const char* question) {
  placeQuestion(question);

  resetKeyContext();
  keyContext().labels[9] = kLabelYes;
  keyContext().labels[10] = kLabelNo;
  keyContext().pagingAllowed = false;
  drawKeyBar();

  forms::selectFormStorage(forms::kScreenForm);
  paintTexts(forms::kScreenForm, screens::screen1::kQuestionPage);
  lastMenuItem() = 0;
  switch (selectMenuItem(kQuestionMenu)) {
    case 'Y':
    case 'y':
    case F9:
      return 1;
    case 'N':
    case 'n':
    case Esc:
    case F10:
      return 0;
    // Any other result beeps and counts as no, so only an explicit yes returns 1.
    default:
      platform::beep();
      return 0;
  }
}

}  // namespace ui
