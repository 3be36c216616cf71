// The user guide against the program: every key the form editor offers and
// every message of the message list is explained there.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "common/message_list.h"
#include "editor/editor_keys.h"
#include "ui/key_context.h"
#include "ui/key_labels.h"
#include "ui/message_table.h"

namespace {

using namespace platform::key;

std::string guide() {
  std::ifstream in(std::string(KEV91_SOURCE_DIR) + "/docs/USER-GUIDE.md");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string trimmed(std::string s) {
  while (!s.empty() && s.front() == ' ') s.erase(0, 1);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The name the guide gives a key, as it stands in backquotes.
std::string keyName(platform::KeyCode key) {
  if (key >= Alt1 && key < Alt0) return "Alt-" + std::to_string(key - Alt1 + 1);
  switch (key) {
    case Alt0: return "Alt-0";
    case AltMinus: return "Alt--";
    case AltEquals: return "Alt-=";
    case AltD: return "Alt-D";
    case AltF: return "Alt-F";
    case AltR: return "Alt-R";
    case AltS: return "Alt-S";
    case AltT: return "Alt-T";
    case Esc: return "Esc";
    case Plus: return "+";
    default: return "key " + std::to_string(key);
  }
}

// The row of the guide's key table for a key: the line starting with it.
std::string keyRow(const std::string& text, const std::string& name) {
  const std::string start = "| `" + name + "` |";
  const size_t at = text.find(start);
  if (at == std::string::npos) return {};
  return text.substr(at, text.find('\n', at) - at);
}

TEST(UserGuide, ExplainsEveryKeyOfTheFormEditor) {
  const std::string text = guide();
  ASSERT_FALSE(text.empty()) << "docs/USER-GUIDE.md not found";
  editor::setEditorContext();
  const ui::KeyContext& context = ui::keyContext();
  for (int k = 1; k <= 10; ++k) {
    const std::string name = "F" + std::to_string(k);
    const std::string row = keyRow(text, name);
    ASSERT_FALSE(row.empty()) << name << " has no row in the key table";
    const std::string label = trimmed(ui::keyLabel(context.labels[k]).label);
    EXPECT_NE(row.find(label), std::string::npos) << name << " should name its label " << label << ": " << row;
  }
  int exitKeys = 0;
  for (const platform::KeyCode key : context.exitKeys) {
    if (!key) continue;
    ++exitKeys;
    const std::string name = keyName(key);
    const std::string row = keyRow(text, name);
    EXPECT_FALSE(row.empty()) << name << " has no row in the key table";
    // What the key does, not just its name.
    EXPECT_GT(row.size(), name.size() + 12) << row;
  }
  EXPECT_EQ(exitKeys, 19);
}

TEST(UserGuide, ExplainsEveryMessage) {
  const std::string text = guide();
  ASSERT_FALSE(text.empty());
  int explained = 0;
  for (int n = 0; n < messages::kMessageCount; ++n) {
    const std::string entry = ui::MessageTable[n];
    if (entry.empty()) continue;
    const std::string message = entry.substr(1);
    const size_t at = text.find("| " + message + " |");
    EXPECT_NE(at, std::string::npos) << "message " << n << " \"" << message << "\" is not in the guide's table";
    if (at != std::string::npos) ++explained;
  }
  EXPECT_GE(explained, 46);
}

}  // namespace
