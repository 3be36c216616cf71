// The printer driver file of the chosen printer kind (EPSON9.DRV ...
// HP.DRV): control-code lines A to O and numeric parameter lines.
#pragma once
#include <string_view>

#include "print/control_codes.h"
#include "print/driver_parameters.h"
#include "print/print_settings.h"

namespace print {

// Reads the driver of settings.printerKind (current directory, then B:)
// into controlCodes() and driverParameters(), then reconciles slots 0-10
// with the manual table: source 'D' refills the table from the slots,
// 'M' rebuilds the slots from the table. A driver found nowhere shows
// message 32 and leaves the tables as they were.
void LoadPrinterDriver(PrintSettings& settings);

// The manual table's rows become the first five bytes of slots 0-10.
void refillManualCodes(PrintSettings& settings);

// Slots 0-10 become the five low bytes of the manual table's rows.
void ApplyManualCodes(const PrintSettings& settings);

// The lines of a driver file's text into the two tables (both cleared
// first). Lines end at LF, CRs are dropped, a last line without LF is not
// read.
void readDriverText(std::string_view text, ControlCodeTable& codes, DriverParameterTable& parameters);

// Parameter number of a parameter line's key (0 for keys not in the table).
int parameterNumberOfKey(char key);

}  // namespace print
