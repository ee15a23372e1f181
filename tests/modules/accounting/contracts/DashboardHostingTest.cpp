/*
 * Checks the values a host uses to show the accounting dashboard and move around the module:
 * periods, attention items, snapshots, targets, permission wording and rail routes. Text is
 * matched in different ways here: module names in a target ignore case, while period labels,
 * action keys and record ids are compared exactly. List handles compare by identity, so the filter
 * and snapshot tests can tell a shared list from an equal copy. Lookups that find nothing answer
 * with an empty optional, the unchanged text or a refusal.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/DateOnly.h"
#include "base/Decimal.h"
#include "modules/accounting/contracts/AccountingRelayJson.h"
#include "modules/accounting/contracts/dashboard/AccountingModuleTarget.h"
#include "modules/accounting/contracts/dashboard/AccountingPeriod.h"
#include "modules/accounting/contracts/dashboard/BookProfile.h"
#include "modules/accounting/contracts/dashboard/DashboardRules.h"
#include "modules/accounting/contracts/dashboard/DashboardSnapshot.h"
#include "modules/accounting/contracts/hosting/AccountingActions.h"
#include "modules/accounting/contracts/hosting/AccountingDestination.h"
#include "modules/accounting/contracts/hosting/AccountingNavigation.h"
#include "modules/accounting/contracts/hosting/AccountingPermissions.h"
#include "modules/accounting/contracts/hosting/IAccountingHostServices.h"
#include "modules/accounting/contracts/hosting/IAccountingNavigator.h"
#include "modules/accounting/contracts/hosting/IAccountingPermissions.h"

namespace modules::accounting {
namespace {

// The key doubles as the title. The optional return lets items stand beside std::nullopt in one
// list.
std::optional<AttentionItem> ItemOf(const char* key, AttentionKind kind) {
  return AttentionItem{.Key = key, .Title = key, .Kind = kind};
}

// Dereferences the list, each item and each key without a check, so it fits filtered results
// without null items, not the raw list below, which holds one.
std::vector<std::string> KeysOf(const base::wire::RecordList<AttentionItem>& items) {
  std::vector<std::string> keys;
  for (const auto& item : *items) keys.push_back(*item->Key);
  return keys;
}

TEST(DashboardHosting, APeriodIsTheMonthByItsInvariantLabel) {
  // The first and last day of March give equal periods, so the day plays no part in the value.
  EXPECT_EQ(AccountingPeriod::For(base::DateOnly(2025, 3, 1)),
            AccountingPeriod::For(base::DateOnly(2025, 3, 31)));
  EXPECT_EQ(AccountingPeriod::For(base::DateOnly(2025, 3, 1)).Label, "Mar 2025");
  // Labels are compared with case, so two spellings of the same month are different periods.
  EXPECT_NE(AccountingPeriod{.Label = "Mar 2025"}, AccountingPeriod{.Label = "MAR 2025"});
}

TEST(DashboardHosting, FilteringAttentionKeepsOneKindOrGivesTheVeryList) {
  // Holds a null slot, an item whose own kind is All and a kind number without a member. Filtering
  // by one kind must leave all three out.
  const auto items = base::wire::MakeList<std::optional<AttentionItem>>(
      {ItemOf("i1", AttentionKind::Invoices), ItemOf("a", AttentionKind::All), std::nullopt,
       ItemOf("j", AttentionKind::Journal), ItemOf("i2", AttentionKind::Invoices),
       ItemOf("x", static_cast<AttentionKind>(9))});
  // All hands back the same handle instead of a copy, so the null and the unknown kind stay in.
  EXPECT_EQ(DashboardRules::Filter(items, AttentionKind::All), items);
  const auto empty = base::wire::MakeList<std::optional<AttentionItem>>({});
  EXPECT_EQ(DashboardRules::Filter(empty, AttentionKind::All), empty);
  // Matching items keep their order from the source list.
  EXPECT_EQ(KeysOf(DashboardRules::Filter(items, AttentionKind::Invoices)),
            (std::vector<std::string>{"i1", "i2"}));
  EXPECT_TRUE(DashboardRules::Filter(items, AttentionKind::Bills)->empty());
  const auto journal = DashboardRules::Filter(empty, AttentionKind::Journal);
  EXPECT_TRUE(journal->empty());
  // Filtering by a single kind makes a new list even when the source is already empty.
  EXPECT_NE(journal, empty);
  // A null list stays null under All but becomes an empty list under a single kind, so a caller
  // that passes All must still expect null.
  EXPECT_EQ(DashboardRules::Filter(nullptr, AttentionKind::All), nullptr);
  EXPECT_TRUE(DashboardRules::Filter(nullptr, AttentionKind::Bills)->empty());
}

TEST(DashboardHosting, SnapshotsCompareTheirListsByIdentity) {
  const DashboardSnapshot a{.Book = BookProfile{.Name = "Acme books"},
                            .Attention = base::wire::MakeList<std::optional<AttentionItem>>(
                                {ItemOf("i", AttentionKind::Invoices)})};
  // Copying a snapshot shares its list handle, which is why the two are equal until b gets its own
  // list with the same items.
  DashboardSnapshot b = a;
  EXPECT_EQ(a, b);
  b.Attention = base::wire::MakeList(*a.Attention);
  EXPECT_NE(a, b);
  // HasChart is the last member printed, and its bool is written with a capital letter.
  EXPECT_TRUE(a.Book->ToString().ends_with("HasChart = False }"));
  const base::wire::Context& json = AccountingRelayJson::Default();
  EXPECT_TRUE(json.Deserialize<DashboardSnapshot>(R"({"unbalanced":[]})").Unbalanced->empty());
  // A missing list reads as null, unlike the empty array above.
  EXPECT_EQ(json.Deserialize<DashboardSnapshot>("{}").Unbalanced, nullptr);
  EXPECT_EQ(json.Serialize(AccountingModuleTarget{.Module = "Journal"}),
            R"({"module":"Journal","recordKey":null})");
}

TEST(DashboardHosting, ATargetNamesItsDestinationInAnyCaseOrByNumber) {
  // Text is read as a member name in any case or as a member's number: "5" gives Journal and "15"
  // gives Offsets. The number 99 has no member, and "5x" is neither a whole number nor a name, so
  // both give no id, as do empty and null text.
  const struct {
    base::wire::NullableText module;
    std::optional<AccountingModuleId> id;
  } cases[] = {{"journal", AccountingModuleId::Journal},
               {"5", AccountingModuleId::Journal},
               {"CHARTOFACCOUNTS", AccountingModuleId::ChartOfAccounts},
               {"15", AccountingModuleId::Offsets},
               {"99", std::nullopt},
               {"Ledger", std::nullopt},
               {"", std::nullopt},
               {"-1", std::nullopt},
               {"5x", std::nullopt},
               {std::nullopt, std::nullopt}};
  for (const auto& [module, id] : cases)
    EXPECT_EQ(AccountingModuleTarget{.Module = module}.ModuleId(), id) << base::wire::TextOf(module);
}

TEST(DashboardHosting, ActionsNameTheirVerbAndTheRefusalSaysWhoGrantsThem) {
  EXPECT_EQ(AccountingActions::Verb("bills.approve"), "approve bills");
  // The part after the dot comes first and the noun is spelled out as words, so the phrase can
  // follow "can't" in a refusal.
  EXPECT_EQ(AccountingActions::Verb("payRuns.commit"), "commit pay runs");
  EXPECT_EQ(AccountingActions::Verb("reconcile.finish"), "finish reconciliations");
  // Keys are matched with case, and an unknown key comes back unchanged.
  EXPECT_EQ(AccountingActions::Verb("Bills.Approve"), "Bills.Approve");
  EXPECT_EQ(AccountingPermissions::Refusal("journal.post"),
            "Your role can't post to the journal — an Admin grants it in Settings › Permissions.");
}

TEST(DashboardHosting, DestinationsPrintTheirModuleAndCompareIdsExactly) {
  // Without a record id the module name stands alone; with one, the id follows in brackets.
  EXPECT_EQ(AccountingDestination{.Module = AccountingModuleId::Dashboard}.ToString(), "Dashboard");
  EXPECT_EQ((AccountingDestination{AccountingModuleId::Organizations, "ORG-12"}).ToString(),
            "Organizations(ORG-12)");
  EXPECT_NE((AccountingDestination{AccountingModuleId::Organizations, "org-12"}),
            (AccountingDestination{AccountingModuleId::Organizations, "ORG-12"}));
  // Label gives the wording for people, with spaces, while ToString above uses the member name.
  EXPECT_EQ(Label(AccountingModuleId::ChartOfAccounts), "Chart of accounts");
  EXPECT_EQ(Label(AccountingModuleId::SampleLedgers), "Sample ledgers");
  EXPECT_EQ(Label(AccountingModuleId::Bills), "Bills");
}

TEST(DashboardHosting, TheNavigatorFindsARailRowByNameOrLabelOrRefuses) {
  // The rail holds display text, so ChartOfAccounts is found through its label "Chart of
  // accounts". RailIndex counts from zero, which makes that row 1.
  const std::vector<std::string> rail = {"Dashboard", "Chart of accounts", "New invoice"};
  const AccountingRoute chart = AccountingNavigation::Resolve(AccountingModuleId::ChartOfAccounts, rail);
  EXPECT_EQ(chart.RailIndex, 1u);
  EXPECT_EQ(chart.Outcome, (NavigationOutcome{.Navigated = true}));
  EXPECT_EQ(AccountingNavigation::Resolve(AccountingModuleId::Dashboard, rail).RailIndex, 0u);
  // With no matching row there is no index, and the refusal quotes the member name, not the label,
  // followed by the rail rows in their order.
  const AccountingRoute samples = AccountingNavigation::Resolve(AccountingModuleId::SampleLedgers, rail);
  EXPECT_EQ(samples.RailIndex, std::nullopt);
  EXPECT_EQ(samples.Outcome,
            (NavigationOutcome{
                .Navigated = false,
                .Refusal = "Accounting has no destination 'SampleLedgers'; its rail offers Dashboard, "
                           "Chart of accounts, New invoice."}));
}

}  // namespace
}  // namespace modules::accounting
