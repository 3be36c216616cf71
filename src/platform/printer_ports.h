// The parallel printer ports LPT1-LPT4 as the BIOS printer service gives
// them: print one character, read the status byte. Each port goes to the
// host sink named by KEV91_LPT1..KEV91_LPT4:
//   "|command"   a shell command that reads the bytes (started at the first
//                use, closed by closePrinterPort at the end of a print run)
//   a device     opened for writing
//   a file       appended to
//   "pdf" or "pdf:FILE"  the print run draws the pages into a PDF file (the
//                return's <name>.PDF, or FILE); the port itself is ready
//                and takes no bytes
// A port with no sink, or whose sink cannot be opened or written, reports
// "not ready".
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace platform::printer {

constexpr int kPortCount = 4;  // printer 0 = LPT1 ... 3 = LPT4

// Status bits as the BIOS reports them.
constexpr uint8_t kStatusTimeOut = 0x01;
constexpr uint8_t kStatusIoError = 0x08;
constexpr uint8_t kStatusSelected = 0x10;
constexpr uint8_t kStatusOutOfPaper = 0x20;
constexpr uint8_t kStatusAcknowledge = 0x40;
constexpr uint8_t kStatusNotBusy = 0x80;

constexpr uint8_t kStatusReady = kStatusNotBusy | kStatusSelected;
constexpr uint8_t kStatusNotReady = kStatusIoError | kStatusTimeOut;
constexpr uint8_t kStatusPaperOut = kStatusOutOfPaper | kStatusIoError;

// The PDF sink of a port: nothing when the port has another sink, an
// empty text for "pdf", FILE for "pdf:FILE".
std::optional<std::string> pdfSink(int printer);

// BIOS function 0: prints one byte, returns the status after it.
uint8_t printCharacter(int printer, uint8_t byte);
// BIOS function 2: the status of the port, opening its sink when needed.
uint8_t printerStatus(int printer);
// Ends the use of a port: a command's input is closed and the command
// awaited, a device or file closed. The next use starts afresh.
void closePrinterPort(int printer);
void closePrinterPorts();

}  // namespace platform::printer
