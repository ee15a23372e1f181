#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tirsane/text/RichTextRun.h"

namespace tirsane::markdown {

// One block of a parsed Markdown text. Source holds the block's lines exactly as they stood (line
// breaks normalised to "\n"), so a view can tell which blocks a new text left unchanged.
class MdBlock {
 public:
  explicit MdBlock(std::string source) : Source(std::move(source)) {}
  virtual ~MdBlock() = default;

  std::string Source;

  virtual std::string ToString() const = 0;
  // Value equality: the same record type with equal members, nested blocks compared by value.
  bool operator==(const MdBlock& other) const;

 protected:
  MdBlock(const MdBlock&) = default;
  virtual bool Equals(const MdBlock& other) const = 0;
};

using MdBlockList = std::vector<std::shared_ptr<const MdBlock>>;

// "[ a, b ]" (or "[]") for list members of record text forms.
template <typename T, typename Text>
std::string ListText(const std::vector<T>& items, Text text) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) out += (i == 0 ? " " : ", ") + std::string(text(items[i]));
  return out + (items.empty() ? "]" : " ]");
}

// Compares the blocks the pointers hold, not the pointers.
bool BlocksEqual(const MdBlockList& a, const MdBlockList& b);
// "[ block, block ]" for record text forms.
std::string BlocksText(const MdBlockList& blocks);
std::string RunsText(const RichTextRuns& runs);

}  // namespace tirsane::markdown
