/*
 * Collects the data for letters in one object. Without a set-up no state files are read, and a
 * damaged one brings a message but does not stop the rest.
 */
#include "letters/return_letter_data.h"

#include <string>

#include "common/message_list.h"
#include "letters/letter_settings.h"
#include "ui/clock_display.h"
#include "ui/messages.h"

namespace letters {

LetterData returnLetterData() {
  LetterData d;
  const LetterSettings& s = letterSettings();
  d.setup = s.setup;
  if (s.setup) {
    d.states = readStateResults(*s.setup, s.returnName ? *s.returnName : std::string());
    if (d.states.damaged) ui::showMessage(messages::kMessageLoadError);
  }
  d.names = returnNames();
  d.date = ui::clockDateText();
  return d;
}

}  // namespace letters
