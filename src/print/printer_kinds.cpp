/*
 * Maps the one-character printer kind and port of the settings to names, driver files and a
 * zero-based number, folding other characters to the last entry so that table lookups stay in
 * bounds.
 */
#include "print/printer_kinds.h"

namespace print {
namespace {

struct Kind {
  const char* name;
  const char* driver;
};
// Rows follow the digits: '5' minus '1' picks row 4.
constexpr Kind kKinds[] = {
    {"Epson 9-pin", "EPSON9.DRV"}, {"Epson 24-pin", "EPSON24.DRV"}, {"IBM 9-pin", "IBM9.DRV"},
    {"IBM 24-pin", "IBM24.DRV"},   {"HP Laserjet", "HP.DRV"},       {"HP Deskjet", "HP.DRV"},
};
constexpr const char* kPorts[] = {"LPT1", "LPT2", "LPT3", "LPT4"};

}  // namespace

char effectiveKind(char kind) { return kind >= '1' && kind <= '5' ? kind : '6'; }

const char* printerKindName(char kind) { return kKinds[effectiveKind(kind) - '1'].name; }

const char* driverFileName(char kind) { return kKinds[effectiveKind(kind) - '1'].driver; }

bool isHpPrinter(char kind) { return effectiveKind(kind) >= '5'; }

int printerNumber(char port) { return port >= '1' && port <= '4' ? port - '1' : 3; }

const char* portName(char port) { return kPorts[printerNumber(port)]; }

}  // namespace print
