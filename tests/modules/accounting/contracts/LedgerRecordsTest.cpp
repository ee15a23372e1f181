/*
 * Checks what accounts, journal entries and chart nodes work out from their stored members:
 * whether an account may be deleted, how large and how far out of balance an entry is, whether it
 * is manual, and which child list a node holds. Entries come from EntryOf, which turns amount
 * texts into postings. Equality is checked at two levels, since amounts compare by value while
 * posting lists compare by identity.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/DateOnly.h"
#include "base/Decimal.h"
#include "modules/accounting/contracts/ledger/Account.h"
#include "modules/accounting/contracts/ledger/AccountTreeNode.h"
#include "modules/accounting/contracts/ledger/JournalEntry.h"

namespace modules::accounting {
namespace {

// Every posting gets the same account, so entries built here differ only in their amounts and
// source. Passing {} gives an entry with no postings, and the source members stay null unless
// given.
JournalEntry EntryOf(std::vector<const char*> amounts, base::wire::NullableText sourceModule = std::nullopt,
                     base::wire::NullableText sourceKey = std::nullopt) {
  std::vector<std::optional<Posting>> postings;
  for (const char* amount : amounts)
    postings.push_back(
        Posting{.AccountCode = "1000", .AccountName = "Bank", .Amount = base::Decimal::Parse(amount)});
  return JournalEntry{.Id = "JE-1",
                      .Date = base::DateOnly(2025, 3, 1),
                      .Description = "Fuel",
                      .Postings = base::wire::MakeList(std::move(postings)),
                      .SourceModule = std::move(sourceModule),
                      .SourceKey = std::move(sourceKey)};
}

TEST(LedgerRecords, AnAccountWithEntriesIsArchivedRatherThanDeleted) {
  const struct {
    std::int32_t entries;
    base::wire::NullableText rule;
  } cases[] = {{0, std::nullopt},
               {1, "1 entries post to this account. Archive it instead."},
               {12, "12 entries post to this account. Archive it instead."}};
  // The rule text has no singular, so a count of one reads "1 entries". The accounts are already
  // archived, which does not change the answer: only the count does.
  for (const auto& [entries, rule] : cases) {
    const Account account{.Code = "4000", .Name = "Sales", .EntryCount = entries, .IsArchived = true};
    EXPECT_EQ(account.CanDelete(), entries == 0);
    EXPECT_EQ(account.DeleteRule(), rule);
  }
}

TEST(LedgerRecords, AnEntryIsSizedByItsPositivePostingsAndOutByTheirSum) {
  const struct {
    std::vector<const char*> postings;
    const char* amount;
    const char* outBy;
  } cases[] = {{{"100", "20", "-120"}, "120", "0"},
               {{"100", "-90"}, "100", "10"},
               {{"50", "-20", "-30"}, "50", "0"},
               {{"50", "-49.99"}, "50", "0.01"},
               {{}, "0", "0"}};
  // Amount adds the positive postings alone and OutBy adds all of them: 100, 20 and -120 give 120
  // and 0, while 100 and -90 give 100 and 10.
  for (const auto& [postings, amount, outBy] : cases) {
    const JournalEntry entry = EntryOf(postings);
    EXPECT_EQ(entry.Amount(), base::Decimal::Parse(amount)) << entry.ToString();
    EXPECT_EQ(entry.OutBy(), base::Decimal::Parse(outBy)) << entry.ToString();
    EXPECT_EQ(entry.IsBalanced(), base::Decimal::Parse(outBy).IsZero());
  }
}

TEST(LedgerRecords, AnEntryIsManualExactlyWhenNoModulePostedIt) {
  EXPECT_TRUE(EntryOf({}).IsManual());
  // A source key without a module leaves the entry manual; the module alone decides.
  EXPECT_TRUE(EntryOf({}, std::nullopt, "INV-7").IsManual());
  EXPECT_FALSE(EntryOf({}, "invoices").IsManual());
  EXPECT_FALSE(EntryOf({}, "invoices", "INV-7").IsManual());
}

TEST(LedgerRecords, EntriesCompareTheirPostingListsByIdentity) {
  const JournalEntry a = EntryOf({"10", "-10"});
  JournalEntry b = a;
  EXPECT_EQ(a, b);
  // The new list holds equal postings, yet the entry stops being equal because the list itself is
  // another one.
  b.Postings = base::wire::MakeList(*a.Postings);
  EXPECT_NE(a, b);
  const Posting ten{.AccountCode = "1000", .AccountName = "Bank", .Amount = base::Decimal(10)};
  Posting tenPointZero = ten;
  tenPointZero.Amount = base::Decimal::Parse("10.00");
  EXPECT_EQ(ten, tenPointZero);
  EXPECT_TRUE(a.ToString().ends_with("Amount = 10, OutBy = 0, IsBalanced = True, IsManual = True }"))
      << a.ToString();
}

TEST(LedgerRecords, ANodeWithoutChildrenGetsAGrowableListOfItsOwn) {
  const Account account{.Code = "1000", .Name = "Bank"};
  // Both nodes come from one account, so a default list shared between them would show the later
  // push in second as well.
  AccountTreeNode first(account), second(account);
  ASSERT_NE(first.Children(), nullptr);
  EXPECT_TRUE(first.Children()->empty());
  EXPECT_NE(first.Children(), second.Children());
  EXPECT_FALSE(first.IsContextOnly());
  first.Children()->push_back(std::make_shared<AccountTreeNode>(account));
  EXPECT_EQ(first.Children()->size(), 1u);
  EXPECT_TRUE(second.Children()->empty());
  // A list passed in is kept as the very same object, not copied.
  const auto given = std::make_shared<AccountTreeNodes>();
  EXPECT_EQ(AccountTreeNode(account, given).Children(), given);
}

}  // namespace
}  // namespace modules::accounting
