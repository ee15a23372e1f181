#pragma once

#include <cstdint>
#include <string>

#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/charges/ChargeDirection.h"
#include "modules/haulvane/contracts/charges/ChargeOwnerKind.h"
#include "modules/haulvane/contracts/charges/ChargeScope.h"
#include "modules/haulvane/contracts/charges/ChargeState.h"

namespace modules::haulvane {

// One stored charge line of a quote, booking or order. The amount is unsigned by convention: the
// direction decides whether it counts for or against the record.
struct Charge {
  QX_WIRE_RECORD(Charge);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(ChargeOwnerKind, OwnerKind) = ChargeOwnerKind::Quote;
  QX_MEMBER(base::wire::NullableText, OwnerRef);
  QX_MEMBER(std::int32_t, Line) = 0;
  QX_MEMBER(base::wire::NullableText, ChargeCodeId);
  QX_MEMBER(ChargeScope, Scope) = ChargeScope::Header;
  QX_MEMBER(ChargeDirection, Direction) = ChargeDirection::Income;
  QX_MEMBER(base::Decimal, Amount);
  QX_MEMBER(ChargeState, State) = ChargeState::Pending;
  // "Rated by R-1" once a rate priced it.
  QX_MEMBER(base::wire::NullableText, Provenance,
            WhenMissing(std::string("Unrated"))) = std::string("Unrated");
  QX_MEMBER(base::wire::NullableText, MovedFrom);  // none for a line that was not moved
  QX_MEMBER(base::wire::NullableText, Description, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::Decimal, Qty, WhenMissing(base::Decimal(1))) = base::Decimal(1);
  QX_MEMBER(base::wire::NullableText, Unit, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::Decimal, Rate);
  QX_MEMBER(base::wire::NullableText, InvoiceId);
  QX_MEMBER(base::wire::NullableText, PayeeId, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, ContainerLineId, WhenMissing(std::string())) = std::string();

  // Income lines count their amount, expense lines minus theirs; no lines net to 0. Null entries are
  // passed over; a null list is refused naming "charges".
  static base::Decimal Net(const base::wire::RecordList<Charge>& charges);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::Charge);
