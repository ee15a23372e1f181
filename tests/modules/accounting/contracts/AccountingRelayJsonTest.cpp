/*
 * Holds the accounting JSON to the form the install uses: which types the context declares, which
 * members it writes and in what order, and what it accepts or refuses on reading. Everything goes
 * through the one context that AccountingRelayJson::Default returns, which looks up types,
 * serializes, deserializes and parses. The tables and counts are written by hand and depend on
 * each other, so a new type or member has to be entered in each of them. Single cases then cover
 * the value forms: decimals, dates, enumerations, texts and lists.
 */
#include "modules/accounting/contracts/AccountingRelayJson.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/DateOnly.h"
#include "base/DateTimeOffset.h"
#include "base/Decimal.h"
#include "base/Exceptions.h"
#include "base/JsonException.h"
#include "base/JsonValue.h"
#include "modules/accounting/contracts/books/BankLine.h"
#include "modules/accounting/contracts/books/BankLineMatch.h"
#include "modules/accounting/contracts/books/BookSettings.h"
#include "modules/accounting/contracts/books/MatchProposal.h"
#include "modules/accounting/contracts/books/PermissionRow.h"
#include "modules/accounting/contracts/books/Reconciliation.h"
#include "modules/accounting/contracts/books/Report.h"
#include "modules/accounting/contracts/books/SampleLedger.h"
#include "modules/accounting/contracts/dashboard/AccountingModuleTarget.h"
#include "modules/accounting/contracts/dashboard/DashboardSnapshot.h"
#include "modules/accounting/contracts/documents/BillCreateOutcome.h"
#include "modules/accounting/contracts/documents/BillDetail.h"
#include "modules/accounting/contracts/documents/ContactOutcome.h"
#include "modules/accounting/contracts/documents/InvoiceBulkSendResult.h"
#include "modules/accounting/contracts/documents/InvoiceCreateOutcome.h"
#include "modules/accounting/contracts/documents/InvoiceFilter.h"
#include "modules/accounting/contracts/documents/InvoiceSendResult.h"
#include "modules/accounting/contracts/documents/InvoiceTotals.h"
#include "modules/accounting/contracts/documents/InvoiceVoidResult.h"
#include "modules/accounting/contracts/documents/PayRunOutcome.h"
#include "modules/accounting/contracts/ledger/AccountFilter.h"
#include "modules/accounting/contracts/ledger/AccountKind.h"
#include "modules/accounting/contracts/ledger/AccountTreeNode.h"
#include "modules/accounting/contracts/ledger/JournalEntry.h"
#include "modules/accounting/contracts/parties/Address.h"
#include "modules/accounting/contracts/parties/ContactDetail.h"
#include "modules/accounting/contracts/parties/Organization.h"
#include "modules/accounting/contracts/parties/OrganizationSite.h"
#include "modules/accounting/contracts/parties/PartyRoleKind.h"
#include "modules/accounting/contracts/parties/PartyShown.h"
#include "modules/accounting/contracts/parties/PartyStatus.h"
#include "modules/accounting/contracts/parties/SiteOutcome.h"
#include "modules/accounting/contracts/pricing/ChargeCodeOutcome.h"
#include "modules/accounting/contracts/pricing/RateOutcome.h"
#include "modules/accounting/contracts/settlement/Allocation.h"
#include "modules/accounting/contracts/settlement/DocumentLine.h"
#include "modules/accounting/contracts/settlement/OffsettablePair.h"
#include "modules/accounting/contracts/settlement/SettleableDocument.h"
#include "modules/accounting/contracts/settlement/SettlementOutcome.h"
#include "support/WireRoundTrip.h"
#include "support/WireSamples.h"

