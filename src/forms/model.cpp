#include "forms/model.h"

#include <new>

namespace forms {
namespace {

// Untitled forms (past the end of the form list) show an empty name.
constexpr const char* kNoText = "";

Model& instance() { return model(); }

}  // namespace

Model::Model() {
  formTables.strings = formStrings;
  formTables.stringsSize = kFormStringsSize;
  screenTables.strings = screenStrings;
  screenTables.stringsSize = kScreenStringsSize;
  for (FormCatalogEntry& e : catalog) {
    e.printName = kNoText;
    e.title = kNoText;
  }
}

StorageSelection& selection() {
  static StorageSelection s;
  return s;
}

void resetModel() {
  Model& m = instance();
  m.~Model();
  new (&m) Model();
  selection() = StorageSelection{};
}

}  // namespace forms
