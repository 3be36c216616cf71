// A return file from its JSON text: every member checked against the data
// dictionary's names, the kinds and widths of the layouts, the copy limits
// of the form list and the copies before it, then the file's records built
// in copy and field order, as a save writes them.
#include <cstring>
#include <map>
#include <optional>
#include <string>

#include "common/form_copy.h"
#include "common/message_list.h"
#include "common/little_endian.h"
#include "common/record_writer.h"
#include "field_names.h"
#include "forms/kinds.h"
#include "forms/model.h"
#include "layout_shapes.h"
#include "platform/clock.h"
#include "returns/field_records.h"
#include "returns/json_schema.h"
#include "returns/json_values.h"
#include "returns/return_json.h"
#include "returns/return_letters.h"
#include "returns/return_loader.h"
#include "returns/return_messages.h"

namespace returns {
namespace {

using json::Json;

// The main form is level 0, so a chain may go nine copies below it; a tenth is refused.
constexpr int kDeepestLevel = 9;

// Thrown by the checks with the refusal; caught where the import starts.
struct Refused {
  JsonRefusal refusal;
};

// Stops the whole import at the first problem. The path leads to the offending member, as in
// /copies/2/parent/line; importReturnJson catches the exception and passes both texts to its
// caller.
[[noreturn]] void refuse(const std::string& path, const std::string& reason) { throw Refused{{path, reason}}; }

std::string at(const std::string& path, const std::string& member) { return path + "/" + member; }
std::string at(const std::string& path, size_t index) { return path + "/" + std::to_string(index); }

// Copy 0 must be one of these two and no later copy may be. Their copy number is not held to the
// count, which is why searches for a parent match copy 0 by form alone.
bool isMainForm(int form) { return form == forms::kForm1040 || form == forms::kForm1040A; }

// The members an object may have; any other is refused.
void onlyMembers(const Json& j, const std::string& path, std::initializer_list<const char*> names) {
  // Also settles that the value is an object, so callers can go straight on to look up its
  // members.
  if (!j.is_object()) refuse(path, "must be an object");
  for (const auto& [key, value] : j.items()) {
    bool known = false;
    for (const char* n : names) known = known || key == n;
    if (!known) refuse(at(path, key), "is not a member of " + (path.empty() ? std::string("a return") : path));
  }
}

int64_t integerOf(const Json& j, const std::string& path, int64_t low, int64_t high, const char* what) {
  // The JSON library keeps non-negative numbers as unsigned. Comparing those as uint64_t stops
  // 18446744073709551615 from turning into -1 and passing. The upper limit must therefore not be
  // negative. A number written as 2.0 is a floating one and is refused.
  const bool fits = j.is_number_integer() && (j.is_number_unsigned() ? j.get<uint64_t>() <= uint64_t(high)
                                                                     : j.get<int64_t>() >= low && j.get<int64_t>() <= high);
  if (!fits)
    refuse(path, std::string("must be ") + what + " from " + std::to_string(low) + " to " + std::to_string(high));
  return j.get<int64_t>();
}

// A text of at most `width` bytes (code page 437).
std::string textOf(const Json& j, const std::string& path, size_t width) {
  if (!j.is_string()) refuse(path, "must be a text");
  const std::optional<std::string> bytes = json::bytesOf(j.get<std::string>());
  if (!bytes) refuse(path, "holds a character that code page 437 does not have");
  // The width is measured after the conversion to code page 437: an é takes two bytes in the JSON
  // text but counts as one character here.
  if (bytes->size() > width)
    refuse(path, "is longer than its " + std::to_string(width) + " characters");
  return *bytes;
}

std::string padded(const std::string& bytes, size_t width) {
  std::string out = bytes;
  // A longer text would be cut here without a word, so callers check the length with textOf first.
  out.resize(width, ' ');
  return out;
}

// A text kept in width + 1 bytes: one character more is the end byte.
void putEndedText(const Json& j, const std::string& path, int width, uint8_t* place) {
  const std::string bytes = textOf(j, path, size_t(width) + 1);
  // The blanks and the zero go in first, then the text over them. With width 3, "AB" becomes A, B,
  // blank, 0, while "ABCD" replaces the zero with D. The place must have width + 1 bytes.
  std::memset(place, ' ', size_t(width));
  place[width] = 0;
  std::memcpy(place, bytes.data(), bytes.size());
}

// Puts a value of the kind into its bytes (2 for a count, 4 for a 32-bit
// kind, 1 for a mark, width + 1 for a text).
void putValue(const Json& j, const std::string& path, char kind, int width, uint8_t* place) {
  // The caller provides a place large enough for the kind. Each kind is first tested for its JSON
  // type, so that a wrong type is answered with the name of the kind expected and not with a range
  // or a length.
  const json::ValueKind vk = json::valueKindOf(kind);
  const std::string wrong = std::string("must be ") + json::valueKindName(vk);
  switch (vk) {
    case json::ValueKind::Text: {
      if (!j.is_string()) refuse(path, wrong);
      const std::string bytes = textOf(j, path, size_t(width));
      std::memcpy(place, padded(bytes, size_t(width)).data(), size_t(width));
      place[width] = 0;
      return;
    }
    case json::ValueKind::Mark: {
      if (!j.is_string()) refuse(path, wrong);
      const std::string bytes = textOf(j, path, 1);
      // textOf has already refused more than one character, so this catches the empty text.
      if (bytes.size() != 1) refuse(path, wrong);
      place[0] = uint8_t(bytes[0]);
      return;
    }
    case json::ValueKind::Count:
      if (!j.is_number_integer()) refuse(path, wrong);
      // The range is checked while the value is still 64 bits wide, so the cast loses nothing. -1
      // is stored as 0xFFFF, which the export reads back as -1.
      common::storeU16(place, uint16_t(integerOf(j, path, INT16_MIN, INT16_MAX, "a whole number")));
      return;
    case json::ValueKind::Number:
      if (!j.is_number_integer()) refuse(path, wrong);
      common::storeU32(place, uint32_t(integerOf(j, path, INT32_MIN, INT32_MAX, "a whole number")));
      return;
    case json::ValueKind::Decimal: {
      if (!j.is_string()) refuse(path, wrong);
      // Amounts travel as text and are stored as whole cents, so no floating-point rounding comes
      // into it.
      const std::optional<int32_t> cents = json::centsOf(j.get<std::string>());
      if (!cents) refuse(path, "must be an amount in dollars with at most two decimals, within 32 bits");
      common::storeU32(place, uint32_t(*cents));
      return;
    }
  }
}

// The empty value of a field: what clearing a form gives it.
std::vector<uint8_t> emptyValue(const forms::FieldShape& shape) {
  const char kind = forms::kindLetter(shape.typeCode);
  // Starts with all zeros, which is the empty value of every kind not named below. For a text only
  // the width itself is blanked, so the end byte stays zero.
  std::vector<uint8_t> v(size_t(forms::kindStorageSize(shape.typeCode, shape.width)), 0);
  if (kind == 'A') std::memset(v.data(), ' ', shape.width);
  if (kind == 'B') v[0] = ' ';
  if (kind == 'Y') v[0] = '_';
  return v;
}

int fieldIndexOf(int form, const std::string& name) {
  // Answers -1 both for a name the form does not have and for a form without names; callers turn
  // that into a refusal.
  const forms::NamedForm* named = forms::namedForm(form);
  for (int k = 0; named && k < named->fieldCount; ++k)
    if (name == named->fieldNames[k]) return k;
  return -1;
}

std::string titleOf(int form) {
  // A form without a compiled title is called by its dictionary name. That needs an entry in
  // namedForm, so only forms that have come through formOf should be passed.
  const char* title = forms::kCompiledTitles[form];
  return title && *title ? title : forms::namedForm(form)->name;
}

// Kinds that a saved type code can neither replace nor be replaced by. The value bytes are laid
// out by the compiled kind but encoded under the saved code, so both must agree on their layout.
bool kindMustAgree(char kind) { return kind == 'A' || kind == 'I' || kind == 'B' || kind == 'Y'; }

// One copy as the JSON gives it, with everything its records need.
struct CopyPlan {
  // Filled by parent() and copy(); nextCopy is settled only when all copies are known.
  common::FormCopy record;
  const forms::LayoutShape* shape = nullptr;
  // Each buffer has the storage size of its field's compiled kind and starts out as the empty
  // value, so a line the JSON does not name is still well formed.
  std::vector<std::vector<uint8_t>> values;   // by field index
  // One byte for each field: the index of the supporting copy, with the override flag added where
  // it is set.
  std::vector<uint8_t> links;
  // Holds only the lines whose saved code was given; the others use the code of the compiled
  // layout.
  std::map<int, uint8_t> typeCodes;
  // Index into the plans already read. It stays -1 for the main form and for a copy given by
  // parentBytes.
  int parentIndex = -1;
};

// A supporting copy comes later in the list than the copy it supports, so a link cannot be judged
// while its own copy is being read. It is noted here and checked when all copies are in.
struct LinkCheck {
  std::string path;
  int copy, field, supporting;
};

// Builds one return and is then thrown away, because its members gather state that is not reset.
// build() checks and collects everything first, and records() writes bytes only when nothing was
// refused.
class Importer {
 public:
  std::vector<uint8_t> build(const Json& root) {
    onlyMembers(root, "", {"format", "version", "description", "saved", "copies", "summary", "summaryBytes", "letters"});
    // Membership is tested before each lookup because the root is const, and reading a missing key
    // of a const object is undefined in the JSON library. Format and version may be absent but not
    // wrong.
    if (root.contains("format") && root["format"] != json::kFormat)
      refuse("/format", std::string("must be \"") + json::kFormat + "\"");
    if (root.contains("version") && root["version"] != json::kVersion)
      refuse("/version", "must be " + std::to_string(json::kVersion));
    header(root);
    if (!root.contains("copies")) refuse("/copies", "is missing: a return has at least its main form");
    const Json& copies = root["copies"];
    if (!copies.is_array() || copies.empty()) refuse("/copies", "must be an array starting with the main form");
    if (copies.size() > size_t(forms::kMaxCopies))
      refuse("/copies", "a return holds at most " + std::to_string(forms::kMaxCopies) + " copies");
    // The order matters: each copy looks for its parent among the ones already read. Chaining and
    // link checks follow because they need the complete list.
    for (size_t i = 0; i < copies.size(); ++i) copy(copies[i], at("/copies", i), int(i));
    chainCopies();
    for (const LinkCheck& l : links_) checkLink(l);
    summary(root);
    letters(root);
    return records();
  }

