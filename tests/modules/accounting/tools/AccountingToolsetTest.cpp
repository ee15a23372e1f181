/*
 * Exercises the accounting agent tools through their real registration, with a scripted install
 * answering behind the relay. The tests compare the text a tool gives the agent with exact
 * strings, and the calls recorded by the install with the arguments expected on the wire. Each
 * test builds its own ToolsOverBook, so recorded calls never carry over from one test to the next.
 * Within a test they accumulate, and ArgsOf reports the latest call of a method, so an assertion
 * on arguments depends on which tool call ran just before it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "application/agents/AgentToolArguments.h"
#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "base/JsonWriter.h"
#include "base/ServiceProvider.h"
#include "modules/accounting/services/AccountingClientRegistration.h"
#include "modules/accounting/support/AccountingInstall.h"
#include "modules/accounting/tools/AccountingAgentToolRegistration.h"
#include "modules/accounting/tools/AccountingToolset.h"
#include "support/HeldClock.h"
#include "support/RelayOverFakeInstall.h"

namespace modules::accounting {
namespace {

using application::AgentToolArguments;

// The toolset as the composition registers it (twice, to show it lands once), over the scripted book,
// on the clock of its morning.
struct ToolsOverBook {
  ToolsOverBook() {
    accounting_test::ScriptAccounting(install);
    base::ServiceCollection services;
    // The clock is fixed at noon on 14 March 2025 because tool answers depend on the day: the
    // roster request carries it as "today" and the dashboard request as "asAt". With the machine's
    // clock, those exact argument strings would fail on any other day.
    services.AddSingleton<base::TimeProvider>(
        test_support::HeldClock::At(base::DateTime(2025, 3, 14, 12, 0, 0)));
    AccountingClientRegistration::AddAccountingClient(&services,
                                                      test_support::RelayOverFakeInstall::RelayTo(install));
    AccountingAgentToolRegistration::AddAccountingAgentTools(&services);
    AccountingAgentToolRegistration::AddAccountingAgentTools(&services);
    provider = services.BuildServiceProvider();
  }

  std::vector<std::shared_ptr<application::IAgentToolSource>> Sources() const {
    return provider->GetServices<application::IAgentToolSource>();
  }
  std::string Call(const std::string& name, AgentToolArguments args = {}) {
    // Looks the tool up by its exact name and blocks on Result() until the answer is there, so
    // tests read as plain sequential code. An exception from the tool comes out here, which the
    // missing-invoice check relies on.
    for (const auto& tool : Sources().front()->Tools())
      if (tool.Name == name) return tool.Implementation->InvokeAsync(args).Result();
    // A misspelt tool name ends the test with an exception instead of giving an empty answer that
    // could be mistaken for the tool's own.
    throw std::runtime_error("no tool " + name);
  }
  // One text argument; none leaves it out.
  std::string Call(const std::string& name, const char* parameter, std::optional<std::string> value) {
    AgentToolArguments args;
    if (value) args.Set(parameter, *value);
    return Call(name, args);
  }
  std::vector<std::string> Methods() const {
    std::vector<std::string> methods;
    for (const auto& call : install.Calls()) methods.emplace_back(call.Find("method")->GetString());
    return methods;
  }
  // Matches on the method name alone, not on the service, and each match overwrites the one
  // before, so the last call wins. The result is empty when the method was never called.
  std::string ArgsOf(const std::string& method) const {
    std::string found;
    for (const auto& call : install.Calls())
      if (call.Find("method")->GetString() == method) found = base::JsonWriter::Serialize(*call.Find("args"));
    return found;
  }

  // Declared before the provider so that it is destroyed after it: the provider's services hold a
  // relay made from this install.
  test_support::ScriptedInstall install;
  std::shared_ptr<base::ServiceProvider> provider;
};

// Splits on newlines and keeps what follows the last one, so the result has at least one element.
// "a\nb" gives two lines, "" gives one empty line, and "a\n" gives "a" and an empty line; a stray
// newline at the end of an answer therefore shows up in the line counts.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

TEST(AccountingToolsetTest, OneSourceOfEightToolsBuiltOnceWithQuestionsOnlyOnTheWrites) {
  ToolsOverBook book;
  const auto sources = book.Sources();
  // One source although the constructor registers the tools twice. This is an ASSERT because
  // front() on an empty list would be undefined.
  ASSERT_EQ(sources.size(), 1u);
  const auto& source = *sources.front();
  EXPECT_EQ(source.ModuleId(), "accounting");
  EXPECT_EQ(source.Scope(), "invoices, bills, payments, reports and the ledger");
  EXPECT_TRUE(source.Available());
  const auto& first = source.Tools();
  // Compares addresses, not contents: both calls must return the same list, so it is not rebuilt
  // on each request.
  EXPECT_EQ(&first, &source.Tools());
  struct Expected {
    const char* name;
    const char* risk;
    bool enabled;
    const char* signature;
  };
  // The order counts, since the loop compares by index and the question checks below use positions
  // 5 to 7. A question mark in a signature marks a parameter that may be left out.
  const Expected expected[] = {
      {"list_invoices", "read-only", true, "list_invoices(filter?, query?)"},
      {"read_invoice", "read-only", true, "read_invoice(number)"},
      {"invoice_totals", "read-only", true, "invoice_totals()"},
      {"accounting_dashboard", "read-only", true, "accounting_dashboard()"},
      {"run_accounting_report", "read-only", false, "run_accounting_report(statement?, period?, basis?)"},
      {"record_invoice_payment", "rw", false, "record_invoice_payment(number, amount)"},
      {"void_invoice", "rw", false, "void_invoice(number)"},
      {"approve_bill", "rw", false, "approve_bill(number)"},
  };
  // Must stop the test on a mismatch, as the loop runs to the size of the tool list and would
  // index past the end of the expected table if there were more tools.
  ASSERT_EQ(first.size(), std::size(expected));
  for (std::size_t i = 0; i < first.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(first[i].Name, expected[i].name);
    EXPECT_EQ(first[i].Risk, expected[i].risk);
    EXPECT_EQ(first[i].DefaultEnabled, expected[i].enabled);
    EXPECT_EQ(first[i].Implementation->ToString(), expected[i].signature);
    // Ties the two properties together in both directions: a write without a question fails, and
    // so does a read that asks one.
    EXPECT_EQ(first[i].ApprovalQuestion.has_value(), first[i].Risk == "rw");
  }
  EXPECT_EQ(first[5].ApprovalQuestion,
            "Record a payment against this invoice \u2014 allow record_invoice_payment?");
  EXPECT_EQ(first[6].ApprovalQuestion, "Void an invoice (irreversible) \u2014 allow void_invoice?");
  EXPECT_EQ(first[7].ApprovalQuestion, "Approve a bill for payment \u2014 allow approve_bill?");
  // The schema announces a number, yet the tool also takes the amount as text, as the payment
  // cases in the last test show.
  EXPECT_EQ(first[5]
                .Implementation->ParametersSchema()
                .Find("properties")
                ->Find("amount")
                ->Find("type")
                ->GetString(),
            "number");
  // Registering, resolving and describing the tools must not contact the install; only invoking
  // one does.
  EXPECT_TRUE(book.install.Calls().empty());

  base::ServiceCollection* none = nullptr;
  // A null collection is refused at registration and a toolset with no ports at construction, so
  // bad wiring shows up before a tool is invoked.
  EXPECT_THROW(AccountingAgentToolRegistration::AddAccountingAgentTools(none), base::ArgumentNullException);
  EXPECT_THROW(AccountingToolset(AccountingToolset::Ports{}), base::ArgumentNullException);
}

TEST(AccountingToolsetTest, ListsInvoicesByAnyCaseOfTheFilterAndRefusesAnUnknownOne) {
  ToolsOverBook book;
  const std::string all = book.Call("list_invoices", "filter", "all");
  EXPECT_EQ(LinesOf(all).size(), 25u);  // thirty less the five void
  EXPECT_EQ(LinesOf(all).front(), "INV-1001  Nordhafen Logistik GmbH  4200.00  outstanding 0.00  Paid");
  // A missing, an empty and a blank filter all mean "all", the same answer as naming it.
  for (const std::optional<std::string>& blank :
       {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("  ")})
    EXPECT_EQ(book.Call("list_invoices", "filter", blank), all) << blank.value_or("(null)");

  const std::string overdue = book.Call("list_invoices", "filter", "Overdue");
  EXPECT_EQ(LinesOf(overdue).size(), 5u);
  for (const auto& line : LinesOf(overdue)) EXPECT_TRUE(line.ends_with("  Overdue")) << line;
  EXPECT_EQ(book.Call("list_invoices", "filter", "overdue"), overdue);
  // The filter's number works as well as its name: 3 is the value sent for overdue, as the next
  // check shows. That check sees the call made here, being the latest, and also that a query left
  // out travels as an empty string.
  EXPECT_EQ(book.Call("list_invoices", "filter", "3"), overdue);
  EXPECT_EQ(book.ArgsOf("RosterAsync"), R"({"filter":3,"query":"","today":"2025-03-14"})");

  // The count is taken before the two bad filters and compared after them, proving that both are
  // refused without asking the install. "9" shows that being a number is not enough; it has to be
  // the value of a known filter.
  const auto asked = book.install.Calls().size();
  EXPECT_EQ(book.Call("list_invoices", "filter", "cleared"),
            "Unknown filter 'cleared'. One of: all, draft, sent, overdue, paid.");
  EXPECT_EQ(book.Call("list_invoices", "filter", "9"),
            "Unknown filter '9'. One of: all, draft, sent, overdue, paid.");
  EXPECT_EQ(book.install.Calls().size(), asked);

  EXPECT_EQ(book.Call("list_invoices", "query", "Zollamt"), "No invoices match.");
  // Filter and query apply together, and the lower-case "inv-1029" still finds INV-1029.
  EXPECT_EQ(book.Call("list_invoices", AgentToolArguments().Set("filter", "draft").Set("query", "inv-1029")),
            "INV-1029  Elbe Container Lines  3300.00  outstanding 3300.00  Draft");
}

TEST(AccountingToolsetTest, ReadsOneInvoiceTheTotalsAndTheDashboard) {
  ToolsOverBook book;
  // The two lines add up to the total in the heading: 6000.75 + 120.00 = 6120.75, all of it
  // outstanding.
  EXPECT_EQ(book.Call("read_invoice", "number", "INV-1003"),
            "INV-1003  Weser Freight AG  6120.75  outstanding 6120.75  Overdue\n"
            "Issued 2025-01-25 \u00B7 due 2025-02-08\n"
            "  Port haulage Hamburg \u2014 Bremen  6000.75\n"
            "  Fuel surcharge  120.00");
  EXPECT_EQ(book.Call("invoice_totals"), "Outstanding 54966.25 \u00B7 5 overdue worth 17520.75");
  const auto dashboard = LinesOf(book.Call("accounting_dashboard"));
  // The whole answer is compared, so the order of the sections is fixed too. Attention entries
  // keep the separator even with nothing after it, as the last line shows.
  EXPECT_EQ(dashboard,
            (std::vector<std::string>{
                "Book: Quarnix Haulage GmbH",
                "Cash 48623.15 \u00B7 receivable 54966.25 \u00B7 payable 24990.20 (as at 2025-03-14)",
                "Net income Mar 2025: 15814.75",
                "UNBALANCED J-311 out by 9.00",
                "Attention: 5 invoices overdue \u2014 17,520.75 still open",
                "Attention: 5 bills to approve \u2014 AB-2 has no document attached",
                "Attention: Bank reconciliation open \u2014 4 lines unmatched in Mar 2025",
                "Attention: J-311 out of balance \u2014 ",
            }));
  // The tool takes no parameters, so the date comes from the clock and the period, March, is
  // chosen without the agent naming one.
  EXPECT_EQ(book.ArgsOf("LoadAsync"), R"({"asAt":"2025-03-14","period":{"label":"Mar 2025"}})");
  // An invoice the install does not hold is a fault of the call, for the agent runtime to report.
  book.install.OnCall("accounting", "IInvoiceQueries", "OpenAsync", test_support::Reply{500, ""});
  EXPECT_ANY_THROW(book.Call("read_invoice", "number", "INV-9999"));
}

TEST(AccountingToolsetTest, RunsAStatementOnlyWhenItAndTheBasisParse) {
  ToolsOverBook book;
  struct Case {
    std::optional<std::string> statement;
    std::optional<std::string> basis;
    const char* answer;
  };
  // The statement is checked before the basis: the first case has both wrong and only the
  // statement is reported, with a missing one shown as ''. The third has a good statement, so its
  // basis is reached and refused.
  const Case refused[] = {
      {std::nullopt, std::string("weekly"),
       "Unknown statement ''. One of: profitandloss, balancesheet, trialbalance."},
      {std::string("cashflow"), std::nullopt,
       "Unknown statement 'cashflow'. One of: profitandloss, balancesheet, trialbalance."},
      {std::string("ProfitAndLoss"), std::string("weekly"), "Unknown basis 'weekly'. One of: accrual, cash."},
  };
  for (const auto& c : refused) {
    AgentToolArguments args;
    if (c.statement) args.Set("statement", *c.statement);
    if (c.basis) args.Set("basis", *c.basis);
    EXPECT_EQ(book.Call("run_accounting_report", args), c.answer);
  }
  EXPECT_TRUE(book.install.Calls().empty());

  const auto report = LinesOf(book.Call(
      "run_accounting_report",
      AgentToolArguments().Set("statement", "profitandloss").Set("period", "Mar 2025").Set("basis", " ")));
  // A blank basis falls back to accrual, sent as 0, just as a blank filter falls back to all.
  EXPECT_EQ(book.ArgsOf("RunAsync"), R"({"statement":0,"period":"Mar 2025","basis":0,"comparative":false})");
  // Has to be an ASSERT, since the checks below index up to report[12].
  ASSERT_EQ(report.size(), 13u);
  EXPECT_EQ(report[0],
            "Profit and loss \u00B7 Mar 2025 \u00B7 Accrual basis \u00B7 1 Mar 2025 to 31 Mar 2025");
  EXPECT_EQ(report[1], "Income  0.00");
  EXPECT_EQ(report[2], "  Haulage  30230.50");
  // The same figure as the dashboard's net income for March.
  EXPECT_EQ(report[12], "Net income  15814.75");
  book.Call("run_accounting_report", AgentToolArguments().Set("statement", "2").Set("basis", "CASH"));
  // Statement and basis parse like the filter, by number or in any case: "2" and "CASH" arrive as
  // 2 and 1. The period left out is sent as null, not as an empty string.
  EXPECT_EQ(book.ArgsOf("RunAsync"), R"({"statement":2,"period":null,"basis":1,"comparative":false})");
}

TEST(AccountingToolsetTest, WritesAnswerWhatTheServiceDidOrItsRefusal) {
  ToolsOverBook book;
  struct Case {
    const char* tool;
    AgentToolArguments args;
    const char* answer;
  };
  // The first amount is a JSON number and the second is text; both are accepted. Paying 6120.75 on
  // INV-1003 covers exactly what it owes, so it turns Paid. The refusals come back as ordinary
  // answers, not as exceptions.
  const Case cases[] = {
      {"record_invoice_payment",
       AgentToolArguments()
           .Set("number", "INV-1019")
           .Set("amount", base::JsonValue::NumberFromText("1234.5")),
       "Recorded 1234.50 against INV-1019 \u2014 now Sent, outstanding 8086.00."},
      {"record_invoice_payment", AgentToolArguments().Set("number", "INV-1003").Set("amount", "6120.75"),
       "Recorded 6120.75 against INV-1003 \u2014 now Paid, outstanding 0.00."},
      {"void_invoice", AgentToolArguments().Set("number", "INV-1025"), "INV-1025 is now Void."},
      {"void_invoice", AgentToolArguments().Set("number", "INV-1001"),
       "INV-1001 is paid; reverse its receipts first."},
      {"approve_bill", AgentToolArguments().Set("number", "ab-7"), "AB-7 approved."},
      {"approve_bill", AgentToolArguments().Set("number", "AB-2"),
       "Not approved: AB-2 cannot be approved without its document."},
      {"approve_bill", AgentToolArguments().Set("number", "AB-99"), "No bill numbered 'AB-99'."},
  };
  // All cases share one book, so the checks after the loop see the last call of each method;
  // reordering the table changes what they find.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool);
    EXPECT_EQ(book.Call(c.tool, c.args), c.answer);
  }
  EXPECT_EQ(book.ArgsOf("RecordPaymentAsync"), R"({"number":"INV-1003","amount":6120.75})");
  // The bill is found by its number and approved under the number as stored.
  EXPECT_EQ(book.ArgsOf("ApproveAsync"), R"({"number":"AB-2"})");
  std::vector<std::string> approvals;
  for (const auto& call : book.install.Calls())
    if (call.Find("method")->GetString() == "ApproveAsync")
      approvals.push_back(base::JsonWriter::Serialize(*call.Find("args")));
  // Two approvals for three approve_bill cases: "ab-7" is sent as AB-7, AB-2 is sent and refused
  // by the install, and AB-99 is never sent because the lookup found no bill.
  EXPECT_EQ(approvals, (std::vector<std::string>{R"({"number":"AB-7"})", R"({"number":"AB-2"})"}));
  EXPECT_EQ(book.ArgsOf("RosterAsync"), R"({"status":null,"query":"AB-99"})");
}

}  // namespace
}  // namespace modules::accounting
