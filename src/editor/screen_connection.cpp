/*
 * Plugs the screen into the form model, the recalculation and the fill-in screens by handing each
 * a pointer to call through. Recalculation progress and tax status both go through one StatusRow
 * object, which clears the message line before each text. Disconnecting puts null in all three
 * places.
 */
#include "editor/screen_connection.h"

#include <cstdint>
#include <string>

#include "calc/recalculation.h"
#include "editor/line_entry.h"
#include "forms/reports.h"
#include "platform/video.h"
#include "ui/attributes.h"
#include "ui/fill_in_screen.h"
#include "ui/messages.h"
#include "ui/model_reports.h"
#include "ui/screen.h"

namespace editor {
namespace {

constexpr int kStatusRow = 24;
constexpr int kProgressColumn = 3;
constexpr int kTaxStatusColumn = 1;
constexpr uint8_t kBlink = 0x80;

class StatusRow : public calc::Display {
 public:
  void recalculating() override {
    ui::CursorKeeper cursor;
    ui::AttributeKeeper keep;
    ui::clearMessageLine();
    // Or-ing in the top bit keeps the other seven bits of the message attribute as they are set.
    ui::setCurrentAttribute(uint8_t(ui::attributes().attrMessage | kBlink));
    ui::putText(kStatusRow, kProgressColumn, "Re-calculating..");
    // No key is awaited during the run, so the text must reach the terminal now.
    platform::refreshScreen();
  }
  void recalculated() override { ui::clearMessageLine(); }
  // The message area cleared, then the text in the message-line attribute.
  void taxStatus(const std::string& text) override {
    ui::CursorKeeper cursor;
    ui::AttributeKeeper keep;
    ui::clearMessageLine();
    ui::setCurrentAttribute(ui::attributes().attrMessage);
    ui::putText(kStatusRow, kTaxStatusColumn, text.c_str());
  }
};

StatusRow& statusRow() {
  // Built on first use and kept until the program ends, so the pointer given to installDisplay
  // stays valid and connectScreen can be called again after a disconnect.
  static StatusRow row;
  return row;
}

}  // namespace

void connectScreen() {
  forms::installReports(&ui::messageLineReports());
  calc::installDisplay(&statusRow());
  ui::installLineEntry(lineEntry);
}

void disconnectScreen() {
  forms::installReports(nullptr);
  calc::installDisplay(nullptr);
  ui::installLineEntry(nullptr);
}

}  // namespace editor
