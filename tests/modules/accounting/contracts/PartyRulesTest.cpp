/*
 * Checks the rules that change an organization's roles and the values an organization derives from
 * them. Each operation on OrganizationRules takes an organization and returns another, and several
 * tests look at the argument afterwards to see that it has not changed. Role lists compare by
 * identity, which lets a test tell a list that was passed through from one that was rebuilt.
 * Balances feed both the outstanding total and the text that blocks archiving.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/Decimal.h"
#include "modules/accounting/contracts/parties/Organization.h"
#include "modules/accounting/contracts/parties/OrganizationRules.h"

namespace modules::accounting {
namespace {

const Address& EmptyAddress() {
  static const Address empty{};
  return empty;
}

// The terms of "Net 60" and the filled address differ from what a freshly enabled role gets, "Net
// 30" and a blank address. A role that kept its old values would therefore show up.
PartyRole RoleOf(PartyRoleKind kind, std::string_view balance, bool enabled = true) {
  return PartyRole{.Kind = kind,
                   .IsEnabled = enabled,
                   .Status = PartyStatus::Active,
                   .Terms = "Net 60",
                   .Address = Address{.Line1 = "1 Quay Road", .City = "Leith"},
                   .Balance = base::Decimal::Parse(balance)};
}

// The organization's address differs from the one RoleOf gives each role, so copying it to a role
// is a visible change.
Organization OrganizationWith(std::vector<std::optional<PartyRole>> roles) {
  Organization organization{.Id = "ORG-1", .Name = "Acme", .Status = PartyStatus::Active};
  organization.Address = Address{.Line1 = "2 Dock Street", .City = "Glasgow"};
  organization.Roles = base::wire::MakeList(std::move(roles));
  return organization;
}

TEST(PartyRules, AShortConstructedOrganizationIsBlank) {
  const Organization blank{.Id = "", .Name = "", .Status = PartyStatus::Active};
  EXPECT_EQ(blank.Address, EmptyAddress());
  // Reaches the address texts through pointers, and each must hold an empty text, not null.
  for (const auto* text : {&blank.Address.Line1, &blank.Address.Notes, &blank.Address.Latitude})
    EXPECT_EQ(*text, std::string());
  EXPECT_TRUE(blank.Roles->empty());
  EXPECT_EQ(blank.TradingName + blank.TaxId + blank.Phone + blank.Email, "");
  EXPECT_EQ(blank.TotalOutstanding(), base::Decimal());
  EXPECT_EQ(blank.ArchiveRule(), std::nullopt);
  EXPECT_EQ(blank, (Organization{.Id = "", .Name = "", .Status = PartyStatus::Active}));
}

TEST(PartyRules, EnablingARoleAddsAFreshOneInKindOrder) {
  // One existing customer role must come through unchanged in first place, with the new vendor
  // role after it.
  const Organization customer = OrganizationWith({RoleOf(PartyRoleKind::Customer, "10")});
  const Organization both = OrganizationRules::EnableRole(customer, PartyRoleKind::Vendor);
  ASSERT_EQ(both.Roles->size(), 2u);
  EXPECT_EQ((*both.Roles)[0], (*customer.Roles)[0]);
  const PartyRole vendor = *(*both.Roles)[1];
  EXPECT_EQ(vendor, (PartyRole{.Kind = PartyRoleKind::Vendor,
                               .IsEnabled = true,
                               .Status = PartyStatus::Active,
                               .Terms = "Net 30",
                               .Address = EmptyAddress(),
                               .Balance = base::Decimal()}));
  EXPECT_EQ(customer.Roles->size(), 1u);  // the argument is left alone
  // Already enabled: the very same organization, role list and all.
  const Organization again = OrganizationRules::EnableRole(both, PartyRoleKind::Customer);
  EXPECT_EQ(again, both);
  // The same list object comes back, so enabling an enabled role rebuilds nothing.
  EXPECT_EQ(again.Roles, both.Roles);
  // A vendor enabled first still sorts after the customer added later; the status is the organization's.
  Organization inactive = OrganizationWith({RoleOf(PartyRoleKind::Vendor, "0")});
  inactive.Status = PartyStatus::Inactive;
  const Organization sorted = OrganizationRules::EnableRole(inactive, PartyRoleKind::Customer);
  EXPECT_EQ((*sorted.Roles)[0]->Kind, PartyRoleKind::Customer);
  EXPECT_EQ((*sorted.Roles)[0]->Status, PartyStatus::Inactive);
  EXPECT_EQ((*sorted.Roles)[1]->Kind, PartyRoleKind::Vendor);
}

TEST(PartyRules, EnablingADisabledRoleDropsItsTermsAddressAndBalance) {
  // The disabled customer role is replaced, not switched back on: the list still has one role, and
  // the old balance of 250 is gone.
  const Organization disabled = OrganizationWith({RoleOf(PartyRoleKind::Customer, "250", false)});
  const Organization enabled = OrganizationRules::EnableRole(disabled, PartyRoleKind::Customer);
  ASSERT_EQ(enabled.Roles->size(), 1u);
  const PartyRole& role = *(*enabled.Roles)[0];
  EXPECT_TRUE(role.IsEnabled);
  EXPECT_EQ(role.Terms, "Net 30");
  EXPECT_EQ(role.Balance, base::Decimal());
  EXPECT_EQ(role.Address, EmptyAddress());
}

TEST(PartyRules, AStatusReachesTheRolesOnlyWhenItIsNotActive) {
  const Organization active =
      OrganizationWith({RoleOf(PartyRoleKind::Customer, "0"), RoleOf(PartyRoleKind::Vendor, "0")});
  // Any roles that were Active follow the organization to Inactive, but in the returned copy only.
  const Organization inactive = OrganizationRules::ApplyStatus(active, PartyStatus::Inactive);
  EXPECT_EQ(inactive.Status, PartyStatus::Inactive);
  for (const auto& role : *inactive.Roles) EXPECT_EQ(role->Status, PartyStatus::Inactive);
  // Going back to Active changes the organization alone. The role list is the same object as
  // before, so both roles stay Inactive until something else enables them.
  const Organization again = OrganizationRules::ApplyStatus(inactive, PartyStatus::Active);
  EXPECT_EQ(again.Status, PartyStatus::Active);
  EXPECT_EQ(again.Roles, inactive.Roles);
  for (const auto& role : *active.Roles) EXPECT_EQ(role->Status, PartyStatus::Active);
}

TEST(PartyRules, CopyingTheAddressReachesTheRolesOfThatKindOnly) {
  const Organization organization =
      OrganizationWith({RoleOf(PartyRoleKind::Customer, "0"), RoleOf(PartyRoleKind::Vendor, "0")});
  const Organization copied = OrganizationRules::CopyAddressToRole(organization, PartyRoleKind::Customer);
  EXPECT_EQ((*copied.Roles)[0]->Address, organization.Address);
  EXPECT_EQ((*copied.Roles)[1]->Address, (*organization.Roles)[1]->Address);
  // The source organization's role keeps its own address, so the copy did not write through the
  // shared list.
  EXPECT_NE((*organization.Roles)[0]->Address, organization.Address);
}

TEST(PartyRules, BalancesGiveTheTotalAndTheArchiveRule) {
  const Organization owing =
      OrganizationWith({RoleOf(PartyRoleKind::Customer, "1200"), RoleOf(PartyRoleKind::Vendor, "-50")});
  // Sizes are added, not signed amounts: 1200 and -50 give 1250, where a signed sum would give
  // 1150.
  EXPECT_EQ(owing.TotalOutstanding(), base::Decimal(1250));
  EXPECT_EQ(owing.ArchiveRule(), "Settle the balance first: Customer 1,200.00, Vendor -50.00");
  // Zero at any scale counts as settled, and a null role in the list is passed over.
  const Organization settled = OrganizationWith({RoleOf(PartyRoleKind::Customer, "0.00", false),
                                                 RoleOf(PartyRoleKind::Vendor, "0", false), std::nullopt});
  EXPECT_EQ(settled.ArchiveRule(), std::nullopt);
  EXPECT_EQ(owing.BalanceFor(PartyRoleKind::Vendor), base::Decimal(-50));
  // A kind with no role has a zero balance; the lookup does not fail.
  EXPECT_EQ(OrganizationWith({RoleOf(PartyRoleKind::Customer, "5")}).BalanceFor(PartyRoleKind::Vendor),
            base::Decimal());
  // A kind the install adds later is named by its number.
  EXPECT_EQ(OrganizationWith({RoleOf(static_cast<PartyRoleKind>(7), "1")}).ArchiveRule(),
            "Settle the balance first: 7 1.00");
}

TEST(PartyRules, OrganizationsCompareTextsByValueAndRoleListsByIdentity) {
  const Organization a = OrganizationWith({RoleOf(PartyRoleKind::Customer, "1")});
  Organization b = a;
  EXPECT_EQ(a, b);
  b.TradingName = "Acme Trading";
  EXPECT_NE(a, b);
  Organization c = a;
  // The copied list has equal roles, but the organizations differ because the list is a new
  // object.
  c.Roles = base::wire::MakeList(*a.Roles);
  EXPECT_NE(a, c);
  // The total prints at its own scale as 1, while the rule formats the same balance with two
  // decimals as 1.00.
  EXPECT_TRUE(
      a.ToString().ends_with("TotalOutstanding = 1, ArchiveRule = Settle the balance first: Customer 1.00 }"))
      << a.ToString();
}

}  // namespace
}  // namespace modules::accounting
