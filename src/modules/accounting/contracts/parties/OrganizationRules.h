#pragma once

#include "modules/accounting/contracts/parties/Organization.h"
#include "modules/accounting/contracts/parties/PartyRole.h"
#include "modules/accounting/contracts/parties/PartyRoleKind.h"
#include "modules/accounting/contracts/parties/PartyStatus.h"

namespace modules::accounting {

// The organization editor's changes, copy-on-write: each returns a new organization (or the one given)
// and leaves its argument alone.
class OrganizationRules {
 public:
  // Enabled, active, "Net 30", the empty address, nothing owed.
  static PartyRole NewRole(PartyRoleKind kind);
  // The organization itself when it already plays the role; otherwise a fresh role of that kind, with
  // the organization's status, replaces any disabled one (its terms, address and balance are dropped),
  // and the roles are ordered Customer before Vendor.
  static Organization EnableRole(const Organization& organization, PartyRoleKind kind);
  // Active changes the organization alone; any other status also makes every role inactive, so
  // roles stay inactive when the organization is made active again.
  static Organization ApplyStatus(const Organization& organization, PartyStatus status);
  // Every role of that kind takes the organization's address.
  static Organization CopyAddressToRole(const Organization& organization, PartyRoleKind kind);
};

}  // namespace modules::accounting
