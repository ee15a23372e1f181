#pragma once

#include <string_view>
#include <unordered_map>

#include "base/Decimal.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/settlement/Allocation.h"
#include "modules/accounting/contracts/settlement/DocumentLine.h"

namespace modules::accounting {

// The allocations against one document summed once, per line id and at document level, so that the
// open amount of every line costs one look-up rather than a pass over the allocations.
class AllocationTotals {
 public:
  explicit AllocationTotals(base::wire::RecordList<Allocation> allocations);

  // What the allocations naming this line id take from it; a line without an id is matched by the
  // allocations without one, as ids compare equal when both are missing.
  base::Decimal ForLine(const base::wire::NullableText& lineId) const;
  // What the allocations without a line take from the document as a whole.
  const base::Decimal& DocumentLevel() const { return documentLevel_; }

 private:
  base::wire::RecordList<Allocation> allocations_;  // owns the ids the map's keys look at
  std::unordered_map<std::string_view, base::Decimal> byLine_;
  base::Decimal documentLevel_;
};

// What is still open on a line or a document. Ids compare exactly; sums of nothing are zero; a null
// list or element counts for nothing.
class Outstanding {
 public:
  // The line's amount less what is allocated to its id; below zero when the line is over-allocated.
  static base::Decimal OfLine(const DocumentLine& line,
                              const base::wire::RecordList<Allocation>& allocations);
  // The lines' open amounts less the document-level allocations, never below zero. An allocation
  // naming none of the lines counts for nothing.
  static base::Decimal OfDocument(const base::wire::RecordList<DocumentLine>& lines,
                                  const base::wire::RecordList<Allocation>& allocations);
  // The sum of the lines' amounts.
  static base::Decimal Face(const base::wire::RecordList<DocumentLine>& lines);
  // The sum of the allocations' amounts.
  static base::Decimal Allocated(const base::wire::RecordList<Allocation>& allocations);
};

}  // namespace modules::accounting
