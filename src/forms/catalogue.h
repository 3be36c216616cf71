// The form catalogue: the form list file and the form library directory,
// read once at start-up.
#pragma once
#include <cstddef>
#include <cstdint>

namespace forms {

constexpr const char* kFormListFile = "FORMS.S91";
constexpr const char* kLibraryFile = "KEV91.S91";
constexpr const char* kDriveB = "B:";
constexpr int kTitleStoreSize = 750;
constexpr int kPrintNameStoreSize = 350;
constexpr int kLibraryDirectoryEntries = 63;   // forms 1..63

// Reads FORMS.S91 and the KEV91.S91 directory (each from the current
// directory, else from B:) and sets the value-block sizes. false when either
// file opens nowhere: the program cannot run.
bool loadCatalogue();

// The form list as text: line k describes form k. Exposed for the tests.
void readFormList(const uint8_t* text, size_t size);

// Value-block size of a form number (0 for numbers without a block).
uint16_t valueBlockSize(int form);

}  // namespace forms