 private:
  void header(const Json& root) {
    // The program's signature, the present time and a blank description are set first; whatever
    // the JSON gives then replaces them.
    common::setSignature(header_, common::kProgramSignature);
    const platform::DateTime t = platform::now();
    // Both digits are written out, so five past nine becomes 09:05. Exactly five characters are
    // stored, without an end byte.
    const char time[common::kSaveTimeBytes] = {char('0' + t.hour % 24 / 10), char('0' + t.hour % 24 % 10), ':',
                                               char('0' + t.minute % 60 / 10), char('0' + t.minute % 60 % 10)};
    std::memcpy(header_.saveTime, time, sizeof time);
    std::memset(header_.description, ' ', common::kDescriptionBytes);
    if (root.contains("description")) {
      const std::string d = textOf(root["description"], "/description", common::kDescriptionBytes);
      std::memcpy(header_.description, d.data(), d.size());
    }
    if (!root.contains("saved")) return;
    const Json& saved = root["saved"];
    onlyMembers(saved, "/saved", {"signature", "time"});
    if (saved.contains("signature")) {
      const std::string s = textOf(saved["signature"], "/saved/signature", common::kSignatureBytes);
      // textOf refuses only what is too long; this turns away the shorter ones, which would leave
      // part of the default signature standing.
      if (s.size() != size_t(common::kSignatureBytes)) refuse("/saved/signature", "must be 8 characters");
      std::memcpy(header_.signature, s.data(), s.size());
    }
    if (saved.contains("time")) {
      const std::string s = textOf(saved["time"], "/saved/time", common::kSaveTimeBytes);
      if (s.size() != size_t(common::kSaveTimeBytes)) refuse("/saved/time", "must be 5 characters (hh:mm)");
      std::memcpy(header_.saveTime, s.data(), s.size());
    }
  }

