/*
 * Works out what is still open on lines and documents by subtracting allocations from line
 * amounts. AllocationTotals groups a list once so that OfDocument can look up its lines without
 * rescanning, while OfLine scans the list directly. None lists and none entries count as nothing
 * throughout.
 */
#include "modules/accounting/contracts/settlement/Outstanding.h"

#include <utility>

namespace modules::accounting {

AllocationTotals::AllocationTotals(base::wire::RecordList<Allocation> allocations)
    : allocations_(std::move(allocations)) {
  // Reads the member, since the parameter has been moved from.
  if (!allocations_) return;
  // An upper bound, as several allocations may name the same line.
  byLine_.reserve(allocations_->size());
  for (const auto& allocation : *allocations_) {
    if (!allocation) continue;
    if (allocation->LineId)
      byLine_[*allocation->LineId] += allocation->Amount;
    else
      documentLevel_ += allocation->Amount;
  }
}

base::Decimal AllocationTotals::ForLine(const base::wire::NullableText& lineId) const {
  if (!lineId) return documentLevel_;
  const auto found = byLine_.find(*lineId);
  // A line without allocations has zero allocated.
  return found == byLine_.end() ? base::Decimal() : found->second;
}

base::Decimal Outstanding::OfLine(const DocumentLine& line,
                                  const base::wire::RecordList<Allocation>& allocations) {
  base::Decimal allocated;
  if (allocations)
    for (const auto& allocation : *allocations)
      if (allocation && allocation->LineId == line.Id) allocated += allocation->Amount;
  // Not held at zero: a line of 7.50 with 8.00 allocated gives -0.50.
  return line.Amount() - allocated;
}

base::Decimal Outstanding::OfDocument(const base::wire::RecordList<DocumentLine>& lines,
                                      const base::wire::RecordList<Allocation>& allocations) {
  const AllocationTotals totals(allocations);
  base::Decimal open;
  if (lines)
    for (const auto& line : *lines)
      if (line) open += line->Amount() - totals.ForLine(line->Id);
  const base::Decimal remaining = open - totals.DocumentLevel();
  // Only the final figure is floored, so an over-allocated line reduces the others. Lines of 100
  // and 50, with 120 allocated to the first and 10 to the document, give -20 + 50 - 10 = 20.
  return remaining > base::Decimal() ? remaining : base::Decimal();
}

base::Decimal Outstanding::Face(const base::wire::RecordList<DocumentLine>& lines) {
  base::Decimal face;
  if (lines)
    for (const auto& line : *lines)
      if (line) face += line->Amount();
  return face;
}

// Adds line and document allocations alike; Offset uses it for both Available and Spent.
base::Decimal Outstanding::Allocated(const base::wire::RecordList<Allocation>& allocations) {
  base::Decimal sum;
  if (allocations)
    for (const auto& allocation : *allocations)
      if (allocation) sum += allocation->Amount;
  return sum;
}

}  // namespace modules::accounting
