// Results of the client's state returns, read from the return files the
// state programs write (<directory><name>.<code>1), for the letter, the
// invoice and the organizer. The files are only read.
#pragma once
#include <cstdint>
#include <string>

#include "letters/letter_setup.h"

namespace letters {

constexpr int kStateRows = 18;
constexpr int kStateAmounts = 9;

// The nine amounts of a state return, in this order.
enum StateAmount {
  kStateOverpaid, kStateRefund, kStateCredit, kStateDue, kStatePenalty,
  kStateQuarter1, kStateQuarter2, kStateQuarter3, kStateQuarter4,
};

struct StateRow {
  const char* code;       // "AZ"
  const char* name;       // as the invoice lists it
  const char* extension;  // ".AZ1"
};

// Row 1..18 of the state table; 0 (and any other number) the empty row.
const StateRow& stateRow(int row);
// The row of a two-letter state code, 0 when none has it.
int stateRowOf(std::string_view code);

struct StateReturn {
  int row = 0;              // state table row, 0 = no state return found
  bool found = false;
  int32_t amounts[kStateAmounts] = {};
};

enum class StateReading { Found, NotFound, Damaged };

// Reads the results of the state return `path` of the state in `row`. A
// file that cannot be opened is not found; a damaged one stops the reading.
StateReading readStateReturn(const std::string& path, int row, StateReturn& result);

// The path of the state return of the current return: the directory (a
// backslash added when it lacks one), the return's name, the extension.
std::string stateReturnPath(std::string_view directory, std::string_view returnName, int row);

struct StateResults {
  StateReturn state[2];
  bool damaged = false;  // a state return could not be read to its end
};

// Both state returns of the set-up for the return named `returnName`.
StateResults readStateResults(const LetterSetup& setup, std::string_view returnName);

}  // namespace letters