  int formOf(const Json& j, const std::string& path) {
    if (!j.is_string()) refuse(path, "must be the name of a form");
    const int form = forms::formNamed(j.get<std::string>().c_str());
    // A form that passes here has a compiled layout, so later code uses the layout without testing
    // it for null.
    if (form < 1 || form > 61 || !forms::compiledFormShape(form))
      refuse(path, "no form is named \"" + j.get<std::string>() + "\"");
    return form;
  }

  int lineOf(const Json& j, const std::string& path, int form) {
    if (!j.is_string()) refuse(path, "must be the name of a line");
    const int k = fieldIndexOf(form, j.get<std::string>());
    if (k < 0) refuse(path, "\"" + j.get<std::string>() + "\" is not a line of " + titleOf(form));
    return k;
  }

  void copy(const Json& j, const std::string& path, int i) {
    onlyMembers(j, path, {"form", "copy", "parent", "lineCode", "description", "fields", "links", "saved"});
    if (!j.contains("form")) refuse(at(path, "form"), "is missing");
    CopyPlan plan;
    const int form = formOf(j["form"], at(path, "form"));
    if (i == 0 && !isMainForm(form)) refuse(at(path, "form"), "the first copy must be the main form, f1040 or f1040A");
    if (i > 0 && isMainForm(form)) refuse(at(path, "form"), "a return has one main form, its first copy");
    plan.shape = forms::compiledFormShape(form);
    common::FormCopy& c = plan.record;
    c = common::FormCopy{};
    c.form = uint8_t(form);

    // Counts the copies of this form so far; the first one gets 1. The count goes up before the
    // limit is checked.
    const int sequence = ++inUse_[form];
    if (!isMainForm(form)) {
      // A compiled limit below 1 is read as 1, so any known form can appear at least once.
      const int limit = forms::kCompiledCopyLimits[form] < 1 ? 1 : forms::kCompiledCopyLimits[form];
      if (sequence > limit)
        refuse(path, "a copy beyond the limit of " + std::to_string(limit) + " copies of " + titleOf(form));
    }
    c.sequence = uint8_t(sequence);
    if (j.contains("copy")) {
      const int64_t given = integerOf(j["copy"], at(path, "copy"), 0, 255, "a copy number");
      // The main form may carry any number from 0 to 255. For the others the number can be left
      // out, but if given it must equal the count.
      if (!isMainForm(form) && given != sequence)
        refuse(at(path, "copy"), "the copies of a form are numbered 1, 2, 3 ... in order: this one is copy " +
                                     std::to_string(sequence));
      c.sequence = uint8_t(given);
    }

    // Without "saved" an empty object takes its place, so the tests below need no special case.
    const Json saved = j.contains("saved") ? j["saved"] : Json::object();
    onlyMembers(saved, at(path, "saved"), {"workOffset", "level", "nextCopy", "typeCodes", "parentBytes"});
    // Must come before the members below: it sets the level and line code that follow from the
    // parent, and a given level or line code then replaces them.
    parent(j, saved, path, i, plan);
    if (saved.contains("level"))
      c.level = uint8_t(integerOf(saved["level"], at(path, "saved/level"), 0, 255, "a level"));
    if (saved.contains("nextCopy"))
      nextCopies_[i] = int(integerOf(saved["nextCopy"], at(path, "saved/nextCopy"), 0, 255, "a copy index"));
    if (saved.contains("workOffset"))
      c.workOffset = int32_t(integerOf(saved["workOffset"], at(path, "saved/workOffset"), INT32_MIN, INT32_MAX,
                                       "an offset"));

    if (j.contains("lineCode")) {
      const std::string code = textOf(j["lineCode"], at(path, "lineCode"), json::kLineCodeBytes);
      // Clears the code taken from the parent's line, so that a shorter one leaves no tail of it
      // behind.
      std::memset(c.lineCode, 0, sizeof c.lineCode);
      std::memcpy(c.lineCode, code.data(), code.size());
    }
    if (j.contains("description")) {
      const std::string d = textOf(j["description"], at(path, "description"), json::kDescriptionWidth);
      std::memcpy(c.description, padded(d, json::kDescriptionWidth).data(), json::kDescriptionWidth);
    }

    // Every line needs its buffer before fields() runs, because putValue writes straight into it.
    for (int k = 0; k < plan.shape->fieldCount; ++k) plan.values.push_back(emptyValue(plan.shape->fields[k]));
    plan.links.assign(size_t(plan.shape->fieldCount), 0);
    if (json::summaryView(form) && (j.contains("fields") || j.contains("links")))
      refuse(path, "the lines of " + titleOf(form) + " are kept in the summary area, not in its copies");
    if (j.contains("fields")) fields(j["fields"], at(path, "fields"), form, plan);
    if (j.contains("links")) lineLinks(j["links"], at(path, "links"), form, i, plan);
    if (saved.contains("typeCodes")) typeCodes(saved["typeCodes"], at(path, "saved/typeCodes"), form, plan);
    // Added last and exactly once, so the position in plans_ is the copy's index; the parent
    // search and the link checks rely on that.
    plans_.push_back(std::move(plan));
  }

