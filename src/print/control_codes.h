// The printer's control codes, by slot number: what print files and the
// print run send to switch the printer's modes.
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace print {

constexpr int kControlCodeSlots = 15;
// Slots 0-10 may come from the manual table; 11-14 only from the driver.
constexpr int kManualCodeSlots = 11;
constexpr int kStoredCodeMinimum = 5;

struct ControlCodeTable {
  // Each slot as stored: the code's bytes, zero bytes up to at least five,
  // then a closing zero. An empty string is a slot never filled.
  std::array<std::string, kControlCodeSlots> slots;

  // Every slot empty.
  void clear();
  // Stores bytes as a slot holds them (zero padding and the closing zero).
  void setSlot(int slot, std::string_view bytes);
  // The bytes sent for a slot: up to its first zero byte. Empty for an
  // empty slot or a slot number outside the table.
  std::string_view code(int slot) const;
  // Byte i of the stored slot (0 past its end).
  unsigned char storedByte(int slot, int i) const;
};

// The table the print run sends from; empty until a driver is loaded.
ControlCodeTable& controlCodes();

}  // namespace print
