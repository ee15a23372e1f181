#pragma once

#include <optional>

#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/parties/Address.h"
#include "modules/accounting/contracts/parties/PartyRoleKind.h"
#include "modules/accounting/contracts/parties/PartyStatus.h"

namespace modules::accounting {

// One role of an organization, with its own status, terms, address and open balance.
struct PartyRole {
  QX_WIRE_RECORD(PartyRole);
  QX_MEMBER(PartyRoleKind, Kind) = PartyRoleKind::Customer;
  QX_MEMBER(bool, IsEnabled) = false;  // the organization plays this role
  QX_MEMBER(PartyStatus, Status) = PartyStatus::Active;
  QX_MEMBER(base::wire::NullableText, Terms);  // payment terms such as "Net 30"
  QX_MEMBER(std::optional<accounting::Address>, Address);
  QX_MEMBER(base::Decimal, Balance);  // signed
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::PartyRole);