  // The parent line of the copy: a line of a copy before it, one level up.
  void parent(const Json& j, const Json& saved, const std::string& path, int i, CopyPlan& plan) {
    common::FormCopy& c = plan.record;
    if (saved.contains("parentBytes")) {
      const std::string p = at(path, "saved/parentBytes");
      const Json& b = saved["parentBytes"];
      if (j.contains("parent")) refuse(p, "stands only for a copy without a parent");
      if (!b.is_array() || b.size() != 4) refuse(p, "must be four bytes");
      // The same order as the export writes: form, sequence, line, second line.
      uint8_t bytes[4];
      for (size_t n = 0; n < 4; ++n) bytes[n] = uint8_t(integerOf(b[n], at(p, n), 0, 255, "a byte"));
      c.parentForm = bytes[0];
      c.parentSequence = bytes[1];
      c.parentLine = bytes[2];
      c.parentLine2 = bytes[3];
      // A copy without a parent stands directly below the main form, at level 1, as the export's
      // levelOf also reckons.
      c.level = i == 0 ? 0 : 1;
      // Only the main form may carry a non-zero parent form here. For any other copy it would pass
      // by the checks on the parent's existence, line and depth.
      if (i > 0 && c.parentForm != 0) refuse(p, "a copy with a parent names it under \"parent\"");
      // Four bytes: three blanks and the zero that ends the literal.
      if (i == 0) std::memcpy(c.lineCode, "   ", 4);
      return;
    }
    if (i == 0) {
      if (j.contains("parent")) refuse(at(path, "parent"), "the main form supports no line");
      std::memcpy(c.lineCode, "   ", 4);
      return;
    }
    const std::string p = at(path, "parent");
    if (!j.contains("parent")) refuse(p, "is missing: a supporting form belongs to a line of a copy before it");
    const Json& parent = j["parent"];
    onlyMembers(parent, p, {"form", "copy", "line", "line2"});
    if (!parent.contains("form")) refuse(at(p, "form"), "is missing");
    if (!parent.contains("line")) refuse(at(p, "line"), "is missing");
    const int form = formOf(parent["form"], at(p, "form"));
    // Without a number the first copy of the parent form is meant.
    const int64_t sequence =
        parent.contains("copy") ? integerOf(parent["copy"], at(p, "copy"), 0, 255, "a copy number") : 1;
    // Only copies before this one are searched, so a copy cannot be its own parent and no circle
    // can arise. The first match ends the search.
    for (int q = 0; q < i && plan.parentIndex < 0; ++q) {
      const common::FormCopy& r = plans_[size_t(q)].record;
      if (r.form == form && (q == 0 || r.sequence == sequence)) plan.parentIndex = q;
    }
    if (plan.parentIndex < 0)
      refuse(p, "no copy " + std::to_string(sequence) + " of " + titleOf(form) + " comes before this copy");
    c.parentForm = uint8_t(form);
    c.parentSequence = uint8_t(sequence);
    c.parentLine = uint8_t(lineOf(parent["line"], at(p, "line"), form));
    c.parentLine2 = parent.contains("line2") ? uint8_t(lineOf(parent["line2"], at(p, "line2"), form)) : c.parentLine;
    // The parent's record already holds its saved level, if one was given, and that is what
    // counts. Below a parent at level 8 this copy gets 9; below one at 9 it is refused.
    const int level = plans_[size_t(plan.parentIndex)].record.level + 1;
    if (level > kDeepestLevel) refuse(p, "Can't chain any more forms to this form");
    c.level = uint8_t(level);
    // The line code the editor copies from the parent's line.
    const char* code = forms::compiledFormShape(form)->fields[c.parentLine].lineCode;
    if (code && *code) {
      // Clearing first and copying one byte less than the room leaves a zero at the end, even when
      // the layout's code is longer.
      std::memset(c.lineCode, 0, sizeof c.lineCode);
      std::strncpy(c.lineCode, code, sizeof c.lineCode - 1);
    } else {
      std::memcpy(c.lineCode, "   ", 4);
    }
  }

