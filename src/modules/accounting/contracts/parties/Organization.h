#pragma once

#include <string>

#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/parties/Address.h"
#include "modules/accounting/contracts/parties/PartyRole.h"
#include "modules/accounting/contracts/parties/PartyRoleKind.h"
#include "modules/accounting/contracts/parties/PartyStatus.h"

namespace modules::accounting {

// A party of the books, in up to two roles. Built from Id, Name and Status alone it has the empty
// address, no roles and empty texts, and an address, role list or text that arrives null or not at all
// reads the same way.
struct Organization {
  QX_WIRE_RECORD(Organization);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(base::wire::NullableText, Name);
  QX_MEMBER(PartyStatus, Status) = PartyStatus::Active;
  QX_MEMBER(accounting::Address, Address, SetWhileBuilt().NullKeepsDefault());
  QX_MEMBER(base::wire::RecordList<PartyRole>, Roles,
            SetWhileBuilt().NullKeepsDefault()) = base::wire::EmptyList<std::optional<PartyRole>>();
  QX_MEMBER(std::string, TradingName, SetWhileBuilt().NullKeepsDefault());
  QX_MEMBER(std::string, TaxId, SetWhileBuilt().NullKeepsDefault());
  QX_MEMBER(std::string, Phone, SetWhileBuilt().NullKeepsDefault());
  QX_MEMBER(std::string, Email, SetWhileBuilt().NullKeepsDefault());
  QX_COMPUTED(TotalOutstanding);
  QX_COMPUTED(ArchiveRule);

  // The sum of the roles' balances taken as positive, enabled or not.
  base::Decimal TotalOutstanding() const;
  // Why the organization cannot be archived: "Settle the balance first: Customer 1,200.00, Vendor
  // -50.00" naming each role with a balance, in role order; none when every balance is zero.
  base::wire::NullableText ArchiveRule() const;
  // The balance of the first role of that kind, enabled or not; zero without one.
  base::Decimal BalanceFor(PartyRoleKind kind) const;
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::Organization);