namespace modules::accounting {
namespace {

using test_support::WireContextRow;
using test_support::WireRoundTrip;
using test_support::WireSamples;
using test_support::WrittenSample;

// Runs the shared round trip tests over this context. Default is passed as a function and not
// called here, so registering the suite does not fetch the context. The 119 is the number of
// distinct types that the catalogue test below arrives at, and the two have to change together.
INSTANTIATE_TEST_SUITE_P(Accounting, WireRoundTrip,
                         ::testing::Values(WireContextRow{"accounting", &AccountingRelayJson::Default, 119}),
                         WireRoundTrip::Named);

// Returned by reference, so the tests work on the context itself and can compare the entries it
// hands out by address.
const base::wire::Context& WireJson() {
  return AccountingRelayJson::Default();
}

// These lists behave like pointers: a null list and an empty one are different values, written as
// null and as []. The tests below depend on that difference.
template <class R>
using Records = base::wire::RecordList<R>;
using Node = std::shared_ptr<AccountTreeNode>;
using Texts = base::wire::List<base::wire::NullableText>;

// One kind of the install's catalogue: how many of its types the context finds.
struct CatalogueKind {
  // Labels failures and is the key into the table of expected counts, so both spellings must
  // agree.
  const char* Name;
  // The number of types listed, where a type listed twice counts twice.
  std::size_t Named;
  // The context's answer for each listed type, in the order listed, with null for a type it does
  // not declare.
  std::vector<const void*> Found;
};

// Expands the type list twice: once to count it and once to run a lookup for each type. For the
// two optional values that gives a count of 2 and two pointers. The pointers lose their type on
// the way into the vector, so entries of different types can be held and compared together. Braces
// evaluate from left to right, so a failure at #3 means the fourth type listed.
template <class... T>
CatalogueKind KindOf(const char* name) {
  return {name, sizeof...(T), {WireJson().Find<T>()...}};
}

// The install's catalogue of 120 types by kind. Its read-only collection of text and its list of text
// are one type here, so the context declares 119.
TEST(AccountingRelayJson, DeclaresEveryTypeOfTheInstallsCatalogue) {
  // Texts is listed twice among the collections on purpose, once for each of the install's two
  // types. Both lookups give the same entry, and taking one out would upset the counts of 37 and
  // 120.
  const CatalogueKind kinds[] = {
      KindOf<DashboardSnapshot, InvoiceBulkSendResult, BillCreateOutcome, ContactOutcome,
             InvoiceCreateOutcome, InvoiceSendResult, InvoiceVoidResult, PayRunOutcome, SiteOutcome,
             ChargeCodeOutcome, RateOutcome, SettlementOutcome<Offset>, SettlementOutcome<Payment>,
             SettlementOutcome<Receipt>, BookSettings, Reconciliation, Report, AccountingPeriod, Balances,
             BookProfile, ProfitAndLoss, BillDetail, BillSummary, InvoiceDelivery, InvoiceDetail,
             InvoiceSummary, InvoiceTotals, Account, JournalEntry, Contact, ContactDetail, Organization,
             OrganizationSite, PartyRole, ChargeCode, Tariff, Offset, Payment, Receipt, BankLine,
             BankLineMatch, MatchProposal, PermissionRow, ReportLine, SampleLedger, AccountingModuleTarget,
             ActivityEntry, AttentionItem, CashflowMonth, UnbalancedEntry, DeliveryOutcome,
             InvoiceSendRefusal, Node, Posting, Address, ContactLink, TariffVersion, Allocation, DocumentLine,
             OffsettablePair, SettleableDocument>("records"),
      KindOf<InvoiceFilter, AccountFilter, AccountKind, PartyShown, BillKind, ReportBasis, ReportStatement,
             SettlementKind, AttentionKind, BillStatus, InvoiceStatus, PartyRoleKind, PartyStatus>(
          "enumerations"),
      KindOf<std::optional<BillStatus>, std::optional<base::DateOnly>>("optional values"),
      KindOf<OpenLine>("the (line, amount) pair"),
      KindOf<Texts, Texts, base::wire::List<Node>, Records<OffsettablePair>, Records<MatchProposal>,
             Records<BankLineMatch>, Records<PermissionRow>, Records<SampleLedger>, Records<AccountingPeriod>,
             Records<ActivityEntry>, Records<AttentionItem>, Records<CashflowMonth>, Records<UnbalancedEntry>,
             Records<BillSummary>, Records<InvoiceSummary>, Records<Account>, Records<JournalEntry>,
             Records<Contact>, Records<ContactDetail>, Records<ContactLink>, Records<Organization>,
             Records<OrganizationSite>, Records<ChargeCode>, Records<Tariff>, Records<DocumentLine>,
             Records<Payment>, Records<Receipt>, Records<SettleableDocument>, OpenLineList, Records<BankLine>,
             Records<ReportLine>, Records<InvoiceSendRefusal>, Records<Posting>, Records<PartyRole>,
             Records<TariffVersion>, Records<Allocation>, std::shared_ptr<AccountTreeNodes>>("collections"),
      KindOf<base::DateOnly, bool, base::Decimal, std::int32_t, base::wire::NullableText,
             base::DateTimeOffset>("values"),
  };
  // The counts by kind add up to the catalogue's total: 61 + 13 + 2 + 1 + 37 + 6 = 120.
  const std::map<std::string, std::size_t> named = {{"records", 61},        {"enumerations", 13},
                                                    {"optional values", 2}, {"the (line, amount) pair", 1},
                                                    {"collections", 37},    {"values", 6}};
  // Holds entry addresses, so types that share an entry fall together and the size gives the
  // number of distinct ones.
  std::set<const void*> found;
  std::size_t total = 0;
  for (const CatalogueKind& kind : kinds) {
    // at() throws for a name without a row, so a new kind needs one in the table above.
    EXPECT_EQ(kind.Named, named.at(kind.Name)) << kind.Name;
    total += kind.Named;
    for (std::size_t i = 0; i < kind.Found.size(); ++i) {
      // An expectation rather than an assertion, so one run names every type that is not found.
      EXPECT_NE(kind.Found[i], nullptr) << kind.Name << " #" << i;
      found.insert(kind.Found[i]);
    }
  }
  EXPECT_EQ(total, 120u);
  EXPECT_EQ(found.size(), 119u);
  // This covers the other direction. The lookups show that the listed types are declared, and the
  // equal size shows that the context declares nothing beyond them.
  EXPECT_EQ(WireJson().Declared().size(), found.size());
}

// The install's own cases for reading and writing, each on a record that carries the member.
TEST(AccountingRelayJson, ReadsAndWritesTheInstallsCases) {
  // Member names match by exact case. "Id" is an unknown member here, so it is passed over and the
  // id stays absent.
  EXPECT_EQ(WireJson().Deserialize<BankLine>(R"({"Id":"x"})").Id, std::nullopt);
  // An explicit null for an optional member reads the same as leaving it out.
  EXPECT_EQ(WireJson().Deserialize<BankLine>(R"({"id":null,"description":null})"), BankLine{});
  // When a member is repeated, the last value wins.
  EXPECT_EQ(WireJson().Deserialize<AccountingPeriod>(R"({"label":"A","label":"B"})").Label, "B");
  const Report report = WireJson().Deserialize<Report>(R"({"period":"Mar 2025"})");
  // An absent nested record or list stays null and is not replaced by an empty one, so code that
  // reads a report has to check before use.
  EXPECT_EQ(report.Comparative, nullptr);
  EXPECT_EQ(report.Lines, nullptr);
  // An absent city, by contrast, reads as empty text.
  EXPECT_EQ(WireJson().Deserialize<Address>(R"({"line1":"1 Quay St"})").City, "");
  // An enumeration given by name is refused, even where the name is a valid one.
  EXPECT_THROW(WireJson().Deserialize<InvoiceSummary>(R"({"status":"Draft"})"), base::JsonException);
  // The amount is not set here but is written as quantity times unit price, 1 times 12.50. The
  // decimal keeps its two places and does not shrink to 12.5. Absent texts are written as null
  // instead of being left out, so the member list is the same for every line.
  EXPECT_EQ(
      WireJson().Serialize(
          DocumentLine{.Quantity = base::Decimal::Parse("1"), .UnitPrice = base::Decimal::Parse("12.50")}),
      R"({"id":null,"description":null,"quantity":1,"unitPrice":12.50,"amount":12.50,"chargeCodeId":null,)"
      R"("accountCode":null})");
  // Empty and null lists stay apart in both directions: [] reads as a list without elements, null
  // as no list at all.
  EXPECT_TRUE(WireJson().Deserialize<Texts>("[]")->empty());
  EXPECT_EQ(WireJson().Deserialize<Texts>("null"), nullptr);
  EXPECT_EQ(WireJson().Serialize(base::wire::EmptyList<base::wire::NullableText>()), "[]");
  EXPECT_EQ(WireJson().Serialize(Texts()), "null");
}

// The members of every record as the install names them, in the order it writes them.
TEST(AccountingRelayJson, RecordsWriteTheInstallsMembersInItsOrder) {
  // Payments and receipts write the same members, so one text serves both rows and they cannot
  // drift apart in the table.
  const std::string receipt =
      "id organizationId amount bankAccountCode at allocations allocated onAccount isReversed";
  // Each value is the record's member names in written order, joined by single spaces. The pair of
  // line and amount has an empty text because it is written as an object without members, but it
  // still needs a row. The three settlement outcomes share one row, as they are reported under one
  // type name.
  const std::map<std::string, std::string> expected = {
      {"BankLine", "id date description amount matchedEntryId isMatched"},
      {"BankLineMatch", "bankLineId entryId"},
      {"BookSettings", "name currency fiscalYearStart country createdOn"},
      {"MatchProposal", "bankLineId entryId entryDescription amount why"},
      {"PermissionRow", "action description granted"},
      {"Reconciliation",
       "id accountCode period statementBalance lines matched difference canFinish finishLabel"},
      {"Report", "statement period basis from to lines comparative statementName basisLine"},
      {"ReportLine", "label amount accountCode depth isTotal isDrillable"},
      {"SampleLedger", "id name description accountCount"},
      {"AccountingModuleTarget", "module recordKey"},
      {"AccountingPeriod", "label"},
      {"ActivityEntry", "key when description source"},
      {"AttentionItem", "key title detail kind target"},
      {"Balances", "cashOnHand receivable payable asAt"},
      {"BookProfile", "name hasChart"},
      {"CashflowMonth", "label in out"},
      {"DashboardSnapshot", "book balances profitAndLoss unbalanced attention cashflow activity"},
      {"ProfitAndLoss", "period netIncome"},
      {"UnbalancedEntry", "key outBy"},
      {"BillCreateOutcome", "created refusal"},
      {"BillDetail", "summary lines"},
      {"BillSummary",
       "number vendor due amount status kind hasDocument vendorName vendorLabel canApprove canSchedule"},
      {"ContactOutcome", "saved refusal"},
      {"DeliveryOutcome", "accepted detail"},
      {"InvoiceBulkSendResult", "sent refused"},
      {"InvoiceCreateOutcome", "created refusal"},
      {"InvoiceDelivery", "at to accepted detail"},
      {"InvoiceDetail", "summary lines delivery"},
      {"InvoiceSendRefusal", "number why"},
      {"InvoiceSendResult", "invoice outcome"},
      {"InvoiceSummary", "number customer issued due amount outstanding status customerName customerLabel"},
      {"InvoiceTotals", "outstanding overdueCount overdueValue"},
      {"InvoiceVoidResult", "invoice refusal"},
      {"PayRunOutcome", "number refusal"},
      {"Account", "code name kind parentCode balance entryCount isArchived canDelete deleteRule"},
      {"AccountTreeNode", "account children isContextOnly"},
      {"JournalEntry",
       "id date description postings sourceModule sourceKey reversalOf amount outBy isBalanced isManual"},
      {"Posting", "accountCode accountName amount memo"},
      {"Address", "line1 line2 city state postalCode country latitude longitude notes"},
      {"PartyRole", "kind isEnabled status terms address balance"},
      {"Organization",
       "id name status address roles tradingName taxId phone email totalOutstanding archiveRule"},
      {"OrganizationSite", "id organizationId name line1 city state postalCode country isPrimary isRetired"},
      {"SiteOutcome", "saved refusal"},
      {"Contact", "id name email phone title mobile actsForCount isArchived"},
      {"ContactLink", "organizationId organizationName role isPrimary"},
      {"ContactDetail", "contact links"},
      {"ChargeCode", "id code name incomeAccount expenseAccount isRetired tariffCount"},
      {"ChargeCodeOutcome", "saved refusal"},
      {"RateOutcome", "saved refusal"},
      {"Tariff", "id code name organizationId organizationName versions"},
      {"TariffVersion", "effectiveFrom effectiveTo rate unit"},
      {"Allocation", "id settlementId kind documentId lineId amount at isDocumentLevel"},
      {"DocumentLine", "id description quantity unitPrice amount chargeCodeId accountCode"},
      {"Offset", "id organizationId at funding applied available spent unapplied isReversed"},
      {"OffsettablePair", "organizationId name receivable payable offsettable canOffset refusal"},
      {"Payment", receipt},
      {"Receipt", receipt},
      {"SettleableDocument", "id organizationId lines allocations face remaining isOpen openLines"},
      {"SettlementOutcome", "saved refusal posted"},
      {"ValueTuple<DocumentLine, Decimal>", ""},
  };
  // Counts samples by type name, which shows both records that had no sample and names that cover
  // several types.
  std::map<std::string, int> seen;
  std::set<std::string> names;
  for (const WrittenSample& written : WireSamples::Written(WireJson())) {
    // The sample is parsed back into a plain value that keeps its members in written order. Lists,
    // numbers and texts have no members to compare and are passed over.
    const base::JsonValue document = WireJson().Parse(written.Json);
    if (document.Kind() != base::JsonValueKind::Object) continue;
    std::string members;
    for (const auto& member : document.Members()) {
      // The space goes in front of every name but the first, so the result has no stray space at
      // either end and an object without members gives empty text.
      members += (members.empty() ? "" : " ") + member.Name;
      names.insert(member.Name);
    }
    ++seen[written.Type];
    // Stops the test at an unknown type, since at() on the next line would throw without saying
    // which record was meant.
    ASSERT_TRUE(expected.contains(written.Type)) << written.Type;
    EXPECT_EQ(members, expected.at(written.Type)) << written.Type;
  }
  // Every type seen is known to be in the table by now, so equal sizes mean that each record in
  // the table had a sample.
  EXPECT_EQ(seen.size(), expected.size());
  // Reading with [] adds a missing name with a count of 0, so this has to come after the size
  // check.
  EXPECT_EQ(seen["SettlementOutcome"], 3);  // over Offset, Payment and Receipt
  // Counts distinct names over all the records: "id" counts once, however many records have it.
  // Adding or renaming a member can change this number along with its row in the table.
  EXPECT_EQ(names.size(), 166u);
}

TEST(AccountingRelayJson, AnswersForDeclaredTypesOnly) {
  const auto* line = WireJson().Find<DocumentLine>();
  ASSERT_NE(line, nullptr);
  // A second lookup gives the same address, so the context hands out a stored entry and does not
  // build one for each call. The count of distinct entries in the catalogue test rests on this.
  EXPECT_EQ(WireJson().Find<DocumentLine>(), line);
  EXPECT_NE(WireJson().Find<std::optional<base::DateOnly>>(), nullptr);
  EXPECT_NE(WireJson().Find<std::shared_ptr<AccountTreeNodes>>(), nullptr);
  // The match is on the exact type. The signed 32-bit integer is declared but the unsigned one is
  // not, and Allocation is declared but an optional of it is not. Both give null, not an
  // exception.
  EXPECT_EQ(WireJson().Find<std::uint32_t>(), nullptr);
  EXPECT_EQ(WireJson().Find<std::optional<Allocation>>(), nullptr);
}

// The enumerations travel as their numbers; the two roster filters differ in order.
TEST(AccountingRelayJson, EnumerationsTravelAsTheirNumbers) {
  // The number 0 stands for All here but for Active in AccountFilter, so casting a number from one
  // filter to the other would silently change what is shown.
  EXPECT_EQ(WireJson().Serialize(PartyShown::All), "0");
  EXPECT_EQ(WireJson().Serialize(PartyShown::Active), "1");
  EXPECT_EQ(WireJson().Serialize(AccountFilter::Active), "0");
  EXPECT_EQ(WireJson().Serialize(AccountFilter::All), "1");
  EXPECT_EQ(WireJson().Serialize(AccountKind::Expense), "4");
  EXPECT_EQ(WireJson().Serialize(PartyRoleKind::Vendor), "1");
  EXPECT_EQ(WireJson().Serialize(PartyStatus::Inactive), "1");
  EXPECT_EQ(WireJson().Serialize(SettlementKind::Offset), "2");
  // Numbers are taken as they stand and come back unchanged, so code that switches on such a value
  // should expect ones it has no case for.
  EXPECT_EQ(WireJson().Deserialize<PartyShown>("9"), static_cast<PartyShown>(9));
  EXPECT_THROW(WireJson().Deserialize<AccountFilter>(R"("All")"), base::JsonException);
}

// The value forms of the accounting wire, each on the member of a record that carries it.
TEST(AccountingRelayJson, RefusesWhatTheValueFormsRefuse) {
  // All are read as one record, because an allocation carries a text, a decimal, an enumeration
  // and a date. Each entry breaks a single rule, so a case that fails to throw points straight at
  // it. A date needs two digits for month and day and no time part, an enumeration takes neither a
  // name nor a fraction, and comments and trailing commas are errors.
  const char* refused[] = {
      R"({"amount":"12.50"})",
      R"({"amount":null})",
      R"({"kind":"Offset"})",
      R"({"kind":null})",
      R"({"kind":1.5})",
      R"({"at":"2025-03-01T00:00:00"})",
      R"({"at":"2025-3-1"})",
      R"({"at":null})",
      R"({"at":20250301})",
      R"({"id":12})",
      R"({"amount":1,})",
      R"({"amount":1 /* c */})",
      R"([])",
  };
  for (const char* json : refused)
    EXPECT_THROW(WireJson().Deserialize<Allocation>(json), base::JsonException) << json;
}

TEST(AccountingRelayJson, ReadsTheValueForms) {
  const auto read = [](const char* json) { return WireJson().Deserialize<Allocation>(json); };
  // Compared as text to show that the trailing zero is kept. The next check compares by value,
  // where 10.5 and 10.50 are equal and a lost zero would not show.
  EXPECT_EQ(read(R"({"amount":12.50})").Amount.ToString(), "12.50");
  EXPECT_EQ(read(R"({"amount":10.5})").Amount, base::Decimal::Parse("10.50"));
  EXPECT_EQ(read(R"({"at":"2025-03-01"})").At, base::DateOnly(2025, 3, 1));
  EXPECT_EQ(read(R"({"kind":7})").Kind, static_cast<SettlementKind>(7));
  // An absent kind falls back to Receipt, although an explicit null for the same member is
  // refused.
  EXPECT_EQ(read("{}").Kind, SettlementKind::Receipt);
  EXPECT_EQ(read(R"({"kind":2})").Kind, SettlementKind::Offset);
  EXPECT_EQ(read(R"({"Id":"A1"})").Id, std::nullopt);  // names match exactly
  EXPECT_EQ(read(R"({"id":"A1","id":"A2"})").Id, "A2");
  // An unknown member is skipped with everything nested in it, and reading picks up again at the
  // id that follows.
  EXPECT_EQ(read(R"({"skip":{"deep":[[{"x":[1,{"y":null}]}]]},"id":"A3"})").Id, "A3");
  // An absent date gives the default date, so a caller cannot tell it from that date given
  // outright.
  EXPECT_EQ(read("{}").At, base::DateOnly());
}

TEST(AccountingRelayJson, WritesTextsListsAndNullsAsTheInstallReadsThem) {
  using Texts = base::wire::List<base::wire::NullableText>;
  // The two bytes C3 A9 are one character in UTF-8, U+00E9, so they come out as a single escape.
  // The angle brackets are escaped as well, and a null among the texts keeps its place in the
  // list.
  const Texts texts = base::wire::MakeList<base::wire::NullableText>({"INV-1", std::nullopt, "<\xC3\xA9>"});
  EXPECT_EQ(WireJson().Serialize(texts), R"(["INV-1",null,"\u003C\u00E9\u003E"])");
  EXPECT_EQ(WireJson().Deserialize<Texts>(R"(["INV-1",null])")->at(1), std::nullopt);
  // A list that was only default-built holds nothing and is written as null; an empty list has to
  // be made with EmptyList to be written as [].
  EXPECT_EQ(WireJson().Serialize(base::wire::RecordList<DocumentLine>()), "null");
  EXPECT_EQ(WireJson().Serialize(base::wire::EmptyList<std::optional<DocumentLine>>()), "[]");
  EXPECT_TRUE(WireJson().Deserialize<base::wire::RecordList<DocumentLine>>("[]")->empty());
  // An optional date is written as null when absent and as quoted year, month and day when
  // present.
  EXPECT_EQ(WireJson().Serialize(std::optional<base::DateOnly>()), "null");
  EXPECT_EQ(WireJson().Serialize(std::optional<base::DateOnly>(base::DateOnly(2025, 6, 30))),
            R"("2025-06-30")");
}

TEST(AccountingRelayJson, AFailedReadNamesThePathLineAndPosition) {
  try {
    // The index, line and byte position all count from zero. The text "2" stands in the second
    // line record, hence lines[1], and on the third line of the input, hence LineNumber 2. On that
    // line two spaces, the brace, the quoted name, the colon and a space take up 15 bytes, so
    // position 15 is the opening quote of the value.
    WireJson().Deserialize<SettleableDocument>(
        "{\"lines\": [\n  {\"id\": \"L1\"},\n  {\"quantity\": \"2\"}]}");
    FAIL() << "read";
  } catch (const base::JsonException& e) {
    EXPECT_EQ(e.Message(),
              "The JSON value of kind String could not be converted to Decimal. Path: $.lines[1].quantity. "
              "LineNumber: 2 | BytePositionInLine: 15.");
  }
}

}  // namespace
}  // namespace modules::accounting