  void fields(const Json& j, const std::string& path, int form, CopyPlan& plan) {
    if (!j.is_object()) refuse(path, "must be an object of lines and their values");
    for (const auto& [name, value] : j.items()) {
      const int k = fieldIndexOf(form, name);
      if (k < 0) refuse(at(path, name), "\"" + name + "\" is not a line of " + titleOf(form));
      const forms::FieldShape& shape = plan.shape->fields[k];
      // The compiled kind decides how the value is read, even if "saved" gives this line another
      // type code. Lines not named keep their empty value.
      putValue(value, at(path, name), forms::kindLetter(shape.typeCode), shape.width, plan.values[size_t(k)].data());
    }
  }

  void lineLinks(const Json& j, const std::string& path, int form, int i, CopyPlan& plan) {
    if (!j.is_object()) refuse(path, "must be an object of lines and their links");
    for (const auto& [name, value] : j.items()) {
      const std::string p = at(path, name);
      const int k = fieldIndexOf(form, name);
      if (k < 0) refuse(p, "\"" + name + "\" is not a line of " + titleOf(form));
      onlyMembers(value, p, {"supportedBy", "overridden"});
      uint8_t link = 0;
      if (value.contains("supportedBy")) {
        const int s = int(integerOf(value["supportedBy"], at(p, "supportedBy"), 1, forms::kMaxCopies - 1,
                                    "the index of a copy in \"copies\""));
        // The index may point to a copy not read yet, so it is only noted here; checkLink tests it
        // later.
        links_.push_back({at(p, "supportedBy"), i, k, s});
        link = uint8_t(s);
      }
      if (value.contains("overridden")) {
        if (!value["overridden"].is_boolean()) refuse(at(p, "overridden"), "must be true or false");
        if (value["overridden"].get<bool>()) link |= common::kLinkOverride;
      }
      // Refuses an empty object, and also one that only says "overridden": false, since neither
      // would leave anything in the link byte.
      if (link == 0) refuse(p, "a link is a supporting copy, an override or both");
      plan.links[size_t(k)] = link;
    }
  }

