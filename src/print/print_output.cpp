#include "print/print_output.h"

#include "platform/dos_files.h"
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

}  // namespace

bool openOutputFile(const std::string& dosPath) {
  closeOutputFile();
  file().handle = platform::dos::create(dosPath);
  return file().handle >= 0;
}

bool outputFileOpen() { return file().handle >= 0; }

void closeOutputFile() {
  OutputFile& f = file();
  if (f.handle < 0) return;
  writePending();
  platform::dos::close(f.handle);
  f.handle = -1;
}

void flushOutput() {
  if (printSettings().printToFile == 'Y') {
    writePending();
    return;
  }
  platform::printer::closePrinterPort(printer());
}

void SendByte(uint8_t byte) {
  if (printSettings().printToFile == 'Y') {
    OutputFile& f = file();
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
