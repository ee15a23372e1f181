/*
 * Works out a document's face, remaining amount and open lines from its own lists on every call;
 * nothing is cached.
 */
#include "modules/accounting/contracts/settlement/SettleableDocument.h"

#include <vector>

#include "modules/accounting/contracts/settlement/Outstanding.h"

namespace modules::accounting {

base::Decimal SettleableDocument::Face() const {
  return Outstanding::Face(Lines);
}

base::Decimal SettleableDocument::Remaining() const {
  return Outstanding::OfDocument(Lines, Allocations);
}

OpenLineList SettleableDocument::OpenLines() const {
  std::vector<OpenLine> open;
  // A null list of lines still gives a list, an empty one.
  if (Lines) {
    const AllocationTotals totals(Allocations);
    for (const auto& line : *Lines) {
      if (!line) continue;
      base::Decimal amount = line->Amount() - totals.ForLine(line->Id);
      // With 30 allocated, a line of 100 is listed at 70; with 120 it stands at -20 and is left
      // out.
      if (amount > base::Decimal()) open.push_back({line, std::move(amount)});
    }
  }
  return std::make_shared<const std::vector<OpenLine>>(std::move(open));
}

}  // namespace modules::accounting