  void typeCodes(const Json& j, const std::string& path, int form, CopyPlan& plan) {
    if (!j.is_object()) refuse(path, "must be an object of lines and type codes");
    for (const auto& [name, value] : j.items()) {
      const int k = fieldIndexOf(form, name);
      if (k < 0) refuse(at(path, name), "\"" + name + "\" is not a line of " + titleOf(form));
      const uint8_t code = uint8_t(integerOf(value, at(path, name), 0, 255, "a type code"));
      // Testing both sides matters: a code of kind A is refused for a line of another kind, and so
      // is another kind's code for a line of kind A. Codes of the same kind may differ freely.
      const char saved = forms::kindLetter(code), kind = forms::kindLetter(plan.shape->fields[k].typeCode);
      if ((kindMustAgree(saved) || kindMustAgree(kind)) && saved != kind)
        refuse(at(path, name), std::string("a type code of kind ") + saved + " for a line of kind " + kind);
      plan.typeCodes[k] = code;
    }
  }

  // A line link names a copy of the return that supports that very line.
  void checkLink(const LinkCheck& l) const {
    // Has to come first, as the lookups below use the index unchecked.
    if (size_t(l.supporting) >= plans_.size())
      refuse(l.path, "the return has no copy " + std::to_string(l.supporting));
    const common::FormCopy& s = plans_[size_t(l.supporting)].record;
    const common::FormCopy& c = plans_[size_t(l.copy)].record;
    // The main form's number is ignored, as in the search for a parent. Both ends must agree: the
    // supporting copy has to name this copy as its parent, and this line as its first or second
    // parent line.
    const bool parentIsCopy = s.parentForm == c.form && (l.copy == 0 || s.parentSequence == c.sequence);
    if (!parentIsCopy || (s.parentLine != l.field && s.parentLine2 != l.field))
      refuse(l.path, "copy " + std::to_string(l.supporting) + " does not support this line");
  }

