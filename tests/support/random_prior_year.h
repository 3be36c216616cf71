// Prior-year return files made at random from a seed, near enough to real
// ones to get through the conversion often: copies of the forms the
// conversion carries, parents among the copies before them, fields from the
// conversion's field table, values of every kind and size (amounts near the
// 32-bit limits), and now and then a byte that is simply wrong.
#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "convert/field_table.h"

namespace test_support {

// Builds a whole return file in out_ from random draws: header, up to 30 copy records each
// followed by its fields, then the summary. Each choice leans towards what the conversion accepts
// and leaves a small share to arbitrary values. All draws come from rng_, so a seed and the order
// of the draws together fix the file; adding or moving a draw changes what every seed gives. A
// second call of file() goes on with the generator and so gives another file.
class RandomPriorYear {
 public:
  explicit RandomPriorYear(uint32_t seed) : rng_(seed) {}

  std::string file() {
    out_.clear();
    u16(41).u8('H').raw("RAZ-1.0 10:15").raw(text(25));
    struct Copy { int form, sequence; };
    std::vector<Copy> copies;
    const int count = 1 + pick(30);
    for (int i = 0; i < count; ++i) {
      // The first copy is form 1 in 72 of 100 files, form 37 in 18, and otherwise any number from
      // 0 to 61.
      Copy c{i == 0 ? (chance(90) ? (chance(80) ? 1 : 37) : pick(62)) : carriedForm(), 0};
      int same = 0;
      for (const Copy& o : copies) same += o.form == c.form;
      // Usually the next free number among copies of the form: with two already there, 3.
      c.sequence = chance(85) ? same + 1 : pick(6);
      int parentForm = 0, parentSequence = 0;
      if (i > 0 && chance(85)) {
        const Copy& p = copies[size_t(pick(int(copies.size())))];
        parentForm = p.form;
        parentSequence = p.sequence;
      } else if (chance(30)) {
        // This parent need not exist among the copies.
        parentForm = pick(64);
        parentSequence = pick(4);
      }
      const int line = chance(80) ? priorField(parentForm) : pick(256);
      // 43 counts the length itself and the letter: 3 + 12 + 21 for the description with its zero
      // + 3 + 4.
      u16(43).u8('F').u8(c.form).u8(c.sequence).u8(parentForm).u8(parentSequence).u8(line);
      u8(chance(80) ? line : priorField(parentForm)).raw("   ").u8(0).u8(pick(count + 1)).u8(pick(3));
      raw(text(20)).u8(0).raw(std::string(3, '\0')).i32(-1);
      copies.push_back(c);
      const int fields = pick(16);
      for (int k = 0; k < fields; ++k) field(c.form, count);
      if (chance(3)) junkRecord();
    }
    u16(3).u8('S').raw(std::string(4586, '\x11'));
    if (chance(4)) out_.resize(size_t(pick(int(out_.size()))));
    // The cut above can leave nothing, and then there is no byte to change.
    if (chance(4) && !out_.empty()) out_[size_t(pick(int(out_.size())))] = char(pick(256));
    return out_;
  }

 private:
  // Gives 0 to n - 1, and 0 for an empty range, which also avoids a division by zero.
  int pick(int n) { return n <= 0 ? 0 : int(rng_() % uint32_t(n)); }
  bool chance(int percent) { return pick(100) < percent; }

  RandomPriorYear& u8(int v) { out_ += char(v & 0xFF); return *this; }
  RandomPriorYear& u16(int v) { return u8(v).u8(v >> 8); }
  RandomPriorYear& i32(int32_t v) { return u16(int(uint32_t(v) & 0xFFFF)).u16(int(uint32_t(v) >> 16)); }
  RandomPriorYear& raw(const std::string& s) { out_ += s; return *this; }

  std::string text(int width) {
    std::string s;
    const int letters = pick(width + 1);
    for (int i = 0; i < width; ++i) s += i < letters ? char('A' + pick(26)) : ' ';
    return s;
  }

  int carriedForm() {
    static const int kForms[] = {1, 37, 42, 2, 3, 5, 6, 9, 10, 11, 13, 15, 18, 22, 24, 27, 30, 35, 38, 39, 40, 41, 43,
                                 44, 46, 48};
    return chance(92) ? kForms[pick(int(std::size(kForms)))] : pick(70);
  }

  // A prior-year field the table knows for the form, or any index.
  int priorField(int form) {
    // The table ends at the first row whose priorForm reaches kFieldTableEnd.
    std::vector<int> known;
    for (const convert::FieldRow* r = convert::kFieldTable; r->priorForm < convert::kFieldTableEnd; ++r)
      if (r->priorForm == form) known.push_back(r->priorField);
    if (known.empty() || chance(10)) return pick(256);
    return known[size_t(pick(int(known.size())))];
  }

  int32_t amount() {
    switch (pick(4)) {
      case 0: return INT32_MAX - pick(1000);
      case 1: return INT32_MIN + pick(1000);
      case 2: return int32_t(rng_());
      default: return pick(10000000);
    }
  }

  void field(int form, int copies) {
    static const int kTypes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0x40, 0x45, 0x80, 0x85};
    const int type = chance(90) ? kTypes[pick(int(std::size(kTypes)))] : pick(256);
    const int link = chance(60) ? 0 : (chance(80) ? pick(copies + 1) : pick(256));
    std::string value;
    if (chance(8)) {
      // One byte repeated 0 to 11 times, whatever the type calls for.
      value = std::string(size_t(pick(12)), char(pick(256)));
    } else {
      // Only the low four bits choose the value: 0x40 gives text like 0, and 0x45 an amount like
      // 5.
      switch (type & 0x0F) {
        case 0: value = text(pick(40)) + '\0'; break;
        case 1: value = std::string(1, chance(50) ? 'X' : char('1' + pick(2))); break;
        case 2: value = std::string(1, chance(50) ? 'Y' : 'N'); break;
        case 3: value = std::string{char(pick(256)), char(pick(3))}; break;
        default: {
          const int32_t v = amount();
          for (int i = 0; i < 4; ++i) value += char(uint32_t(v) >> (8 * i));
        }
      }
    }
    // 7 is the head: length 2, letter 1, index 2, type 1, link 1.
    u16(int(7 + value.size())).u8('D').u16(priorField(form)).u8(type).u8(link).raw(value);
  }

  void junkRecord() {
    const int length = 3 + pick(20);
    // The random half can also hit the letter of a real record.
    u16(length).u8(chance(50) ? 'X' : pick(256));
    for (int i = 3; i < length; ++i) u8(pick(256));
  }

  std::mt19937 rng_;
  std::string out_;
};

}  // namespace test_support
