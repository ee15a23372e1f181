#pragma once

#include <string>

#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/charges/ChargeDirection.h"
#include "modules/haulvane/contracts/charges/ChargeScope.h"

namespace modules::haulvane {

// A charge line as an editor saves it with its quote, booking or order: no amount and no state, which
// the install works out. Quantity, rate, description and unit have no default on the wire: a line
// without a quantity is a line of quantity 0, which the rules refuse.
struct ChargeLineInput {
  QX_WIRE_RECORD(ChargeLineInput);
  QX_MEMBER(base::wire::NullableText, Id);  // none for a new line
  QX_MEMBER(base::wire::NullableText, ChargeCodeId);
  QX_MEMBER(base::wire::NullableText, Description);
  QX_MEMBER(base::Decimal, Qty);
  QX_MEMBER(base::wire::NullableText, Unit);  // one of ChargeRules::Units, or blank
  QX_MEMBER(base::Decimal, Rate);
  QX_MEMBER(ChargeDirection, Direction) = ChargeDirection::Income;
  QX_MEMBER(base::wire::NullableText, PayeeId, WhenMissing(std::string())) = std::string();
  QX_MEMBER(ChargeScope, Scope) = ChargeScope::Header;
  QX_MEMBER(base::wire::NullableText, ContainerLineId, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, Provenance);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::ChargeLineInput);
