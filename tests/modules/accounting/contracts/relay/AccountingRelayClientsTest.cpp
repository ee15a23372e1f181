/*
 * Drives the accounting relay clients against canned replies and checks both the call each one
 * sends and the value or exception it hands back. A test sets the reply for an operation, calls
 * the client method, then inspects the result and the last call recorded by the fake install; the
 * order matters because both are held in that shared object. One long table covers the operations
 * in the order of the operations list, and smaller tests cover absent arguments, refusals, replies
 * without a value and service registration. The thread test has to come first, since later tests
 * would already have set up the state it wants to find untouched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

#include "application/relay/IRelayTransport.h"
#include "application/relay/RelayException.h"
#include "base/DateOnly.h"
#include "base/Decimal.h"
#include "base/Exceptions.h"
#include "base/JsonReader.h"
#include "base/ServiceProvider.h"
#include "modules/accounting/contracts/AccountingRelayJson.h"
#include "modules/accounting/contracts/relay/AccountCommandsRelayClient.h"
#include "modules/accounting/contracts/relay/AccountQueriesRelayClient.h"
#include "modules/accounting/contracts/relay/AccountingOperations.h"
#include "modules/accounting/contracts/relay/AccountingRefusedException.h"
#include "modules/accounting/contracts/relay/BillCommandsRelayClient.h"
#include "modules/accounting/contracts/relay/BillQueriesRelayClient.h"
#include "modules/accounting/contracts/relay/BookAdministrationRelayClient.h"
#include "modules/accounting/contracts/relay/BookReadsRelayClient.h"
#include "modules/accounting/contracts/relay/ChargeCodeCommandsRelayClient.h"
#include "modules/accounting/contracts/relay/ChargeCodeQueriesRelayClient.h"
#include "modules/accounting/contracts/relay/ContactCommandsRelayClient.h"
#include "modules/accounting/contracts/relay/ContactQueriesRelayClient.h"
#include "modules/accounting/contracts/relay/DashboardQueriesRelayClient.h"
#include "modules/accounting/contracts/relay/InvoiceCommandsRelayClient.h"
#include "modules/accounting/contracts/relay/InvoiceQueriesRelayClient.h"
#include "modules/accounting/contracts/relay/JournalCommandsRelayClient.h"
#include "modules/accounting/contracts/relay/JournalQueriesRelayClient.h"
#include "modules/accounting/contracts/relay/OrganizationCommandsRelayClient.h"
#include "modules/accounting/contracts/relay/OrganizationQueriesRelayClient.h"
#include "modules/accounting/contracts/relay/RateCommandsRelayClient.h"
#include "modules/accounting/contracts/relay/RateQueriesRelayClient.h"
#include "modules/accounting/contracts/relay/ReconcileCommandsRelayClient.h"
#include "modules/accounting/contracts/relay/ReconcileQueriesRelayClient.h"
#include "modules/accounting/contracts/relay/ReportQueriesRelayClient.h"
#include "modules/accounting/contracts/relay/SampleLedgerQueriesRelayClient.h"
#include "modules/accounting/contracts/relay/SettingsQueriesRelayClient.h"
#include "modules/accounting/contracts/relay/SettlementCommandsRelayClient.h"
#include "modules/accounting/contracts/relay/SettlementQueriesRelayClient.h"
#include "modules/accounting/contracts/relay/SettlementStoreReadsRelayClient.h"
#include "modules/accounting/services/AccountingClientRegistration.h"
#include "modules/accounting/services/AccountingRelayRegistration.h"
#include "support/AnsweringTransport.h"
#include "support/FakeInstall.h"
#include "support/RelayOverFakeInstall.h"

namespace modules::accounting {
namespace {

using application::RelayOperation;
namespace op = operations;

using Install = test_support::RelayOverFakeInstall;

// Turns an absent text into "none", so that it fits the string column of the table. A real text
// "none" would look the same.
std::string Text(const base::wire::NullableText& text) {
  return text.value_or("none");
}

// Builds expected arguments with the same context as the other accounting records. Rows that use
// it check the object around a record, not the record's own members.
template <class T>
std::string Wire(const T& value) {
  return AccountingRelayJson::Default().Serialize(value);
}

const base::DateOnly March1(2025, 3, 1);

using test_support::AnsweringTransport;

// Runs first, in a process where no accounting client has made a call: the class-wide types of one
// client class are resolved while eight threads make their first calls at once.
TEST(AccountingRelayClients, FirstCallsFromManyThreadsResolveTheTypesOnce) {
  // The one transport answers whichever thread calls, and its call counter is read at the end.
  auto transport = std::make_shared<AnsweringTransport>(R"([{"id":"freight","accountCount":42}])");
  auto relay = std::make_shared<application::RelayClient>(transport, "prod");
  std::vector<std::thread> threads;
  // Sized before the threads start and not resized afterwards, so a thread writes its own element
  // and needs no lock.
  std::vector<std::string> read(8);
  for (std::size_t i = 0; i < read.size(); ++i) {
    // The index is captured by value because the loop goes on changing it; the rest is captured by
    // reference and outlives the threads through the join below.
    threads.emplace_back([&, i] {
      // Every thread makes its own client, so what the threads share is the relay and the state
      // held by the class, not a client object.
      SampleLedgerQueriesRelayClient client(relay);
      read[i] = Text(client.TemplatesAsync().Result()->at(0)->Id);
    });
  }
  // Joining comes before reading: it makes the threads' writes visible here and keeps the captured
  // locals alive long enough.
  for (std::thread& thread : threads) thread.join();
  for (const std::string& id : read) EXPECT_EQ(id, "freight");
  // Eight threads with one call each give eight calls, so none was dropped or repeated during the
  // first use.
  EXPECT_EQ(transport->Calls(), 8);
}

// A row passes when three things hold: its operation sits at the same place in op::All, the reply
// is read into the expected word, and the call sent has the expected operation and arguments.
TEST(AccountingRelayClients, EveryOperationSendsItsCallAndReadsItsReply) {
  // The clients share this install's relay, so the last call can be read from one place whichever
  // client made it.
  Install at;
  InvoiceCommandsRelayClient invoiceCommands(at.relay);
  BillCommandsRelayClient billCommands(at.relay);
  ContactCommandsRelayClient contactCommands(at.relay);
  AccountCommandsRelayClient accountCommands(at.relay);
  JournalCommandsRelayClient journalCommands(at.relay);
  ReconcileCommandsRelayClient reconcileCommands(at.relay);
  BookAdministrationRelayClient administration(at.relay);
  OrganizationCommandsRelayClient organizationCommands(at.relay);
  ChargeCodeCommandsRelayClient chargeCodeCommands(at.relay);
  RateCommandsRelayClient rateCommands(at.relay);
  SettlementCommandsRelayClient settlementCommands(at.relay);
  InvoiceQueriesRelayClient invoices(at.relay);
  BillQueriesRelayClient bills(at.relay);
  ContactQueriesRelayClient contacts(at.relay);
  AccountQueriesRelayClient accounts(at.relay);
  JournalQueriesRelayClient journal(at.relay);
  ReconcileQueriesRelayClient reconcile(at.relay);
  ReportQueriesRelayClient reports(at.relay);
  DashboardQueriesRelayClient dashboard(at.relay);
  OrganizationQueriesRelayClient organizations(at.relay);
  ChargeCodeQueriesRelayClient chargeCodes(at.relay);
  RateQueriesRelayClient rates(at.relay);
  SettlementQueriesRelayClient settlements(at.relay);
  SettingsQueriesRelayClient settings(at.relay);
  SampleLedgerQueriesRelayClient samples(at.relay);
  BookReadsRelayClient books(at.relay);

  // Only quantity and price are set, yet the expected arguments carry "amount":7.50, worked out as
  // 3 x 2.50 when the line is written.
  DocumentLine line{.Id = "L1",
                    .Description = "Haul",
                    .Quantity = base::Decimal::Parse("3"),
                    .UnitPrice = base::Decimal::Parse("2.50")};
  const auto lines = base::wire::MakeList<std::optional<DocumentLine>>({line});
  // The second element is absent on purpose. It must travel as null, as in ["B-1",null], and not
  // be dropped, which would shift the positions of a list of ids.
  const auto texts = base::wire::MakeList<base::wire::NullableText>({"B-1", std::nullopt});
  const Contact contact{.Id = "c9", .Name = "Ann"};
  const ChargeCode code{.Id = "cc1", .Code = "FRT-20", .Name = "Freight"};
  const Offset offset{.Id = "OFF-1", .OrganizationId = "o1", .At = March1};
  // Only the label is set, and the dashboard rows expect a period with just that member.
  const AccountingPeriod march{.Label = "Mar 2025"};
  // For operations that return no value. GetResult throws if the call failed, so "done" is reached
  // only after success.
  const auto done = [](base::Task<> task) {
    task.GetResult();
    return std::string("done");
  };

  struct Case {
    // Held by reference because the loop below compares addresses with op::All; a copy would not
    // match.
    const RelayOperation& operation;
    // The JSON of the value alone, handed to AnswerValue, and not a whole reply body.
    std::string value;
    // Runs later, inside the loop, once the reply has been set. The lambdas capture locals by
    // reference and so must not outlive this test.
    std::function<std::string()> invoke;  // what was read, in a word
    // The complete arguments object as text, so a renamed, reordered or extra argument fails the
    // row.
    std::string args;
    // Computed members are read too: the offset reply says "posted":false but has a saved offset,
    // so Posted() is true and the row expects "1".
    std::string read;
  };
  // Rows follow the order of op::All. A new operation needs its row at the matching place, or the
  // rows after it fail as well.
  const Case cases[] = {
      {op::InvoiceCommandsCreateDraft, R"({"created":{"summary":{"number":"INV-7"}}})",
       [&] {
         return Text(invoiceCommands.CreateDraftAsync("o1", March1, lines, std::nullopt)
                         .Result()
                         ->Created->Summary->Number);
       },
       R"({"customerId":"o1","issued":"2025-03-01","lines":[{"id":"L1","description":"Haul","quantity":3,)"
       R"("unitPrice":2.50,"amount":7.50,"chargeCodeId":null,"accountCode":null}],"due":null})",
       "INV-7"},
      {op::InvoiceCommandsUpdateDraft, R"({"refusal":"Not a draft."})",
       [&] {
         // An empty list is sent as [], whereas a null list is sent as null.
         return Text(invoiceCommands
                         .UpdateDraftAsync("INV-7", "o1", March1,
                                           base::wire::EmptyList<std::optional<DocumentLine>>(),
                                           base::DateOnly(2025, 3, 31))
                         .Result()
                         ->Refusal);
       },
       R"({"number":"INV-7","customerId":"o1","issued":"2025-03-01","lines":[],"due":"2025-03-31"})",
       "Not a draft."},
      {op::InvoiceCommandsSend, R"({"outcome":{"accepted":true}})",
       [&] {
         // A bool goes through std::to_string as a number, so true reads as "1" and false as "0".
         return std::to_string(invoiceCommands.SendAsync("INV-7", "a@b.c").Result()->Outcome->Accepted);
       },
       R"({"number":"INV-7","toAddress":"a@b.c"})", "1"},
      {op::InvoiceCommandsSendEach, R"({"sent":["INV-7"],"refused":[{"number":"B-1","why":"No address."}]})",
       [&] { return Text(invoiceCommands.SendEachAsync(texts).Result()->Refused->at(0)->Why); },
       R"({"numbers":["B-1",null]})", "No address."},
      {op::InvoiceCommandsRecordPayment, R"({"summary":{"outstanding":0.00}})",
       [&] {
         // Comparing the decimal as text also checks its scale: 0.00 must not come back as 0.
         return invoiceCommands.RecordPaymentAsync("INV-7", base::Decimal::Parse("12.50"))
             .Result()
             ->Summary->Outstanding.ToString();
       },
       R"({"number":"INV-7","amount":12.50})", "0.00"},
      {op::InvoiceCommandsVoid, R"({"refusal":"Paid."})",
       [&] { return Text(invoiceCommands.VoidAsync("INV-7").Result()->Refusal); }, R"({"number":"INV-7"})",
       "Paid."},
      {op::InvoiceCommandsDelete, R"("Sent invoices stay.")",
       [&] { return Text(invoiceCommands.DeleteAsync("INV-7").Result()); }, R"({"number":"INV-7"})",
       "Sent invoices stay."},
      {op::BillCommandsApprove, "null", [&] { return Text(billCommands.ApproveAsync("B-1").Result()); },
       R"({"number":"B-1"})", "none"},
      {op::BillCommandsCommitPayRun, R"({"number":"PR-3"})",
       [&] { return Text(billCommands.CommitPayRunAsync(texts).Result()->Number); },
       R"({"numbers":["B-1",null]})", "PR-3"},
      {op::ContactCommandsSave, R"({"saved":{"contact":{"id":"c9"}}})",
       [&] { return Text(contactCommands.SaveAsync(contact, nullptr).Result()->Saved->Contact->Id); },
       R"({"contact":)" + Wire(contact) + R"(,"links":null})", "c9"},
      {op::ContactCommandsArchive, "null", [&] { return done(contactCommands.ArchiveAsync("c9")); },
       R"({"id":"c9"})", "done"},
      {op::AccountCommandsDelete, "null", [&] { return Text(accountCommands.DeleteAsync("1100").Result()); },
       R"({"code":"1100"})", "none"},
      {op::AccountCommandsArchive, "null", [&] { return done(accountCommands.ArchiveAsync("1100")); },
       R"({"code":"1100"})", "done"},
      {op::JournalCommandsReverse, R"({"id":"J-2","reversalOf":"J-1"})",
       [&] {
         return Text(journalCommands.ReverseAsync("J-1", "Mar 2025", base::DateOnly(2025, 3, 31))
                         .Result()
                         ->ReversalOf);
       },
       R"({"entryId":"J-1","month":"Mar 2025","on":"2025-03-31"})", "J-1"},
      {op::ReconcileCommandsFinish, R"("Out by 5.00.")",
       [&] {
         // The two members are set by position, bank line first and then entry, and the expected
         // arguments would show them swapped.
         const auto matches =
             base::wire::MakeList<std::optional<BankLineMatch>>({BankLineMatch{"b1", "J-1"}});
         return Text(reconcileCommands.FinishAsync("R-1", matches).Result());
       },
       R"({"id":"R-1","matches":[{"bankLineId":"b1","entryId":"J-1"}]})", "Out by 5.00."},
      {op::BookAdministrationSetPermission, "null",
       [&] { return done(administration.SetPermissionAsync("approve-bills", false)); },
       R"({"action":"approve-bills","granted":false})", "done"},
      {op::BookAdministrationCreateBooks, "null",
       [&] { return done(administration.CreateBooksAsync("freight")); }, R"({"templateId":"freight"})",
       "done"},
      {op::OrganizationCommandsSave, R"({"id":"o2","name":"Acme"})",
       [&] { return Text(organizationCommands.SaveAsync(std::nullopt).Result()->Name); },
       R"({"organization":null})", "Acme"},
      {op::OrganizationCommandsArchive, "null",
       [&] { return Text(organizationCommands.ArchiveAsync("o2").Result()); }, R"({"organizationId":"o2"})",
       "none"},
      {op::ChargeCodeCommandsSave, R"({"saved":{"code":"FRT-20"}})",
       [&] { return Text(chargeCodeCommands.SaveAsync(code).Result()->Saved->Code); },
       R"({"code":)" + Wire(code) + "}", "FRT-20"},
      {op::ChargeCodeCommandsRetire, "null", [&] { return done(chargeCodeCommands.RetireAsync("cc1")); },
       R"({"id":"cc1"})", "done"},
      {op::RateCommandsSaveNewVersion, R"({"saved":{"id":"t1","versions":[{"rate":2.50}]}})",
       [&] {
         // The rate goes out as the text typed, "2.50" in quotes under rateText, while the reply
         // carries it as a number.
         return rateCommands.SaveNewVersionAsync("t1", base::DateOnly(2025, 4, 1), "2.50", "km")
             .Result()
             ->Saved->Versions->at(0)
             ->Rate.ToString();
       },
       R"({"tariffId":"t1","from":"2025-04-01","rateText":"2.50","unit":"km"})", "2.50"},
      {op::RateCommandsEndDate, R"({"refusal":"Already ended."})",
       [&] { return Text(rateCommands.EndDateAsync("t1", std::nullopt).Result()->Refusal); },
       R"({"tariffId":"t1","on":null})", "Already ended."},
      {op::SettlementCommandsOffset, R"({"saved":{"id":"OFF-1"},"refusal":null,"posted":false})",
       [&] { return std::to_string(settlementCommands.OffsetAsync(offset).Result()->Posted()); },
       R"({"offset":)" + Wire(offset) + "}", "1"},
      {op::SettlementCommandsReverse, "null",
       [&] { return done(settlementCommands.ReverseAsync(SettlementKind::Offset, "S-1")); },
       R"({"kind":2,"id":"S-1"})", "done"},
      {op::InvoiceQueriesRoster, R"([{"number":"INV-7","customer":"o1"}])",
       [&] {
         // The reply holds a customer id and no name, and the label then shows the id, "o1". The
         // filter travels as its number, here 3.
         return invoices.RosterAsync(InvoiceFilter::Overdue, "acme", base::DateOnly(2025, 3, 15))
             .Result()
             ->at(0)
             ->CustomerLabel();
       },
       R"({"filter":3,"query":"acme","today":"2025-03-15"})", "o1"},
      {op::InvoiceQueriesTotals, R"({"overdueCount":2})",
       [&] { return std::to_string(invoices.TotalsAsync().Result()->OverdueCount); }, "{}", "2"},
      {op::InvoiceQueriesOpen, R"({"summary":{"number":"INV-7"},"lines":[]})",
       [&] { return Text(invoices.OpenAsync("INV-7").Result()->Summary->Number); }, R"({"number":"INV-7"})",
       "INV-7"},
      {op::InvoiceQueriesCustomerChoices, R"([{"id":"o1"},{"id":"o2"}])",
       [&] { return std::to_string(invoices.CustomerChoicesAsync().Result()->size()); }, "{}", "2"},
      {op::BillQueriesRoster, R"([{"number":"B-1","status":1}])",
       [&] {
         // The status sent, 2, is the filter asked for. The reply's bill has status 1, and it is
         // that value which CanSchedule accepts.
         return std::to_string(bills.RosterAsync(BillStatus::Scheduled, "").Result()->at(0)->CanSchedule());
       },
       R"({"status":2,"query":""})", "1"},
      {op::ContactQueriesRoster, R"([{"id":"c1","name":"Ann"}])",
       [&] { return Text(contacts.RosterAsync("a", PartyShown::Active).Result()->at(0)->Name); },
       R"({"query":"a","shown":1})", "Ann"},
      {op::ContactQueriesOpen, R"({"contact":{"id":"c1"},"links":[{"organizationId":"o1"}]})",
       [&] { return Text(contacts.OpenAsync("c1").Result()->Links->at(0)->OrganizationId); },
       R"({"id":"c1"})", "o1"},
      {op::ContactQueriesForOrganization, R"([{"contact":{"id":"c1"}}])",
       [&] { return Text(contacts.ForOrganizationAsync("o1").Result()->at(0)->Contact->Id); },
       R"({"organizationId":"o1"})", "c1"},
      {op::AccountQueriesTree, R"([{"account":{"code":"1000"},"children":[{"account":{"code":"1100"}}]}])",
       [&] {
         // The reply nests one account under another, and reading 1100 shows that children are
         // read along with their parent. AccountFilter::All is sent as 1 while PartyShown::All is
         // sent as 0, so do not take All to be zero.
         return Text(accounts.TreeAsync(AccountFilter::All, std::nullopt)
                         .Result()
                         ->at(0)
                         ->Children()
                         ->at(0)
                         ->Account()
                         ->Code);
       },
       R"({"filter":1,"query":null})", "1100"},
      {op::JournalQueriesMonth, R"([{"id":"J-1"}])",
       [&] { return Text(journal.MonthAsync("Mar 2025").Result()->at(0)->Id); }, R"({"month":"Mar 2025"})",
       "J-1"},
      {op::ReconcileQueriesOpen, R"({"id":"R-1","statementBalance":10.00})",
       [&] { return reconcile.OpenAsync("R-1").Result()->StatementBalance.ToString(); }, R"({"id":"R-1"})",
       "10.00"},
      {op::ReconcileQueriesProposals, R"([{"bankLineId":"b1","why":"Same amount."}])",
       [&] { return Text(reconcile.ProposalsAsync("R-1").Result()->at(0)->Why); }, R"({"id":"R-1"})",
       "Same amount."},
      {op::ReportQueriesRun, R"({"statement":1,"period":"Mar 2025"})",
       [&] {
         // Statement and basis are both sent as 1, so the member names are what tells them apart
         // in the arguments.
         return Text(reports.RunAsync(ReportStatement::BalanceSheet, "Mar 2025", ReportBasis::Cash, true)
                         .Result()
                         ->Period);
       },
       R"({"statement":1,"period":"Mar 2025","basis":1,"comparative":true})", "Mar 2025"},
      {op::DashboardQueriesLoad, R"({"book":{"name":"Freight Co"}})",
       [&] { return Text(dashboard.LoadAsync(base::DateOnly(2025, 3, 15), march).Result()->Book->Name); },
       R"({"asAt":"2025-03-15","period":{"label":"Mar 2025"}})", "Freight Co"},
      {op::DashboardQueriesRebindPeriod, R"({"period":{"label":"Mar 2025"},"netIncome":-3.20})",
       [&] { return dashboard.RebindPeriodAsync(march).Result()->NetIncome.ToString(); },
       R"({"period":{"label":"Mar 2025"}})", "-3.20"},
      {op::OrganizationQueriesRoster, R"([{"id":"o1"}])",
       [&] { return Text(organizations.RosterAsync("", PartyShown::All).Result()->at(0)->Id); },
       R"({"query":"","shown":0})", "o1"},
      {op::OrganizationQueriesByIds, R"([{"id":"o1"},null])",
       [&] { return std::to_string(organizations.ByIdsAsync(texts).Result()->at(1).has_value()); },
       R"({"ids":["B-1",null]})", "0"},
      {op::ChargeCodeQueriesRoster, R"([{"code":"FRT-20"}])",
       [&] { return Text(chargeCodes.RosterAsync("FRT").Result()->at(0)->Code); }, R"({"query":"FRT"})",
       "FRT-20"},
      {op::ChargeCodeQueriesAccountChoices, R"([{"code":"5000","kind":4}])",
       [&] { return Text(chargeCodes.AccountChoicesAsync(AccountKind::Expense).Result()->at(0)->Code); },
       R"({"kind":4})", "5000"},
      {op::RateQueriesRoster, R"([{"id":"t1","code":"FRT-20"}])",
       [&] { return Text(rates.RosterAsync("FRT").Result()->at(0)->Code); }, R"({"query":"FRT"})", "FRT-20"},
      {op::SettlementQueriesReceiptRoster, R"([{"id":"RC-1","amount":5.00}])",
       [&] { return settlements.ReceiptRosterAsync("").Result()->at(0)->OnAccount().ToString(); },
       R"({"query":""})", "5.00"},
      {op::SettlementQueriesPaymentRoster, R"([{"id":"PY-1"}])",
       [&] { return Text(settlements.PaymentRosterAsync("PY").Result()->at(0)->Id); }, R"({"query":"PY"})",
       "PY-1"},
      {op::SettlementQueriesOffsettableRoster, R"([{"organizationId":"o1","receivable":10,"payable":4.50}])",
       [&] {
         // The smaller of 10 and 4.50 can be offset, and the reply does not state it, so the
         // client's record works it out.
         return settlements.OffsettableRosterAsync(std::nullopt).Result()->at(0)->Offsettable().ToString();
       },
       R"({"query":null})", "4.50"},
      {op::SettingsQueriesSettings, R"({"name":"Freight Co","currency":"EUR"})",
       [&] { return Text(settings.SettingsAsync().Result()->Currency); }, "{}", "EUR"},
      {op::SettingsQueriesPermissions, R"([{"action":"approve-bills","granted":true}])",
       [&] { return std::to_string(settings.PermissionsAsync().Result()->at(0)->Granted); }, "{}", "1"},
      {op::SampleLedgerQueriesTemplates, R"([{"id":"freight","accountCount":42}])",
       [&] { return std::to_string(samples.TemplatesAsync().Result()->at(0)->AccountCount); }, "{}", "42"},
      {op::BookReadsPeriods, R"([{"label":"Mar 2025"}])",
       [&] { return Text(books.PeriodsAsync().Result()->at(0)->Label); }, "{}", "Mar 2025"},
      {op::BookReadsReconciliationIds, R"(["R-1","R-2"])",
       [&] { return Text(books.ReconciliationIdsAsync().Result()->at(1)); }, "{}", "R-2"},
  };
  // Must stop the test when it fails, since the loop indexes op::All by row number. It also makes
  // an operation without a row show up at once.
  ASSERT_EQ(std::size(cases), op::All.size());
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const std::string name = std::string(c.operation.Port) + "." + c.operation.Method;
    // Compares addresses, not names: the entry in op::All has to be the very object that the row
    // refers to.
    EXPECT_EQ(&c.operation, op::All[i]) << name << ": the table follows the ports' order";
    // The reply has to be in place before the call below, which asks for it.
    at.AnswerValue(c.operation, c.value);
    EXPECT_EQ(c.invoke(), c.read) << name;
    // Read after the call and before the next row, because the next call replaces it.
    EXPECT_EQ(at.LastCall(), Install::CallOf(c.operation, c.args)) << name;
  }
}

// The same operation sent with what its arguments may lack.
TEST(AccountingRelayClients, AbsentArgumentsTravelAsNull) {
  Install at;
  at.AnswerValue(op::BillQueriesRoster, "[]");
  BillQueriesRelayClient bills(at.relay);
  // An empty array gives an empty list, which is not the same as the null list that a reply
  // without a value gives.
  EXPECT_TRUE(bills.RosterAsync(std::nullopt, std::nullopt).Result()->empty());
  // Absent filters are still named in the arguments, with null. An empty query, as in the table,
  // is sent as "" instead.
  EXPECT_EQ(at.LastArgs(), R"({"status":null,"query":null})");
  at.AnswerValue(op::InvoiceCommandsCreateDraft, "null");
  InvoiceCommandsRelayClient invoices(at.relay);
  // A null list of lines is accepted and sent as null, not turned into []. The null reply comes
  // back as no value rather than an empty outcome.
  EXPECT_EQ(invoices.CreateDraftAsync(std::nullopt, March1, nullptr, std::nullopt).Result(), std::nullopt);
  EXPECT_EQ(at.LastArgs(), R"({"customerId":null,"issued":"2025-03-01","lines":null,"due":null})");
}

// What the call ended with: the exception's kind and message.
std::string Outcome(const std::function<void()>& call) {
  // The first handler that matches wins, so the specific kinds stand before RelayException, and
  // std::exception stands last. Moving a base class up would hide the kinds derived from it.
  try {
    call();
  } catch (const AccountingRefusedException& e) {
    return "AccountingRefusedException: " + e.Message();
  } catch (const base::KeyNotFoundException& e) {
    return "KeyNotFoundException: " + e.Message();
  } catch (const application::RelayNotPermittedException& e) {
    return "RelayNotPermittedException: " + e.Message();
  } catch (const application::RelayException& e) {
    return "RelayException: " + e.Message();
  } catch (const std::exception& e) {
    // Labelled so that an exception outside the listed kinds shows up as a mismatch with its text,
    // instead of ending the test.
    return std::string("other: ") + e.what();
  }
  // Reached only when the call returned normally, so a refusal that is swallowed fails the
  // comparison.
  return "no exception";
}

TEST(AccountingRelayClients, RefusalsBecomeTheDeclaredExceptions) {
  // The type names as they travel in a fault reply. They are text to be matched, and need not
  // resemble the C++ names of the exceptions they lead to.
  const std::string refused = "Tirsane.Accounting.Application.AccountingRefusedException";
  const std::string keyNotFound = "System.Collections.Generic.KeyNotFoundException";
  // The first three members make up the fault reply, and the last is the text Outcome should give
  // for it.
  struct Case {
    const char* code;
    std::string type;
    std::string message;
    std::string outcome;
  };
  // The type counts only with the code "refused": the same type under "not_permitted" or
  // "unavailable" leads to a relay exception. Under "refused", an unknown type, an empty one or
  // one differing only in letter case falls back to RelayException, whose message is the code and
  // the text, as in "refused: No.". An empty message with a known type gives that exception's
  // default text.
  const Case cases[] = {
      {"refused", refused, "Only a draft can be deleted — INV-7 was sent.",
       "AccountingRefusedException: Only a draft can be deleted — INV-7 was sent."},
      {"refused", refused, "",
       "AccountingRefusedException: Operation is not valid due to the current state of the object."},
      {"refused", keyNotFound, "", "KeyNotFoundException: The given key was not present in the dictionary."},
      {"refused", keyNotFound, "No invoice INV-9.", "KeyNotFoundException: No invoice INV-9."},
      {"refused", "System.InvalidOperationException", "No.", "RelayException: refused: No."},
      {"refused", "tirsane.accounting.application.AccountingRefusedException", "No.",
       "RelayException: refused: No."},
      {"refused", "", "No.", "RelayException: refused: No."},
      {"not_permitted", refused, "Admins only.", "RelayNotPermittedException: not_permitted: Admins only."},
      {"unavailable", refused, "Later.", "RelayException: unavailable: Later."},
  };
  Install at;
  InvoiceCommandsRelayClient invoices(at.relay);
  BookAdministrationRelayClient administration(at.relay);
  for (const Case& c : cases) {
    // The same body answers one operation that returns a text and one that returns nothing, so
    // both ways of finishing a task must translate faults alike.
    const std::string body = Install::FaultReply(c.code, c.type, c.message);
    at.Answer(op::InvoiceCommandsDelete, body);
    at.Answer(op::BookAdministrationCreateBooks, body);
    EXPECT_EQ(Outcome([&] { invoices.DeleteAsync("INV-7").Result(); }), c.outcome) << body;
    EXPECT_EQ(Outcome([&] { administration.CreateBooksAsync("freight").GetResult(); }), c.outcome) << body;
  }
  // A refusal can also be caught as InvalidOperationException, so callers that handle only this
  // base kind still see it.
  EXPECT_THROW(
      {
        at.Answer(op::InvoiceCommandsDelete, Install::FaultReply("refused", refused, "x"));
        invoices.DeleteAsync("INV-7").Result();
      },
      base::InvalidOperationException);
}

TEST(AccountingRelayClients, RepliesWithoutAValueGiveNone) {
  Install at;
  InvoiceQueriesRelayClient invoices(at.relay);
  BookReadsRelayClient books(at.relay);
  InvoiceCommandsRelayClient commands(at.relay);
  // A reply that lacks the value and one that has it as null must be read the same way.
  for (const char* body : {"{}", R"({"value":null})"}) {
    at.Answer(op::InvoiceQueriesOpen, body);
    at.Answer(op::InvoiceQueriesRoster, body);
    at.Answer(op::BookReadsReconciliationIds, body);
    at.Answer(op::InvoiceCommandsDelete, body);
    // What stands for no value depends on the return type: records and texts give nullopt, lists
    // give nullptr. A caller must therefore test a list for null before going through it.
    EXPECT_EQ(invoices.OpenAsync("INV-7").Result(), std::nullopt) << body;
    EXPECT_EQ(invoices.RosterAsync(InvoiceFilter::All, "", March1).Result(), nullptr) << body;
    EXPECT_EQ(books.ReconciliationIdsAsync().Result(), nullptr) << body;
    // For a delete, no text means that there was no refusal, so an empty body counts as success
    // here.
    EXPECT_EQ(commands.DeleteAsync("INV-7").Result(), std::nullopt) << body;
  }
}

// Gives the name of the rejected parameter. Other kinds of exception are not caught here and would
// fail the calling test.
std::string ArgumentNullName(const std::function<void()>& call) {
  try {
    call();
  } catch (const base::ArgumentNullException& e) {
    return e.ParamName();
  }
  return "no exception";
}

TEST(AccountingRelayClients, RegistrationAddsEveryPortOnceInTheOrdinalOrderOfTheirNames) {
  Install at;
  base::ServiceCollection services;
  // With both arguments null the collection is reported, which fixes the order of the checks:
  // services first, then relay.
  EXPECT_EQ(ArgumentNullName([] { AccountingClientRegistration::AddAccountingClient(nullptr, nullptr); }),
            "services");
  EXPECT_EQ(ArgumentNullName([&] { AccountingClientRegistration::AddAccountingClient(&services, nullptr); }),
            "relay");
  EXPECT_EQ(
      ArgumentNullName([] { AccountingRelayRegistration::AddRelayedAccountingPorts(nullptr, nullptr); }),
      "services");
  EXPECT_EQ(
      ArgumentNullName([&] { AccountingRelayRegistration::AddRelayedAccountingPorts(&services, nullptr); }),
      "relay");
  // The constructors check the relay themselves, so a client cannot be made without one even
  // outside the registration.
  EXPECT_EQ(ArgumentNullName([] { SettlementStoreReadsRelayClient client(nullptr); }), "relay");
  EXPECT_EQ(ArgumentNullName([] { InvoiceQueriesRelayClient client(nullptr); }), "relay");
  // The calls refused above for a null relay were given this collection, so it also shows that the
  // check comes before anything is added.
  EXPECT_TRUE(services.Descriptors().empty());

  // An earlier registration stays; the relay client added after it is the one resolved.
  auto earlier = std::make_shared<InvoiceQueriesRelayClient>(at.relay);
  // Takes place 0 in the collection, which is why the checks below start at 1.
  services.AddSingleton<IInvoiceQueries>(earlier);
  // The addresses are compared because the method has to return the collection it was given, not
  // another one, so that calls can be chained.
  EXPECT_EQ(&AccountingClientRegistration::AddAccountingClient(&services, at.relay), &services);
  // Ordinal order compares the names character by character, so IReconcileQueries comes before
  // IReportQueries, as "c" sorts before "p". A new port has to be entered at its place in this
  // order.
  const std::type_index order[] = {
      typeid(IAccountCommands),      typeid(IAccountQueries),      typeid(IBillCommands),
      typeid(IBillQueries),          typeid(IBookAdministration),  typeid(IBookReads),
      typeid(IChargeCodeCommands),   typeid(IChargeCodeQueries),   typeid(IContactCommands),
      typeid(IContactQueries),       typeid(IDashboardQueries),    typeid(IInvoiceCommands),
      typeid(IInvoiceQueries),       typeid(IJournalCommands),     typeid(IJournalQueries),
      typeid(IOrganizationCommands), typeid(IOrganizationQueries), typeid(IRateCommands),
      typeid(IRateQueries),          typeid(IReconcileCommands),   typeid(IReconcileQueries),
      typeid(IReportQueries),        typeid(ISampleLedgerQueries), typeid(ISettingsQueries),
      typeid(ISettlementCommands),   typeid(ISettlementQueries),   typeid(ISettlementStoreReads)};
  const auto& added = services.Descriptors();
  // The 27 ports plus the earlier registration make 28. It must stop the test on failure, because
  // the loop reads added[i + 1].
  ASSERT_EQ(added.size(), 1 + std::size(order));
  std::vector<const void*> instances;
  for (std::size_t i = 0; i < std::size(order); ++i) {
    const base::ServiceDescriptor& descriptor = added[i + 1];
    EXPECT_EQ(descriptor.ServiceType, order[i]) << i;
    EXPECT_EQ(descriptor.Lifetime, base::ServiceLifetime::Singleton) << i;
    // Checked before the instance is used below. The clients are registered as finished objects,
    // so resolving one does not construct it.
    ASSERT_TRUE(descriptor.IsReadyInstance()) << i;
    instances.push_back(descriptor.Instance.get());
  }
  // std::unique only notices equal neighbours, so the addresses are sorted first. If its result is
  // still the end, no two ports share one client object.
  std::sort(instances.begin(), instances.end());
  EXPECT_EQ(std::unique(instances.begin(), instances.end()), instances.end());

  const auto provider = services.BuildServiceProvider();
  // Two registrations exist for this port, and asking for a single service gives the later one.
  const auto resolved = provider->GetRequiredService<IInvoiceQueries>();
  EXPECT_NE(resolved, earlier);
  // The cast gives null for any other class, so this checks the concrete client behind the
  // interface.
  EXPECT_NE(dynamic_cast<InvoiceQueriesRelayClient*>(resolved.get()), nullptr);
  // Asking for all services of the port still returns both, so the earlier registration was kept
  // and not replaced.
  EXPECT_EQ(provider->GetServices<IInvoiceQueries>().size(), 2u);
  // This port has no row in the operations table, so its client is checked here, by class.
  EXPECT_NE(dynamic_cast<SettlementStoreReadsRelayClient*>(
                provider->GetRequiredService<ISettlementStoreReads>().get()),
            nullptr);
}

}  // namespace
}  // namespace modules::accounting
