/*
 * Builds the contact, organization, role and link records that the accounting screen tests load
 * into their fakes, from a few plain arguments; fields that are not set here keep the record's
 * defaults.
 */
#include "modules/accounting/screens/AccountingScreenFakes.h"

#include "base/Decimal.h"

namespace accounting_screens_test {

Contact Person(std::string id, std::string name, std::int32_t actsFor, bool archived) {
  Contact contact;
  contact.Id = std::move(id);
  contact.Email = name.substr(0, name.find(' ')) + "@example.test";
  contact.Phone = "+1 555 0100";
  contact.Name = std::move(name);
  contact.ActsForCount = actsFor;
  contact.IsArchived = archived;
  return contact;
}

Organization Org(std::string id, std::string name, std::vector<PartyRole> roles, PartyStatus status) {
  Organization organization;
  organization.Id = std::move(id);
  organization.Name = std::move(name);
  organization.Status = status;
  organization.Roles = ListOf(std::move(roles));
  return organization;
}

PartyRole Role(PartyRoleKind kind, bool enabled, std::optional<std::string> terms, const char* balance) {
  PartyRole role;
  role.Kind = kind;
  role.IsEnabled = enabled;
  role.Terms = std::move(terms);
  role.Balance = base::Decimal::Parse(balance);
  return role;
}

ContactLink Link(std::string organizationId, std::string name, std::string role, bool primary) {
  ContactLink link;
  link.OrganizationId = std::move(organizationId);
  link.OrganizationName = std::move(name);
  link.Role = std::move(role);
  link.IsPrimary = primary;
  return link;
}

}  // namespace accounting_screens_test
