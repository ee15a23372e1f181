/*
 * Offers the accounting ports to an agent as named tools that answer in plain text. The
 * constructor puts the ports into one shared, constant block; Tools() builds the descriptors on
 * first use; each descriptor's callable reads its arguments and starts one of the coroutines in
 * the unnamed namespace. Such a coroutine calls its port, awaits the answer and renders it through
 * Row and Money. An unknown choice comes back as a sentence listing the valid ones, not as an
 * exception. Records a port leaves out are replaced by default ones, and null list entries are
 * skipped.
 */
#include "modules/accounting/tools/AccountingToolset.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "base/EnumText.h"
#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "base/Text.h"
#include "base/TimeProvider.h"
#include "modules/accounting/contracts/books/Report.h"
#include "modules/accounting/contracts/dashboard/AccountingPeriod.h"
#include "modules/accounting/contracts/documents/InvoiceDetail.h"
#include "modules/accounting/contracts/documents/InvoiceVoidResult.h"
#include "modules/accounting/contracts/ports/IBillCommands.h"
#include "modules/accounting/contracts/ports/IBillQueries.h"
#include "modules/accounting/contracts/ports/IDashboardQueries.h"
#include "modules/accounting/contracts/ports/IInvoiceCommands.h"
#include "modules/accounting/contracts/ports/IInvoiceQueries.h"
#include "modules/accounting/contracts/ports/IReportQueries.h"
#include "modules/accounting/tools/AccountingToolTexts.h"

