/*
 * Sends each byte of a run to one of three places: the open PDF, else the output file when print
 * to file is 'Y', else the printer port. The choice is made anew for every byte from the settings
 * and the state held in two static objects, so there is one output file and one PDF at a time.
 * Outputs are opened before bytes are sent and closed or abandoned at the end of the run.
 */
#include "print/print_output.h"

#include <memory>

#include "platform/dos_files.h"
#include "print/paper_model.h"
#include "print/pdf_writer.h"
#include "platform/printer_ports.h"
#include "print/print_environment.h"
#include "print/printer_kinds.h"

namespace print {
namespace {

constexpr size_t kFileChunk = 4096;

struct OutputFile {
  platform::dos::Handle handle = -1;
  std::string pending;
};

OutputFile& file() {
  static OutputFile f;
  return f;
}

void writePending() {
  OutputFile& f = file();
  if (f.handle >= 0 && !f.pending.empty()) platform::dos::write(f.handle, f.pending.data(), int(f.pending.size()));
  f.pending.clear();
}

int printer() { return printerNumber(printSettings().port); }

struct PdfOutput {
  std::unique_ptr<PdfWriter> writer;
  std::unique_ptr<PaperModel> paper;
  std::string temporary, final;
  int pages = 0;
};

PdfOutput& pdf() {
  static PdfOutput p;
  return p;
}

// The file written while the run draws: the final name with ".PD$".
std::string temporaryOf(const std::string& dosPath) {
  // The dot is looked for only after the last separator, so one in a directory name does not cut
  // the path: "C:\A.B\TAX.PDF" gives "C:\A.B\TAX.PD$". A name without a dot just gets the ending
  // added.
  const size_t slash = dosPath.find_last_of("\\:");
  const size_t dot = dosPath.find('.', slash == std::string::npos ? 0 : slash + 1);
  return (dot == std::string::npos ? dosPath : dosPath.substr(0, dot)) + ".PD$";
}

}  // namespace

bool openOutputFile(const std::string& dosPath) {
  closeOutputFile();
  file().handle = platform::dos::create(dosPath);
  return file().handle >= 0;
}

bool outputFileOpen() { return file().handle >= 0; }

bool pdfRequested() { return printSettings().pdfOutput == 'Y' || platform::printer::pdfSink(printer()).has_value(); }

bool openPdfOutput(const std::string& dosPath) {
  closePdfOutput();
  const bool chosen = printSettings().pdfOutput == 'Y';
  const std::optional<std::string> sink = platform::printer::pdfSink(printer());
  if (!chosen && !sink) return false;
  std::string final = dosPath;
  // The sink's file counts only when the options did not ask for a PDF. An empty sink keeps the
  // caller's path, and a host path without a DOS form makes the open fail.
  if (!chosen && !sink->empty()) {
    const std::optional<std::string> dos = platform::dos::dosPathOf(*sink);
    if (!dos) return false;
    final = *dos;
  }
  const std::string temporary = temporaryOf(final);
  const std::optional<std::string> host = platform::dos::hostPath(temporary);
  if (!host) return false;
  PdfOutput& p = pdf();
  p.writer = std::make_unique<PdfWriter>();
  if (!p.writer->open(*host)) {
    p.writer.reset();
    return false;
  }
  p.paper = std::make_unique<PaperModel>(*p.writer, isHpPrinter(printSettings().printerKind));
  p.temporary = temporary;
  p.final = final;
  p.pages = 0;
  return true;
}

bool pdfOutputOpen() { return pdf().writer != nullptr; }

const std::string& pdfOutputPath() { return pdf().final; }

bool closePdfOutput() {
  PdfOutput& p = pdf();
  if (!p.writer) return true;
  // The paper is finished before its pages are counted, and the count is kept because pdfPages
  // needs it once the paper is gone. The paper was built on the writer, so it is released first.
  p.paper->finish();
  p.pages = p.paper->pages();
  const bool written = p.writer->close();
  p.paper.reset();
  p.writer.reset();
  if (written && platform::dos::replace(p.temporary, p.final)) return true;
  platform::dos::remove(p.temporary);
  return false;
}

void abandonPdfOutput() {
  PdfOutput& p = pdf();
  if (!p.writer) return;
  p.pages = 0;
  // Closed before the temporary file is removed; the final name is not touched.
  p.writer->close();
  p.paper.reset();
  p.writer.reset();
  platform::dos::remove(p.temporary);
}

int pdfPages() {
  const PdfOutput& p = pdf();
  return p.paper ? p.paper->pages() : p.pages;
}

void closeOutputFile() {
  OutputFile& f = file();
  if (f.handle < 0) return;
  writePending();
  platform::dos::close(f.handle);
  f.handle = -1;
}

// For a file this writes the held bytes but leaves it open, so a flush in mid-run is possible. An
// open PDF is completed only by closing it.
void flushOutput() {
  if (pdfOutputOpen()) return;
  if (printSettings().printToFile == 'Y') {
    writePending();
    return;
  }
  platform::printer::closePrinterPort(printer());
}

void SendByte(uint8_t byte) {
  if (PdfOutput& p = pdf(); p.paper) {
    p.paper->feed(byte);
    return;
  }
  if (printSettings().printToFile == 'Y') {
    OutputFile& f = file();
    // Without an open file the byte is dropped, not sent to the printer instead.
    if (f.handle < 0) return;
    f.pending.push_back(char(byte));
    if (f.pending.size() >= kFileChunk) writePending();
    return;
  }
  platform::printer::printCharacter(printer(), byte);
}

void sendBytes(std::string_view bytes) {
  for (char c : bytes) SendByte(uint8_t(c));
}

uint8_t printerPortStatus() { return platform::printer::printerStatus(printer()); }

}  // namespace print
