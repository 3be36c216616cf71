// The binary data files: the form list, the form library and the screen
// libraries.
#pragma once
#include "kevdata/compiler.h"

namespace kevdata {

// FORMS.S91: line k = "print,title,flag,limit," of form k, ended by CR LF.
Bytes formsListFile(const Compilation& c);

// KEV91.S91: 63 directory offsets (forms 1..63, 0 = not in the library),
// then the item streams.
Bytes libraryFile(const Compilation& c);

}  // namespace kevdata
