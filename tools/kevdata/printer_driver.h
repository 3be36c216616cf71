// Printer driver sources (data/printers/NAME.driver) into the .DRV files:
// one driver line per source line, control bytes written as \27, each line
// ended by CR LF.
#pragma once
#include <string>

#include "kevdata/diagnostics.h"
#include "kevdata/text_codec.h"

namespace kevdata {

// The driver files the program loads, one per printer kind.
extern const char* const kDriverFiles[5];

// The data file name of a driver source path: printers/EPSON9.driver
// gives EPSON9.DRV.
std::string driverFileNameOf(const std::string& sourcePath);

// The bytes of the driver file; errors name the source line.
Bytes compileDriverSource(const std::string& path, const std::string& text, Diagnostics& diag);

}  // namespace kevdata
