// Where the bytes of a print run go: the printer port of the settings, or
// the run's output file when printing to a file.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace print {

// Creates (or empties) the output file: false when it cannot be made.
bool openOutputFile(const std::string& dosPath);
bool outputFileOpen();
// Writes what is held back and closes the file.
void closeOutputFile();
// The printer's output handed on at once (a run ends, a page pauses).
void flushOutput();

// A run drawn into a PDF file: when the print options ask for one or the
// port's sink is "pdf" (the file is then `dosPath`), or when the sink is
// "pdf:FILE" (a host path). The pages are drawn as the printer of the
// settings would print the bytes; closing completes the file, written
// beside it first and then put in its place.
bool pdfRequested();
bool openPdfOutput(const std::string& dosPath);
// The DOS path of the PDF the run writes (or last completed).
const std::string& pdfOutputPath();
bool pdfOutputOpen();
// False when the file could not be completed (then nothing is left).
bool closePdfOutput();
// Ends a run that was abandoned: its pages are dropped and the PDF of the
// last complete run stays as it was.
void abandonPdfOutput();
// Pages completed so far in the PDF of the run.
int pdfPages();

// Into the PDF while one is open; else to the output file when print to file is 'Y', else to the printer port
// (its status is not examined).
void SendByte(uint8_t byte);
void sendBytes(std::string_view bytes);

// The printer's status byte as the BIOS gives it for the settings' port.
uint8_t printerPortStatus();

}  // namespace print
