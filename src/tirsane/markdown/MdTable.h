#pragma once

#include <string>
#include <vector>

#include "tirsane/markdown/MdAlign.h"
#include "tirsane/markdown/MdBlock.h"

namespace tirsane::markdown {

// A pipe table: one alignment and one header cell per column; every row has exactly one cell per column.
class MdTable final : public MdBlock {
 public:
  MdTable(std::string source, std::vector<MdAlign> alignments, std::vector<RichTextRuns> headerCells,
          std::vector<std::vector<RichTextRuns>> rows);

  std::vector<MdAlign> Alignments;
  std::vector<RichTextRuns> HeaderCells;
  std::vector<std::vector<RichTextRuns>> Rows;

  std::string ToString() const override;

 protected:
  bool Equals(const MdBlock& other) const override;
};

}  // namespace tirsane::markdown
