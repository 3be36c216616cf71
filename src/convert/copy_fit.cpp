#include "convert/copy_fit.h"

#include "convert/this_year_forms.h"

namespace convert {

namespace {

constexpr uint8_t kForm1040 = 1;
constexpr uint8_t kForm1040A = 37;
constexpr int kNone = -1;

bool isMainForm(uint8_t form) { return form == kForm1040 || form == kForm1040A; }

struct Placed {
  int parent = kNone;       // index of the kept copy it supports
  int droppedWith = kNone;  // the copy whose drop took it along
  int attached = 0;         // copies that went with it
  bool kept = false;
};


}  // namespace

FitResult fitCopies(std::vector<ConvertedCopy>& copies, const ConversionTables& tables) {
  FitResult result;
  if (copies.empty()) return result;
  const uint8_t mainForm = tables.newForm(copies[0].copy.form);
  if (!isMainForm(mainForm)) {
    result.hasMainForm = false;
    return result;
  }
  std::vector<Placed> placed(copies.size());
  std::vector<int> keptOfForm(256, 0);
  std::vector<std::pair<size_t, std::string>> reasons;

  for (size_t i = 0; i < copies.size(); ++i) {
    const common::FormCopy& c = copies[i].copy;
    const uint8_t form = tables.newForm(c.form);
    const uint8_t parentForm = tables.newForm(c.parentForm);
    std::string reason;
    if (i == 0) {
      placed[i].kept = true;
      continue;
    }
    if (isMainForm(form)) {
      reason = "one main form to a return";
    } else if (parentForm != 0) {
      // The parent is the main form or a copy kept before this one.
      int parent = kNone;
      int droppedParent = kNone;
      if (isMainForm(parentForm)) {
        if (parentForm == mainForm) parent = 0;
      } else {
        for (size_t j = 0; j < i; ++j) {
          if (copies[j].copy.form != c.parentForm || copies[j].copy.sequence != c.parentSequence) continue;
          if (placed[j].kept) {
            parent = int(j);
            break;
          }
          if (droppedParent == kNone) droppedParent = int(j);
        }
      }
      if (parent == kNone && droppedParent != kNone) {
        // Goes with the copy it supports; counted there.
        int root = droppedParent;
        while (placed[size_t(root)].droppedWith != kNone) root = placed[size_t(root)].droppedWith;
        placed[i].droppedWith = root;
        ++placed[size_t(root)].attached;
        continue;
      }
      const int lines = fieldCount(parentForm);
      if (parent == kNone || c.parentLine >= lines || c.parentLine2 >= lines)
        reason = "what it supports is not converted";
      placed[i].parent = parent;
    }
    if (reason.empty() && keptOfForm[form] >= copyLimit(form))
      reason = "1991 allows " + std::to_string(copyLimit(form));
    if (!reason.empty()) {
      reasons.emplace_back(i, reason);
      continue;
    }
    placed[i].kept = true;
    ++keptOfForm[form];
  }

  for (const auto& [i, reason] : reasons) {
    const common::FormCopy& c = copies[i].copy;
    std::string note = formTitle(tables.newForm(c.form)) + " copy " + std::to_string(c.sequence) + " not converted: " +
                       reason;
    if (placed[i].attached > 0)
      note += "; " + std::to_string(placed[i].attached) + (placed[i].attached == 1 ? " attached form" : " attached forms") +
              " too";
    result.notes.push_back(note + ".");
  }

  // Sequence numbers count the kept copies of each form type in file order;
  // each copy names its parent by the parent's new number.
  std::vector<int> sequenceOf(copies.size(), 0);
  std::vector<int> counted(256, 0);
  for (size_t i = 0; i < copies.size(); ++i) {
    if (!placed[i].kept) {
      copies[i].empty = true;
      continue;
    }
    common::FormCopy& c = copies[i].copy;
    if (i > 0) c.sequence = uint8_t(++counted[c.form]);
    sequenceOf[i] = c.sequence;
    if (placed[i].parent > 0) c.parentSequence = uint8_t(sequenceOf[size_t(placed[i].parent)]);
  }
  compactCopies(copies);
  // Each chain names the next copy of the form type, the last one itself.
  for (size_t i = 0; i < copies.size(); ++i) {
    copies[i].copy.nextCopy = uint8_t(i);
    for (size_t j = i + 1; j < copies.size(); ++j)
      if (copies[j].copy.form == copies[i].copy.form) {
        copies[i].copy.nextCopy = uint8_t(j);
        break;
      }
  }
  return result;
}

}  // namespace convert
