/*
 * Keeps printer codes in a fixed set of slots, padded with zero bytes when stored and cut at the
 * first zero when sent. Slot numbers outside the table are ignored on writing and read as empty.
 */
#include "print/control_codes.h"

namespace print {

void ControlCodeTable::clear() {
  for (std::string& s : slots) s.clear();
}

void ControlCodeTable::setSlot(int slot, std::string_view bytes) {
  if (slot < 0 || slot >= kControlCodeSlots) return;
  std::string stored(bytes);
  // A two-byte code is stored as six bytes: the two, three zeros and the closing zero.
  if (stored.size() < size_t(kStoredCodeMinimum)) stored.resize(kStoredCodeMinimum, '\0');
  stored.push_back('\0');
  slots[size_t(slot)] = std::move(stored);
}

std::string_view ControlCodeTable::code(int slot) const {
  if (slot < 0 || slot >= kControlCodeSlots) return {};
  std::string_view s = slots[size_t(slot)];
  // The view points into the slot, so it must not be kept across setSlot() or clear().
  return s.substr(0, s.find('\0'));
}

unsigned char ControlCodeTable::storedByte(int slot, int i) const {
  if (slot < 0 || slot >= kControlCodeSlots || i < 0) return 0;
  const std::string& s = slots[size_t(slot)];
  return size_t(i) < s.size() ? static_cast<unsigned char>(s[size_t(i)]) : 0;
}

ControlCodeTable& controlCodes() {
  static ControlCodeTable table;
  return table;
}

}  // namespace print
