/*
 * Forwards each call through one shared pointer kept in a function-local static; the object is not
 * owned here, so it must outlive its installation.
 */
#include "forms/reports.h"

namespace forms {
namespace {

Reports*& installed() {
  static Reports* reports = nullptr;
  return reports;
}

}  // namespace

void installReports(Reports* reports) { installed() = reports; }

void reportMessage(int number) {
  if (installed()) installed()->message(number);
}

void reportProgress(const char* text) {
  if (installed()) installed()->progress(text);
}

void reportProgressDone() {
  if (installed()) installed()->progressDone();
}

}  // namespace forms
