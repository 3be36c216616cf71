// The JSON form of a return file (docs/return-json.md): every copy with
// its form, sequence, parent line and fields named as in the data
// dictionary, the line links, the summary area and the letters, and what
// the save that wrote the file put into it besides, so that a file comes
// back from its JSON byte for byte.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace returns {

// Loads the return file's bytes (the work file must be ready) and gives its
// JSON text. 0, or the message of the load (28, 19) with `problem` telling
// what was wrong.
int exportReturnJson(const std::vector<uint8_t>& file, std::string& json, std::string& problem);

// Why a JSON text was refused: the JSON pointer of the bad value ("" for
// the whole text) and what is wrong with it.
struct JsonRefusal {
  std::string path;
  std::string reason;
};

// The bytes of the return file the JSON text describes, checked the way
// the editor and the loader check a return: names of forms and fields,
// kinds and widths of values, copy limits, parent lines and line links.
// The return is loaded from those bytes as a last check (the work file must
// be ready). False with the refusal; nothing is kept of a refused text.
bool importReturnJson(const std::string& json, std::vector<uint8_t>& file, JsonRefusal& refusal);

}  // namespace returns
