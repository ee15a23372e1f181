/*
 * Builds, prints and compares a table. Text is nested the way the data is: runs within a cell,
 * cells within a row, rows within the table.
 */
#include "tirsane/markdown/MdTable.h"

#include "base/RecordText.h"

namespace tirsane::markdown {

namespace {

// Serves the header row and, passed to ListText as a function, each body row.
std::string CellsText(const std::vector<RichTextRuns>& cells) {
  return ListText(cells, RunsText);
}

}  // namespace

MdTable::MdTable(std::string source, std::vector<MdAlign> alignments, std::vector<RichTextRuns> headerCells,
                 std::vector<std::vector<RichTextRuns>> rows)
    : MdBlock(std::move(source)),
      Alignments(std::move(alignments)),
      HeaderCells(std::move(headerCells)),
      Rows(std::move(rows)) {}

std::string MdTable::ToString() const {
  // The alignment's ToString needs its namespace spelled out, as the member ToString hides it
  // here.
  return base::RecordText("MdTable")
      .Add("Source", Source)
      .Add("Alignments", ListText(Alignments, [](MdAlign a) { return markdown::ToString(a); }))
      .Add("HeaderCells", CellsText(HeaderCells))
      .Add("Rows", ListText(Rows, CellsText))
      .Build();
}

bool MdTable::Equals(const MdBlock& other) const {
  const auto& o = static_cast<const MdTable&>(other);
  // Vector equality includes the sizes, so an added row makes the tables unequal.
  return Alignments == o.Alignments && HeaderCells == o.HeaderCells && Rows == o.Rows;
}

}  // namespace tirsane::markdown