namespace modules::accounting {

namespace {

using application::AgentToolArguments;
using application::AgentToolFunction;
using application::AgentToolParameter;
using application::AgentToolParameterKind;
using Ports = AccountingToolset::Ports;

// A member by its name in any letter case, or by the number of a defined member; none for anything
// else. Blank text gives `fallback` (none without one).
template <class E>
std::optional<E> ParseChoice(const std::optional<std::string>& text, std::optional<E> fallback) {
  // Blank and unknown are kept apart: blank text yields the fallback, while text that matches
  // nothing yields none even when a fallback exists, so a typing error is never taken for the
  // default.
  if (!text || base::IsBlank(*text)) return fallback;
  const std::string trimmed = base::Trim(*text);
  const std::string lower = base::ToLowerInvariant(trimmed);
  for (const auto& entry : base::EnumText<E>::Names)
    if (base::ToLowerInvariant(entry.Name) == lower) return entry.Value;
  // Names were tried first; now the whole trimmed text must be a number. "2x" parses as 2 but
  // stops before the x, so it is refused, and a value too large for 64 bits sets the error and is
  // refused as well.
  std::int64_t number = 0;
  const char* end = trimmed.data() + trimmed.size();
  const auto [stop, error] = std::from_chars(trimmed.data(), end, number);
  if (error == std::errc() && stop == end)
    for (const auto& entry : base::EnumText<E>::Names)
      if (static_cast<std::int64_t>(entry.Value) == number) return entry.Value;
  return std::nullopt;
}

// "Unknown filter 'x'. One of: all, draft, sent, overdue, paid."
template <class E>
std::string UnknownChoice(const char* what, const std::optional<std::string>& text) {
  // Names are shown in lower case because ParseChoice ignores case. Absent text is printed as
  // empty quotes.
  std::vector<std::string> names;
  for (const auto& entry : base::EnumText<E>::Names) names.push_back(base::ToLowerInvariant(entry.Name));
  return std::string("Unknown ") + what + " '" + text.value_or("") + "'. One of: " + base::Join(", ", names) +
         ".";
}

// The reverse of ParseChoice: a value that has no entry in the table is written as its number, so
// the caller always gets some text.
template <class E>
std::string NameOf(E value) {
  for (const auto& entry : base::EnumText<E>::Names)
    if (entry.Value == value) return std::string(entry.Name);
  return std::to_string(static_cast<std::int64_t>(value));
}

// The calendar day in the clock's local time zone, not the UTC day; near midnight the two can
// differ, and with them what counts as overdue.
base::DateOnly TodayOf(const base::TimeProvider& clock) {
  return base::DateOnly::FromDateTime(clock.GetLocalNow().DateTime());
}

std::string Iso(const base::DateOnly& date) {
  return date.ToString("yyyy-MM-dd");
}

// Like the other coroutines here, this one takes its parameters by value. They are stored in the
// coroutine itself and survive the wait, and the copied pointer keeps the ports alive until the
// answer is ready.
base::Task<std::string> ListInvoicesAsync(std::shared_ptr<const Ports> ports,
                                          std::optional<std::string> filter, std::optional<std::string> query,
                                          base::CancellationToken cancellation) {
  const std::optional<InvoiceFilter> chosen = ParseChoice<InvoiceFilter>(filter, InvoiceFilter::All);
  if (!chosen) co_return UnknownChoice<InvoiceFilter>("filter", filter);
  // Read once, before the wait, so that the query and the rendered rows judge the invoices by the
  // same day even if midnight passes in between.
  const base::DateOnly today = TodayOf(*ports->Clock);
  auto listing =
      ports->InvoiceQueries->RosterAsync(*chosen, query.value_or(""), today, std::move(cancellation));
  const base::wire::RecordList<InvoiceSummary> rows = co_await std::move(listing);
  std::vector<std::string> lines;
  // A null list, an empty list and a list of null rows all end in the same "No invoices match."
  // reply.
  if (rows)
    for (const auto& row : *rows)
      if (row) lines.push_back(AccountingToolset::Row(*row, today));
  if (lines.empty()) co_return "No invoices match.";
  co_return base::Join("\n", lines);
}

base::Task<std::string> ReadInvoiceAsync(std::shared_ptr<const Ports> ports, std::string number,
                                         base::CancellationToken cancellation) {
  auto opening = ports->InvoiceQueries->OpenAsync(number, std::move(cancellation));
  const std::optional<InvoiceDetail> detail = co_await std::move(opening);
  // Default records stand in for an absent detail or summary, so the text below needs no null
  // checks of its own. The row and the date line are therefore always written, and the invoice
  // lines follow only if there are any.
  const InvoiceDetail invoice = detail.value_or(InvoiceDetail{});
  const InvoiceSummary summary = invoice.Summary.value_or(InvoiceSummary{});
  std::vector<std::string> lines{AccountingToolset::Row(summary, TodayOf(*ports->Clock)),
                                 "Issued " + Iso(summary.Issued) + " \u00B7 due " + Iso(summary.Due)};
  if (invoice.Lines)
    for (const auto& line : *invoice.Lines)
      if (line)
        lines.push_back("  " + line->Description.value_or("") + "  " +
                        AccountingToolset::Money(line->Amount()));
  co_return base::Join("\n", lines);
}

base::Task<std::string> InvoiceTotalsAsync(std::shared_ptr<const Ports> ports,
                                           base::CancellationToken cancellation) {
  auto reading = ports->InvoiceQueries->TotalsAsync(std::move(cancellation));
  const std::optional<InvoiceTotals> read = co_await std::move(reading);
  const InvoiceTotals totals = read.value_or(InvoiceTotals{});
  co_return "Outstanding " + AccountingToolset::Money(totals.Outstanding) + " \u00B7 " +
      std::to_string(totals.OverdueCount) + " overdue worth " + AccountingToolset::Money(totals.OverdueValue);
}

base::Task<std::string> DashboardAsync(std::shared_ptr<const Ports> ports,
                                       base::CancellationToken cancellation) {
  // One date serves both as the day of the snapshot and as the day that picks the accounting
  // period, so the two cannot disagree.
  const base::DateOnly today = TodayOf(*ports->Clock);
  auto loading =
      ports->DashboardQueries->LoadAsync(today, AccountingPeriod::For(today), std::move(cancellation));
  const std::optional<DashboardSnapshot> loaded = co_await std::move(loading);
  const DashboardSnapshot snapshot = loaded.value_or(DashboardSnapshot{});
  const BookProfile book = snapshot.Book.value_or(BookProfile{});
  const Balances balances = snapshot.Balances.value_or(Balances{});
  const ProfitAndLoss result = snapshot.ProfitAndLoss.value_or(ProfitAndLoss{});
  // These three lines are always present; a missing name or period label leaves only a blank in
  // its place.
  std::vector<std::string> lines{
      "Book: " + book.Name.value_or(""),
      "Cash " + AccountingToolset::Money(balances.CashOnHand) + " \u00B7 receivable " +
          AccountingToolset::Money(balances.Receivable) + " \u00B7 payable " +
          AccountingToolset::Money(balances.Payable) + " (as at " + Iso(balances.AsAt) + ")",
      "Net income " + result.Period.value_or(AccountingPeriod{}).Label.value_or("") + ": " +
          AccountingToolset::Money(result.NetIncome)};
  // Unbalanced entries are listed before the attention items. Either list may be null, and then
  // adds no lines.
  if (snapshot.Unbalanced)
    for (const auto& entry : *snapshot.Unbalanced)
      if (entry)
        lines.push_back("UNBALANCED " + entry->Key.value_or("") + " out by " +
                        AccountingToolset::Money(entry->OutBy));
  if (snapshot.Attention)
    for (const auto& item : *snapshot.Attention)
      if (item)
        lines.push_back("Attention: " + item->Title.value_or("") + " \u2014 " + item->Detail.value_or(""));
  co_return base::Join("\n", lines);
}

base::Task<std::string> RunReportAsync(std::shared_ptr<const Ports> ports,
                                       std::optional<std::string> statement,
                                       std::optional<std::string> period, std::optional<std::string> basis,
                                       base::CancellationToken cancellation) {
  // The statement is read first: with both bad, the model hears about the statement.
  const std::optional<ReportStatement> chosen = ParseChoice<ReportStatement>(statement, std::nullopt);
  // The statement has no fallback, so leaving it out ends here too, with the valid names in the
  // reply. The parameter is declared optional in Build, which lets such a call get this far.
  if (!chosen) co_return UnknownChoice<ReportStatement>("statement", statement);
  const std::optional<ReportBasis> chosenBasis = ParseChoice<ReportBasis>(basis, ReportBasis::Accrual);
  if (!chosenBasis) co_return UnknownChoice<ReportBasis>("basis", basis);
  // The period is handed on as the model wrote it, without being parsed here, and may be absent.
  auto running =
      ports->ReportQueries->RunAsync(*chosen, period, *chosenBasis, false, std::move(cancellation));
  const std::optional<Report> ran = co_await std::move(running);
  const Report report = ran.value_or(Report{});
  std::vector<std::string> lines{report.BasisLine()};
  // Each level of depth indents by two spaces, so depth 2 gives four. A negative depth is raised
  // to 0 first, because converting it to an unsigned size would ask for an enormous string.
  if (report.Lines)
    for (const auto& line : *report.Lines)
      if (line)
        lines.push_back(std::string(2 * static_cast<std::size_t>(std::max(line->Depth, 0)), ' ') +
                        line->Label.value_or("") + "  " + AccountingToolset::Money(line->Amount));
  co_return base::Join("\n", lines);
}

base::Task<std::string> RecordPaymentAsync(std::shared_ptr<const Ports> ports, std::string number,
                                           base::Decimal amount, base::CancellationToken cancellation) {
  auto recording = ports->InvoiceCommands->RecordPaymentAsync(number, amount, std::move(cancellation));
  const std::optional<InvoiceDetail> detail = co_await std::move(recording);
  // Each value_or returns its own copy, so the summary does not refer to the temporary detail it
  // was taken from.
  const InvoiceSummary summary = detail.value_or(InvoiceDetail{}).Summary.value_or(InvoiceSummary{});
  // The number and amount are repeated from the request, whereas the status and the outstanding
  // sum come from the invoice that the service returned after recording.
  co_return "Recorded " + AccountingToolset::Money(amount) + " against " + number + " \u2014 now " +
      summary.Chip(TodayOf(*ports->Clock)) + ", outstanding " +
      AccountingToolset::Money(summary.Outstanding) + ".";
}

base::Task<std::string> VoidInvoiceAsync(std::shared_ptr<const Ports> ports, std::string number,
                                         base::CancellationToken cancellation) {
  auto voiding = ports->InvoiceCommands->VoidAsync(number, std::move(cancellation));
  const std::optional<InvoiceVoidResult> voided = co_await std::move(voiding);
  const InvoiceVoidResult result = voided.value_or(InvoiceVoidResult{});
  // A refusal ends the reply with the service's own words; the sentence below is reached only when
  // there is none.
  if (result.Refusal) co_return *result.Refusal;
  const InvoiceSummary summary = result.Invoice.value_or(InvoiceDetail{}).Summary.value_or(InvoiceSummary{});
  // The number comes from the returned invoice, not from the request, so it appears in its stored
  // spelling.
  co_return summary.Number.value_or("") + " is now " + NameOf(summary.Status) + ".";
}

base::Task<std::string> ApproveBillAsync(std::shared_ptr<const Ports> ports, std::string number,
                                         base::CancellationToken cancellation) {
  // The number serves as search text here, with no filter set. The token is copied because the
  // approval further down needs it again; only that last use may move it.
  auto finding = ports->BillQueries->RosterAsync(std::nullopt, number, cancellation);
  const base::wire::RecordList<BillSummary> bills = co_await std::move(finding);
  std::optional<std::string> stored;
  const std::string wanted = base::ToLowerInvariant(number);
  if (bills)
    for (const auto& bill : *bills)
      if (bill && bill->Number && base::ToLowerInvariant(*bill->Number) == wanted) {
        // Keeps the stored spelling for the command: a request for "b-7" that finds "B-7" approves
        // "B-7". The comparison is on the whole number, so a row that merely contains the text is
        // passed over, and the first full match wins.
        stored = bill->Number;
        break;
      }
  // Without a match the approval command is never sent.
  if (!stored) co_return "No bill numbered '" + number + "'.";
  auto approving = ports->BillCommands->ApproveAsync(*stored, std::move(cancellation));
  const base::wire::NullableText refusal = co_await std::move(approving);
  // Here a text means the service refused, and null means the bill was approved.
  if (refusal) co_return "Not approved: " + *refusal;
  co_return *stored + " approved.";
}

}  // namespace

// The checks read ports_, not the parameter, whose pointers have already been moved out. Once they
// pass, the coroutines can use every port without testing it again.
AccountingToolset::AccountingToolset(Ports ports) : ports_(std::make_shared<const Ports>(std::move(ports))) {
  base::ThrowIfNull(ports_->InvoiceQueries, "invoiceQueries");
  base::ThrowIfNull(ports_->InvoiceCommands, "invoiceCommands");
  base::ThrowIfNull(ports_->BillQueries, "billQueries");
  base::ThrowIfNull(ports_->BillCommands, "billCommands");
  base::ThrowIfNull(ports_->DashboardQueries, "dashboardQueries");
  base::ThrowIfNull(ports_->ReportQueries, "reportQueries");
  base::ThrowIfNull(ports_->Clock, "clock");
}

// The string is static, so the returned reference stays valid for every toolset and after any one
// of them is gone.
const std::string& AccountingToolset::ModuleId() const {
  static const std::string id = "accounting";
  return id;
}

const std::string& AccountingToolset::Scope() const {
  static const std::string scope = "invoices, bills, payments, reports and the ledger";
  return scope;
}

const std::vector<application::AgentToolDescriptor>& AccountingToolset::Tools() const {
  // Threads that arrive together wait for a single build and then share the same list. Should
  // Build throw, the flag stays unset and the next call tries again. The returned reference is
  // valid only while the toolset lives.
  std::call_once(built_, [this] { tools_ = Build(); });
  return tools_;
}

// One invoice as one line, shared by the list and the single-invoice reply so that both read
// alike. The date is passed in because the chip depends on it.
std::string AccountingToolset::Row(const InvoiceSummary& invoice, const base::DateOnly& today) {
  return invoice.Number.value_or("") + "  " + invoice.CustomerLabel() + "  " + Money(invoice.Amount) +
         "  outstanding " + Money(invoice.Outstanding) + "  " + invoice.Chip(today);
}

// Two decimals and no currency sign: 12.5 is written as 12.50.
std::string AccountingToolset::Money(const base::Decimal& amount) {
  return base::Format(amount, "0.00");
}

std::vector<application::AgentToolDescriptor> AccountingToolset::Build() const {
  // Each tool holds the ports it calls, so a tool outlives the toolset safely.
  const auto text = [](const char* name, bool required) {
    return AgentToolParameter{name, AgentToolParameterKind::Text, required};
  };
  // Puts the name and description into both the descriptor and the callable function, so the two
  // cannot drift apart. A null question becomes an absent one.
  const auto tool = [](const char* name, const char* description, const char* risk,
                       std::vector<AgentToolParameter> parameters, AgentToolFunction::Callable work,
                       const char* question, bool enabled) {
    return application::AgentToolDescriptor{
        name,
        description,
        risk,
        AgentToolFunction::Create(name, description, std::move(parameters), std::move(work)),
        question ? std::optional<std::string>(question) : std::nullopt,
        enabled};
  };
  using Texts = AccountingToolTexts;
  // The callables capture this local pointer. Using the member inside them would capture the
  // toolset itself and tie them to its lifetime.
  auto ports = ports_;
  std::vector<application::AgentToolDescriptor> tools;
  tools.push_back(tool(
      "list_invoices", Texts::ListInvoices, "read-only", {text("filter", false), text("query", false)},
      [ports](const AgentToolArguments& args, base::CancellationToken token) {
        // The arguments are read here, before the coroutine starts, and passed on as values. The
        // callable itself is not a coroutine, so nothing that waits depends on its captures or on
        // args.
        return ListInvoicesAsync(ports, args.Text("filter"), args.Text("query"), std::move(token));
      },
      nullptr, true));
  tools.push_back(tool(
      "read_invoice", Texts::ReadInvoice, "read-only", {text("number", true)},
      [ports](const AgentToolArguments& args, base::CancellationToken token) {
        return ReadInvoiceAsync(ports, args.Text("number").value_or(""), std::move(token));
      },
      nullptr, true));
  tools.push_back(tool(
      "invoice_totals", Texts::InvoiceTotals, "read-only", {},
      [ports](const AgentToolArguments&, base::CancellationToken token) {
        return InvoiceTotalsAsync(ports, std::move(token));
      },
      nullptr, true));
  tools.push_back(tool(
      "accounting_dashboard", Texts::Dashboard, "read-only", {},
      [ports](const AgentToolArguments&, base::CancellationToken token) {
        return DashboardAsync(ports, std::move(token));
      },
      nullptr, true));
  // Read-only and without a question, yet added with enabled set to false, unlike the other four
  // reading tools.
  tools.push_back(tool(
      "run_accounting_report", Texts::RunReport, "read-only",
      {text("statement", false), text("period", false), text("basis", false)},
      [ports](const AgentToolArguments& args, base::CancellationToken token) {
        return RunReportAsync(ports, args.Text("statement"), args.Text("period"), args.Text("basis"),
                              std::move(token));
      },
      nullptr, false));
  // From here on the tools change data. Each is marked "rw", carries a question for the user and
  // is added with enabled set to false; a new writing tool should set all three.
  tools.push_back(tool(
      "record_invoice_payment", Texts::RecordPayment, "rw",
      {text("number", true), {"amount", AgentToolParameterKind::Number, true}},
      [ports](const AgentToolArguments& args, base::CancellationToken token) {
        return RecordPaymentAsync(ports, args.Text("number").value_or(""),
                                  args.Decimal("amount").value_or(base::Decimal()), std::move(token));
      },
      Texts::RecordPaymentQuestion, false));
  tools.push_back(tool(
      "void_invoice", Texts::VoidInvoice, "rw", {text("number", true)},
      [ports](const AgentToolArguments& args, base::CancellationToken token) {
        return VoidInvoiceAsync(ports, args.Text("number").value_or(""), std::move(token));
      },
      Texts::VoidInvoiceQuestion, false));
  tools.push_back(tool(
      "approve_bill", Texts::ApproveBill, "rw", {text("number", true)},
      [ports](const AgentToolArguments& args, base::CancellationToken token) {
        return ApproveBillAsync(ports, args.Text("number").value_or(""), std::move(token));
      },
      Texts::ApproveBillQuestion, false));
  return tools;
}

}  // namespace modules::accounting
