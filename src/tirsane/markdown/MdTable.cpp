#include "tirsane/markdown/MdTable.h"

#include "base/RecordText.h"

namespace tirsane::markdown {

namespace {

std::string CellsText(const std::vector<RichTextRuns>& cells) {
  std::string text = "[";
  for (std::size_t i = 0; i < cells.size(); ++i) text += (i == 0 ? " " : ", ") + RunsText(cells[i]);
  return text + (cells.empty() ? "]" : " ]");
}

}  // namespace

MdTable::MdTable(std::string source, std::vector<MdAlign> alignments, std::vector<RichTextRuns> headerCells,
                 std::vector<std::vector<RichTextRuns>> rows)
    : MdBlock(std::move(source)),
      Alignments(std::move(alignments)),
      HeaderCells(std::move(headerCells)),
      Rows(std::move(rows)) {}

std::string MdTable::ToString() const {
  std::string alignments = "[";
  for (std::size_t i = 0; i < Alignments.size(); ++i)
    alignments += std::string(i == 0 ? " " : ", ") + std::string(markdown::ToString(Alignments[i]));
  alignments += Alignments.empty() ? "]" : " ]";
  std::string rows = "[";
  for (std::size_t i = 0; i < Rows.size(); ++i) rows += (i == 0 ? " " : ", ") + CellsText(Rows[i]);
  rows += Rows.empty() ? "]" : " ]";
  return base::RecordText("MdTable")
      .Add("Source", Source)
      .Add("Alignments", alignments)
      .Add("HeaderCells", CellsText(HeaderCells))
      .Add("Rows", rows)
      .Build();
}

bool MdTable::Equals(const MdBlock& other) const {
  const auto& o = static_cast<const MdTable&>(other);
  return Alignments == o.Alignments && HeaderCells == o.HeaderCells && Rows == o.Rows;
}

}  // namespace tirsane::markdown