  // Each copy names the next copy of its form type, the last one itself.
  void chainCopies() {
    for (size_t i = 1; i < plans_.size(); ++i) {
      // Starts as the copy itself and stops at the first later copy of the same form. For forms X,
      // Y, X at 1, 2, 3 the results are 3, 2, 3. Copy 0 is not chained.
      int next = int(i);
      for (size_t j = i + 1; j < plans_.size() && next == int(i); ++j)
        if (plans_[j].record.form == plans_[i].record.form) next = int(j);
      plans_[i].record.nextCopy = uint8_t(next);
    }
    // Comes after the loop so that the given values win over the computed ones.
    for (const auto& [i, next] : nextCopies_) plans_[size_t(i)].record.nextCopy = uint8_t(next);
  }

  void summary(const Json& root) {
    // Starts from an empty area, so the entries the export left out as empty come back as such.
    area_ = json::emptySummary();
    if (root.contains("summary")) {
      const Json& s = root["summary"];
      if (!s.is_object()) refuse("/summary", "must be an object of summary entries");
      for (const auto& [name, value] : s.items()) summaryEntry(name, value, at("/summary", name));
    }
    if (!root.contains("summaryBytes")) return;
    const Json& b = root["summaryBytes"];
    if (!b.is_object()) refuse("/summaryBytes", "must be an object of byte offsets and bytes");
    const std::vector<bool> named = json::namedSummaryBytes();
    for (const auto& [key, value] : b.items()) {
      const std::string p = at("/summaryBytes", key);
      int offset = -1;
      // Four digits at most keep the conversion from overflowing, and testing for digits keeps
      // signs and blanks out. Anything else leaves the offset at -1 and is refused below.
      if (!key.empty() && key.size() <= 4 && key.find_first_not_of("0123456789") == std::string::npos)
        offset = std::stoi(key);
      if (offset < 0 || offset >= forms::kSummaryAreaSize) refuse(p, "is not an offset in the summary area");
      // A named byte can be set only through its entry, so the two members never compete for the
      // same place.
      if (named[size_t(offset)]) refuse(p, "belongs to a named summary entry");
      area_[size_t(offset)] = uint8_t(integerOf(value, p, 0, 255, "a byte"));
    }
  }

  void summaryEntry(const std::string& name, const Json& value, const std::string& path) {
    const forms::NamedSummaryEntry* entry = nullptr;
    for (int i = 0; i < forms::kSummaryEntryCount && !entry; ++i)
      if (name == forms::kSummaryEntries[i].name) entry = &forms::kSummaryEntries[i];
    if (!entry) refuse(path, "\"" + name + "\" is not an entry of the summary area");
    const int size = json::summaryElementSize(entry->type, entry->width);
    // An entry of several elements needs exactly that many values, because they are placed by
    // position. An entry with one element is given as a bare value, as the export writes it.
    if (entry->count > 1 && (!value.is_array() || value.size() != entry->count))
      refuse(path, "must be an array of " + std::to_string(entry->count) + " values");
    for (int n = 0; n < entry->count; ++n) {
      const Json& element = entry->count > 1 ? value[size_t(n)] : value;
      const std::string p = entry->count > 1 ? at(path, size_t(n)) : path;
      uint8_t* place = area_.data() + entry->offset + size * n;
      // The texts here may fill their end byte, which putValue would refuse as too long.
      if (entry->type == 'A') putEndedText(element, p, entry->width, place);
      else putValue(element, p, entry->type, 1, place);
    }
  }

