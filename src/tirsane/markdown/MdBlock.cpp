#include "tirsane/markdown/MdBlock.h"

#include <typeinfo>

namespace tirsane::markdown {

bool MdBlock::operator==(const MdBlock& other) const {
  return typeid(*this) == typeid(other) && Source == other.Source && Equals(other);
}

bool BlocksEqual(const MdBlockList& a, const MdBlockList& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    if (!a[i] || !b[i] || !(*a[i] == *b[i])) return false;
  }
  return true;
}

std::string BlocksText(const MdBlockList& blocks) {
  std::string text = "[";
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    text += i == 0 ? " " : ", ";
    text += blocks[i] ? blocks[i]->ToString() : "null";
  }
  return text + (blocks.empty() ? "]" : " ]");
}

std::string RunsText(const RichTextRuns& runs) {
  std::string text = "[";
  for (std::size_t i = 0; i < runs.size(); ++i) {
    text += i == 0 ? " " : ", ";
    text += runs[i].ToString();
  }
  return text + (runs.empty() ? "]" : " ]");
}

}  // namespace tirsane::markdown
