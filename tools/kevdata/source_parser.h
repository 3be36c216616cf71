// Reads one data source (.frm form or .scr screen library) into its model.
// Syntax errors are reported with file and line; the model then holds what
// could be read.
#pragma once
#include <string>

#include "kevdata/diagnostics.h"
#include "kevdata/source_model.h"

namespace kevdata {

// path names the source in messages; a path ending in ".scr" is a screen library.
SourceFile parseSource(const std::string& path, const std::string& text, Diagnostics& diag);

// "NN_name.frm" -> "name": the C++ namespace of a form's names.
std::string namespaceFromPath(const std::string& path);

}  // namespace kevdata
