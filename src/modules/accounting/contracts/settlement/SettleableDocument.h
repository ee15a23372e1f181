#pragma once

#include <optional>

#include "base/Decimal.h"
#include "base/wire/OpaquePair.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/settlement/Allocation.h"
#include "modules/accounting/contracts/settlement/DocumentLine.h"

namespace modules::accounting {

// A line with what is still open on it. Its parts never travel: each pair is written as {}, so the
// wire tells only how many lines are open.
using OpenLine = base::wire::OpaquePair<std::optional<DocumentLine>, base::Decimal>;
using OpenLineList = base::wire::List<OpenLine>;

// An invoice or bill seen from settlement: its lines and the allocations made against it.
struct SettleableDocument {
  QX_WIRE_RECORD(SettleableDocument);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(base::wire::NullableText, OrganizationId);
  QX_MEMBER(base::wire::RecordList<DocumentLine>, Lines);
  QX_MEMBER(base::wire::RecordList<Allocation>, Allocations);
  QX_COMPUTED(Face);
  QX_COMPUTED(Remaining);
  QX_COMPUTED(IsOpen);
  QX_COMPUTED(OpenLines);

  base::Decimal Face() const;
  // What the lines leave open less the document-level allocations, never below zero.
  base::Decimal Remaining() const;
  bool IsOpen() const { return Remaining() > base::Decimal(); }
  // Each line whose open amount is above zero, with that amount, in line order; document-level
  // allocations lower Remaining but no line. A new list on every call.
  OpenLineList OpenLines() const;
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::SettleableDocument);