  void letters(const Json& root) {
    if (!root.contains("letters")) return;
    const Json& l = root["letters"];
    onlyMembers(l, "/letters", {"instruction", "invoice"});
    for (const char* which : {"instruction", "invoice"}) {
      if (!l.contains(which)) continue;
      const std::string path = at("/letters", which);
      const Json& lines = l[which];
      if (!lines.is_array() || lines.size() > size_t(json::kLetterLines))
        refuse(path, "must be an array of at most " + std::to_string(json::kLetterLines) + " lines");
      std::vector<uint8_t>& text = std::string(which) == "instruction" ? instruction_ : invoice_;
      constexpr int kLineBytes = json::kLetterLineWidth + 1;
      // The whole block is laid out as blank lines, each ended by a zero, before any text goes in.
      // Lines the JSON leaves out at the end thus stay blank, and an empty array still makes a
      // letter.
      text.assign(common::kLetterBlockBytes, ' ');
      for (int line = 0; line < json::kLetterLines; ++line) text[size_t(line * kLineBytes + json::kLetterLineWidth)] = 0;
      for (size_t line = 0; line < lines.size(); ++line)
        putEndedText(lines[line], at(path, line), json::kLetterLineWidth, text.data() + line * kLineBytes);
    }
  }

  // The records of the file, in the order a save writes them.
  std::vector<uint8_t> records() const {
    std::vector<uint8_t> file;
    common::RecordWriter out(file);
    common::Record record;
    common::encodeHeader(header_, record);
    out.write(record);
    for (const CopyPlan& plan : plans_) {
      uint8_t body[common::kFormCopyBytes];
      common::encodeFormCopy(plan.record, body);
      out.writeRecord(common::RecordType::Copy, body, common::kFormCopyBytes);
      // These copies get their own record but no field records; their lines are in the summary
      // area written below.
      if (json::summaryView(plan.record.form)) continue;
      for (int k = 0; k < plan.shape->fieldCount; ++k) {
        forms::FieldDescriptor d;
        const auto code = plan.typeCodes.find(k);
        // A saved type code takes the place of the compiled one in the record, while the width
        // always comes from the layout.
        d.typeCode = code != plan.typeCodes.end() ? code->second : plan.shape->fields[k].typeCode;
        d.width = plan.shape->fields[k].width;
        std::vector<uint8_t> value = plan.values[size_t(k)];
        d.storage = value.data();
        if (encodeFieldRecord(k, d, plan.links[size_t(k)], record)) out.write(record);
      }
    }
    out.writeBlock(common::RecordType::Summary, area_.data(), forms::kSummaryAreaSize);
    // An empty buffer means the letter was not given, so no block is written for it. The summary
    // block above is written in every case.
    if (!instruction_.empty())
      out.writeBlock(common::RecordType::InstructionLetter, instruction_.data(), common::kLetterBlockBytes);
    if (!invoice_.empty()) out.writeBlock(common::RecordType::InvoiceLetter, invoice_.data(), common::kLetterBlockBytes);
    return file;
  }

  common::ReturnHeader header_;
  std::vector<CopyPlan> plans_;
  std::vector<LinkCheck> links_;
  // Number of copies read so far for each form.
  std::map<int, int> inUse_;
  // Next-copy values given under "saved", by copy index.
  std::map<int, int> nextCopies_;
  std::vector<uint8_t> area_, instruction_, invoice_;
};

}  // namespace

bool importReturnJson(const std::string& text, std::vector<uint8_t>& file, JsonRefusal& refusal) {
  // Cleared at once, so after a refusal the caller holds an empty file and not an earlier one.
  file.clear();
  Json root;
  try {
    root = Json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    refusal = {"", std::string("not JSON: ") + e.what()};
    return false;
  }
  // The bytes are built apart from the caller's vector and moved there only after the test load
  // has succeeded.
  std::vector<uint8_t> built;
  try {
    built = Importer().build(root);
  } catch (const Refused& r) {
    refusal = r.refusal;
    return false;
  }
  // The last check: the return loads from the bytes as from any file.
  LoadedReturn loaded;
  std::string problem;
  if (const int failure = readReturnImage(built, loaded, &problem)) {
    // A failure of the work file says nothing about the JSON, so it gets its own text; any other
    // failure is told as the loader describes it.
    refusal = {"", failure == messages::kMessageWorkFileError ? std::string("Error with temp storage file")
                                                    : "the return does not load: " + problem};
    return false;
  }
  file = std::move(built);
  return true;
}

}  // namespace returns
