/*
 * Drives the four printer ports through files, shell commands and devices named in the KEV91_LPT
 * variables, and checks the status bytes that come back. A port is numbered from 0, so port 1
 * reads KEV91_LPT2. Tests set the variable first, then query or print, then close the port before
 * they read what arrived. Port state outlives a single test, so the fixture closes the ports on
 * both sides of each one.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/printer_ports.h"
#include "temp_tree.h"

namespace {

using namespace platform::printer;
using platform_test::ScopedEnv;
using platform_test::TempTree;

// The bits the print run's printer check refuses.
constexpr uint8_t kNotReadyBits = 0x01 | 0x08 | 0x20 | 0x40;

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void print(int printer, const std::string& bytes) {
  // The cast keeps a byte such as 0xFF from arriving as a negative number where char is signed.
  for (char c : bytes) EXPECT_EQ(printCharacter(printer, uint8_t(c)), kStatusReady);
}

class PrinterPorts : public ::testing::Test {
 protected:
  void SetUp() override { closePrinterPorts(); }
  // This runs before the tree member is destroyed, so the ports are closed before their directory
  // is removed.
  void TearDown() override { closePrinterPorts(); }
  TempTree tree;
};

TEST_F(PrinterPorts, FileSinkIsAppendedToRunAfterRun) {
  tree.file("printer.out", "old|");
  ScopedEnv lpt2("KEV91_LPT2", tree.path("printer.out"));
  EXPECT_EQ(printerStatus(1), kStatusReady);
  print(1, std::string("A\0\xff", 3));
  closePrinterPort(1);
  print(1, "B");
  closePrinterPort(1);
  // Four old bytes, three from the first run and one from the second make 8. The literal is split
  // because B is a hex digit and would join the \xff escape.
  EXPECT_EQ(contents(tree.path("printer.out")), std::string("old|A\0\xff" "B", 8));
}

TEST_F(PrinterPorts, PipeCommandGetsEveryByteAndIsAwaitedAtClose) {
  ScopedEnv lpt1("KEV91_LPT1", "|cat > '" + tree.path("job") + "'");
  EXPECT_EQ(printerStatus(0), kStatusReady);
  const std::string job = std::string("\x1b@Page 1\r\n\x0c", 11) + std::string(1, '\0');
  print(0, job);
  closePrinterPort(0);
  // Reading the file straight after the close works because the close waits for the command to
  // finish.
  EXPECT_EQ(contents(tree.path("job")), job) << "the command has ended when the port is closed";
}

TEST_F(PrinterPorts, CommandThatStopsReadingGivesNotReadyAndTheProgramGoesOn) {
  ScopedEnv lpt3("KEV91_LPT3", "|exit 0");
  uint8_t status = kStatusReady;
  // Bytes fit into the pipe until the command has gone; then writing fails.
  for (int i = 0; i < (1 << 20) && status == kStatusReady; ++i) status = printCharacter(2, 'x');
  EXPECT_NE(status & kNotReadyBits, 0);
  EXPECT_NE(printerStatus(2) & kNotReadyBits, 0);
}

TEST_F(PrinterPorts, PortsWithoutAWorkingSinkAreNotReady) {
  ScopedEnv unmapped("KEV91_LPT4", "");
  EXPECT_NE(printerStatus(3) & kNotReadyBits, 0);
  EXPECT_NE(printCharacter(3, 'x') & kNotReadyBits, 0);
  closePrinterPort(3);

  ScopedEnv missingDirectory("KEV91_LPT4", tree.path("no/such/dir/out"));
  EXPECT_NE(printerStatus(3) & kNotReadyBits, 0);
  // A failed open must not create the missing directories.
  EXPECT_FALSE(std::filesystem::exists(tree.path("no")));
  closePrinterPort(3);

  // A named pipe nobody reads from: not ready, and the check does not hang.
  ASSERT_EQ(::mkfifo(tree.path("fifo").c_str(), 0600), 0);
  ScopedEnv fifo("KEV91_LPT4", tree.path("fifo"));
  EXPECT_NE(printerStatus(3) & kNotReadyBits, 0);
  // Valid ports run from 0 to 3, so these two lie just outside either end.
  for (int bad : {-1, 4}) EXPECT_NE(printerStatus(bad) & kNotReadyBits, 0) << bad;
}

TEST_F(PrinterPorts, FullDeviceReportsOutOfPaper) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  ScopedEnv lpt1("KEV91_LPT1", "/dev/full");
  EXPECT_EQ(printerStatus(0), kStatusReady);
  // The device opens normally but refuses writes for lack of space. The error must come back with
  // the first byte, so that byte cannot be left waiting in a buffer.
  EXPECT_EQ(printCharacter(0, 'x'), kStatusOutOfPaper | kStatusIoError);
  EXPECT_EQ(printerStatus(0) & kStatusOutOfPaper, kStatusOutOfPaper);
}

}  // namespace
