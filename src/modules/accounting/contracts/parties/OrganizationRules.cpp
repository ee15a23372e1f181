/*
 * Builds changed copies of an organization: the role list is copied into a vector, edited there
 * and wrapped in a new list, so the argument's own list is not written to. A null role list is
 * handled as an empty one, and null entries are carried through.
 */
#include "modules/accounting/contracts/parties/OrganizationRules.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace modules::accounting {
namespace {

using RoleSlot = std::optional<PartyRole>;

std::vector<RoleSlot> RolesOf(const Organization& organization) {
  return organization.Roles ? *organization.Roles : std::vector<RoleSlot>();
}

}  // namespace

PartyRole OrganizationRules::NewRole(PartyRoleKind kind) {
  return PartyRole{.Kind = kind,
                   .IsEnabled = true,
                   .Status = PartyStatus::Active,
                   .Terms = "Net 30",
                   .Address = accounting::Address(),
                   .Balance = base::Decimal()};
}

Organization OrganizationRules::EnableRole(const Organization& organization, PartyRoleKind kind) {
  const std::vector<RoleSlot> roles = RolesOf(organization);
  // Tested before anything is dropped, so enabling a role twice keeps the terms, address and
  // balance of the enabled one.
  if (std::any_of(roles.begin(), roles.end(),
                  [&](const RoleSlot& role) { return role && role->Kind == kind && role->IsEnabled; }))
    return organization;
  std::vector<RoleSlot> kept;
  // Drops all entries of this kind, duplicates included, so exactly one is left once the new role
  // is added.
  for (const RoleSlot& role : roles)
    if (!role || role->Kind != kind) kept.push_back(role);
  PartyRole added = NewRole(kind);
  // Replaces the Active that NewRole sets, so a role added to an inactive organization starts
  // inactive.
  added.Status = organization.Status;
  kept.emplace_back(std::move(added));
  // By kind, the order of equal kinds kept; a null entry has no kind and goes last.
  std::stable_sort(kept.begin(), kept.end(), [](const RoleSlot& a, const RoleSlot& b) {
    // Keeps the next line from reading an empty entry; two empty entries compare false both ways,
    // as the sort requires.
    if (!a || !b) return a && !b;
    return a->Kind < b->Kind;
  });
  Organization changed = organization;
  changed.Roles = base::wire::MakeList(std::move(kept));
  return changed;
}

Organization OrganizationRules::ApplyStatus(const Organization& organization, PartyStatus status) {
  Organization changed = organization;
  changed.Status = status;
  if (status == PartyStatus::Active) return changed;
  std::vector<RoleSlot> roles = RolesOf(organization);
  for (RoleSlot& role : roles)
    if (role) role->Status = PartyStatus::Inactive;
  changed.Roles = base::wire::MakeList(std::move(roles));
  return changed;
}

Organization OrganizationRules::CopyAddressToRole(const Organization& organization, PartyRoleKind kind) {
  std::vector<RoleSlot> roles = RolesOf(organization);
  // Disabled roles take the address too.
  for (RoleSlot& role : roles)
    if (role && role->Kind == kind) role->Address = organization.Address;
  Organization changed = organization;
  changed.Roles = base::wire::MakeList(std::move(roles));
  return changed;
}

}  // namespace modules::accounting
