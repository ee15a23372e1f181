/*
 * Lists invoices by status segment and search text, sums them in a band at the foot and shows the
 * selected one in a blade with its actions. RequeryAsync reads rows and totals and passes them to
 * Show, which refills the grid and the band. A selection runs BindDetail, which draws the blade
 * from the row and starts ReadLinesAsync when the lines are not yet cached in lines_. Buttons
 * arrive in OnAction and OnBulk, and the tasks started there are handed out through Working. The
 * single and the bulk delete share deleting_, so just one of them runs at a time.
 */
#include "modules/accounting/screens/documents/InvoicesPage.h"

#include <algorithm>
#include <exception>

#include "base/EnumText.h"
#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "markup/contracts/CarriedContracts.h"
#include "markup/contracts/MainViewContract.h"
#include "markup/frames/BladeSection.h"
#include "markup/frames/GridRows.h"
#include "markup/frames/ListHeader.h"
#include "markup/frames/ListWords.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/accounting/contracts/documents/InvoiceRules.h"
#include "modules/accounting/contracts/hosting/IAccountingHostServices.h"
#include "modules/accounting/contracts/ports/IInvoiceCommands.h"
#include "modules/accounting/contracts/ports/IInvoiceQueries.h"
#include "modules/accounting/screens/AccountingContracts.h"
#include "modules/accounting/screens/shared/OnFrame.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FilterStrip.h"
#include "tirsane/data/FootStrip.h"

namespace modules::accounting {

namespace {

using InvoiceRows = markup::GridRows<InvoiceSummary>;
using base::wire::TextOf;

constexpr const char* DeleteMessage =
    "A draft was never sent, so nothing keeps its number. This cannot be undone.";

std::string InvoiceMoney(const base::Decimal& amount) {
  return base::Format(amount, "N2");
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// bytes of UTF-8 text can be where char is signed.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Carries the reason along just when the action is refused. BindDetail relies on that when it
// looks for the first reason to keep.
markup::BladeAction Ruled(const char* name, std::string label, const ActionState& state,
                          tirsane::IconGlyph glyph) {
  return {name, std::move(label), state.Allowed, state.Allowed ? std::nullopt : state.Why, glyph};
}

}  // namespace

// The order of the segments is part of the logic: Filter turns the segment index into an
// InvoiceFilter, and Show uses that value as an index into the segments again. A segment added or
// moved here needs the same change in the enum.
InvoicesPage::InvoicesPage(std::shared_ptr<IInvoiceQueries> queries,
                           std::shared_ptr<IInvoiceCommands> commands,
                           std::shared_ptr<IAccountingHostServices> host, base::DateOnly today)
    : SearchGridOf({"All", "Draft", "Sent", "Overdue", "Paid"}, "Search invoices\u2026"),
      queries_(std::move(queries)),
      commands_(std::move(commands)),
      host_(std::move(host)),
      today_(today) {
  // Tests the member, since the parameter was moved into it above.
  if (!commands_) throw base::ArgumentNullException("commands");
  using tirsane::GridLength;
  // Columns with fixed widths use this; the customer column takes its width from the view contract
  // instead.
  const auto pixels = [](float width) { return GridLength{width, tirsane::GridUnitType::Pixel}; };
  InvoiceRows::Add(*grid_, "number", "Number", pixels(110),
                   [](const InvoiceSummary& i) { return TextOf(i.Number); });
  InvoiceRows::Add(*grid_, "customer", "Customer", InvoiceRows::WidthIn(View(), "customer"),
                   [](const InvoiceSummary& i) { return i.CustomerLabel(); });
  InvoiceRows::Add(*grid_, "issued", "Issued", pixels(96),
                   [](const InvoiceSummary& i) { return i.Issued.ToString("d MMM"); });
  InvoiceRows::Add(*grid_, "due", "Due", pixels(96),
                   [](const InvoiceSummary& i) { return i.Due.ToString("d MMM"); });
  InvoiceRows::Add(*grid_, "amount", "Amount", pixels(110),
                   [](const InvoiceSummary& i) { return InvoiceMoney(i.Amount); });
  InvoiceRows::Add(*grid_, "outstanding", "Outstanding", pixels(110),
                   [](const InvoiceSummary& i) { return InvoiceMoney(i.Outstanding); });
  // The chip depends on today_ as well as on the row, so this column captures this where the
  // others need the row alone.
  InvoiceRows::Add(*grid_, "status", "Status", pixels(96),
                   [this](const InvoiceSummary& i) { return i.Chip(today_); });
  grid_->SetCanTick(true);
  // Bulk send accepts drafts only, although the blade labels its button "Resend" for an invoice
  // already sent. An item that is not an invoice gives null from As and is not eligible.
  foot_->AddSetAction("send", "Send", [](const tirsane::Item& item) {
    const auto* invoice = item.As<InvoiceSummary>();
    return invoice && invoice->Status == InvoiceStatus::Draft;
  });
  // The same rule decides here, in the blade and in OnAction, so the foot and the blade agree on
  // what can be deleted.
  foot_->SetDeleteEligible([](const tirsane::Item& item) {
    const auto* invoice = item.As<InvoiceSummary>();
    return invoice && InvoiceRules::DeleteState(*invoice).Allowed;
  });
  subscriptions_.push_back(foot_->BulkInvoked.SubscribeScoped(
      [this](const std::string& name, const std::vector<tirsane::Item>& items) { OnBulk(name, items); }));
  subscriptions_.push_back(grid_->TicksChanged.SubscribeScoped([this] { TicksChanged(); }));
  OnSelection([this] { BindDetail(); });
  markup::ListHeader::Draw(frame_.get(), &View(), {});
  // The page opens no editor itself: a new invoice is announced through CreateRequested, and
  // OnAction does the same for an edit through EditRequested.
  Route([this] { CreateRequested.Invoke(); }, [this](const std::string& name) { OnAction(name); });
  // Draws the blade once before the first read, so it starts in its empty state.
  BindDetail();
}

InvoicesPage::~InvoicesPage() = default;

// Parsed on the first call and then shared by the pages that follow. A function-local static is
// initialized once, even when threads race for it.
const markup::MainViewContract& InvoicesPage::View() {
  static const markup::MainViewContract view =
      markup::MainViewContract::Parse(AccountingContracts::Carried().Read("invoices.view.json"));
  return view;
}

std::string InvoicesPage::Plural(std::int64_t count) {
  return markup::ListFoot::Count(count, "invoice", "invoices");
}

InvoiceFilter InvoicesPage::Filter() const {
  return SegmentAs<InvoiceFilter>(4);
}

// Reads the rows and then the totals, and returns both together; if either read throws, neither
// reaches the page. The totals get no filter and no search text, so choosing a segment does not
// narrow the figures in the band.
base::Task<InvoicesPage::Roster> InvoicesPage::ReadAsync(InvoiceFilter filter, std::string query,
                                                         base::DateOnly today,
                                                         base::CancellationToken cancellation) {
  auto reading = queries_->RosterAsync(filter, std::move(query), today, cancellation);
  base::wire::RecordList<InvoiceSummary> rows = co_await std::move(reading);
  auto totalling = queries_->TotalsAsync(cancellation);
  std::optional<InvoiceTotals> totals = co_await std::move(totalling);
  co_return Roster{std::move(rows), std::move(totals)};
}

// Filter and search text are captured at the call, so typing on while the read runs does not
// change what it asks for. The first function reads, the second puts the result on the page.
base::Task<> InvoicesPage::RequeryAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  return Requery(
      queries_,
      [this, filter = Filter(), query = Query(), cancellation] {
        CheckDrawThread();
        return ReadAsync(filter, query, today_, cancellation);
      },
      [this](Roster roster) {
        CheckDrawThread();
        Show(roster.first, roster.second);
      });
}

// Replaces what the page knows with one read. A missing list is an error, while empty entries
// inside the list are skipped for shown_.
void InvoicesPage::Show(const base::wire::RecordList<InvoiceSummary>& rows,
                        const std::optional<InvoiceTotals>& totals) {
  CheckDrawThread();
  if (!rows) throw base::ArgumentNullException("rows");
  shown_.clear();
  for (const auto& row : *rows)
    if (row) shown_.push_back(*row);
  totals_ = totals;
  // Lines cached from the earlier read may be out of date. They are dropped before Refill, so a
  // blade drawn from here on reads them again.
  lines_.clear();
  Refill(rows, Plural, [](const InvoiceSummary& i) { return i.Number; });
  std::optional<std::string> filterSentence;
  // With the segment "Overdue" chosen, the sentence is "No overdue invoices."; under "All" there
  // is none and the general text serves. The range check keeps a filter value without a segment
  // from reading past the list.
  if (Filter() != InvoiceFilter::All) {
    const auto& segments = filter_->Segments()->Items();
    const auto index = static_cast<std::size_t>(Filter());
    if (index < segments.size()) filterSentence = "No " + Lower(segments[index]) + " invoices.";
  }
  SayEmpty("invoices", filterSentence,
           "No invoices yet. New invoice raises a draft, and nothing posts until it is sent.",
           "No invoice matches the column filters.");
  BindBand();
  ShowRead(View().Plural());
}

// Rebuilds the set from the grid on each change instead of adding and removing, so it cannot drift
// from what is ticked. Numbers are stored rather than items, and BindBand looks them up in shown_.
void InvoicesPage::TicksChanged() {
  ticked_.clear();
  for (const tirsane::Item& item : grid_->TickedItems())
    if (const auto* invoice = item.As<InvoiceSummary>()) ticked_.insert(TextOf(invoice->Number));
  BindBand();
  Layout();
}

// The band has three states, tested in this order: blank until totals have been read, a sum of the
// ticked invoices, and the totals. Two ticked invoices with 100.00 and 250.00 open give "2
// selected · 350.00 outstanding".
void InvoicesPage::BindBand() {
  CheckDrawThread();
  if (!totals_) {
    foot_->SetText("");
    foot_->SetSelectedSum({});
    foot_->SetSelectedCount(0);
    return;
  }
  if (!ticked_.empty()) {
    base::Decimal sum;
    for (const InvoiceSummary& invoice : shown_)
      if (ticked_.contains(TextOf(invoice.Number))) sum = sum + invoice.Outstanding;
    const std::string outstanding = InvoiceMoney(sum) + " outstanding";
    foot_->SetText(std::to_string(ticked_.size()) + " selected \u00B7 " + outstanding);
    // The strip draws its own count while rows are ticked: the sum follows it.
    foot_->SetSelectedSum([outstanding](const std::vector<tirsane::Item>&) { return outstanding; });
    foot_->SetSelectedCount(static_cast<int>(ticked_.size()));
    return;
  }
  // With nothing ticked the text reads like "1,200.00 outstanding · 3 overdue (450.00)". The sum
  // and count left from earlier ticks are reset below.
  foot_->SetText(InvoiceMoney(totals_->Outstanding) + " outstanding \u00B7 " +
                 std::to_string(totals_->OverdueCount) + " overdue (" + InvoiceMoney(totals_->OverdueValue) +
                 ")");
  foot_->SetSelectedSum({});
  foot_->SetSelectedCount(0);
}

// Builds the lines and totals of the blade from the row and the cache, without reading the store.
// BindDetail calls it when an invoice is selected, and ReadLinesAsync again once the lines are
// there.
std::vector<markup::BladeSection> InvoicesPage::Sections(const InvoiceSummary& invoice) const {
  markup::BladeSection lines("Lines", markup::BladeSectionKind::Rows, true);
  lines.Columns = {"Line and code", "Quantity", "Amount"};
  const auto cached = lines_.find(TextOf(invoice.Number));
  // A missing cache entry means the lines are still being read; an entry with an empty list means
  // the invoice has none. The two notes depend on keeping these apart.
  if (cached == lines_.end()) {
    lines.EmptyNote = "Reading the lines\u2026";
  } else {
    lines.EmptyNote = "No lines.";
    for (const DocumentLine& line : cached->second) {
      std::string what = TextOf(line.Description);
      if (!TextOf(line.ChargeCodeId).empty()) what += " \u00B7 " + TextOf(line.ChargeCodeId);
      lines.Rows.push_back(
          {std::move(what), base::Format(line.Quantity, "0.##"), InvoiceMoney(line.Amount())});
    }
  }
  markup::BladeSection totals("Totals", markup::BladeSectionKind::Pairs, true);
  // Paid is not stored on the row but worked out: 500 billed with 200 open gives 300. Should more
  // be open than was billed, say 520 of 500, the result of -20 is shown as zero.
  base::Decimal paid = invoice.Amount - invoice.Outstanding;
  if (paid < base::Decimal()) paid = base::Decimal();
  totals.Pairs = {{"Amount", InvoiceMoney(invoice.Amount), false},
                  {"Paid", InvoiceMoney(paid), true},
                  {"Outstanding", InvoiceMoney(invoice.Outstanding), false}};
  return {std::move(lines), std::move(totals)};
}

// Redraws the blade for the current selection. The notice is cleared before the branch, so a
// message about the invoice shown before does not linger in either case.
void InvoicesPage::BindDetail() {
  CheckDrawThread();
  const std::optional<InvoiceSummary> selected = Selected();
  frame_->ShowNotice(std::nullopt, std::nullopt);
  // Empty lists are passed on purpose: they take away the sections and buttons of the invoice that
  // was selected before.
  if (!selected) {
    firstRuleNote_.reset();
    const std::vector<markup::BladeSection> noSections;
    const std::vector<markup::BladeAction> noActions;
    markup::BladeEmpty::Show(frame_.get(), &View(), countText_);
    frame_->ShowSections(&noSections);
    frame_->ShowActions(&noActions);
    return;
  }
  const InvoiceSummary& invoice = *selected;
  const std::string number = TextOf(invoice.Number);
  frame_->ShowBlade(number, invoice.Chip(today_),
                    invoice.CustomerLabel() + " \u00B7 issued " + invoice.Issued.ToString("d MMM yyyy") +
                        " \u00B7 due " + invoice.Due.ToString("d MMM yyyy"));
  const std::vector<markup::BladeSection> sections = Sections(invoice);
  frame_->ShowSections(&sections);
  // The five actions are listed whatever the status, and the rules decide which are enabled. A
  // refused one stays visible with its reason.
  const std::vector<markup::BladeAction> actions = {
      Ruled("edit", "Edit", InvoiceRules::EditState(invoice), tirsane::IconGlyph::Edit),
      Ruled("recordPayment", "Record payment", InvoiceRules::RecordPaymentState(&invoice),
            tirsane::IconGlyph::Check),
      Ruled("send", invoice.Status == InvoiceStatus::Sent ? "Resend" : "Send",
            InvoiceRules::SendState(invoice), tirsane::IconGlyph::Send),
      Ruled("void", "Void", InvoiceRules::VoidState(invoice), tirsane::IconGlyph::Close),
      Ruled("delete", "Delete", InvoiceRules::DeleteState(invoice), tirsane::IconGlyph::Trash)};
  // Keeps the reason of the first refused action in the order above. If Edit is allowed and Record
  // payment is not, the note is the one from Record payment.
  firstRuleNote_.reset();
  for (const auto& action : actions)
    if (!action.Enabled && action.Rule && !action.Rule->empty()) {
      firstRuleNote_ = action.Rule;
      break;
    }
  frame_->ShowActions(&actions);
  // Started last, after the blade has been drawn with its reading note. Lines found in the cache
  // are already in the sections, so no read is needed.
  if (!lines_.contains(number)) Working.Invoke(ReadLinesAsync(number));
}

// Tests the rule again at the press, against the invoice selected now, instead of relying on the
// button having been enabled. A name that is unknown or not allowed does nothing.
void InvoicesPage::OnAction(const std::string& name) {
  const std::optional<InvoiceSummary> selected = Selected();
  if (!selected) return;
  const InvoiceSummary& invoice = *selected;
  if (name == "recordPayment" && InvoiceRules::RecordPaymentState(&invoice).Allowed) {
    Working.Invoke(RecordPaymentAsync(invoice));
  } else if (name == "edit" && InvoiceRules::EditState(invoice).Allowed) {
    EditRequested.Invoke(invoice);
  } else if (name == "void" && InvoiceRules::VoidState(invoice).Allowed) {
    Working.Invoke(VoidAsync(invoice));
  } else if (name == "delete" && InvoiceRules::DeleteState(invoice).Allowed) {
    // Keeps a second press from starting another task; DeleteAsync tests the flag again for
    // callers that come another way.
    if (!deleting_) Working.Invoke(DeleteAsync(invoice));
  } else if (name == "send" && InvoiceRules::SendState(invoice).Allowed) {
    Working.Invoke(SendAsync(invoice));
  }
}

// Send passes no items on: it raises BulkSendRequested, and SendTickedAsync takes the numbers from
// ticked_. Delete works on the items it is given and copies them, because its task goes on after
// this call returns.
void InvoicesPage::OnBulk(const std::string& name, const std::vector<tirsane::Item>& items) {
  if (name == "send") {
    BulkSendRequested.Invoke();
  } else if (name == "delete" && !deleting_) {
    std::vector<InvoiceSummary> invoices;
    for (const tirsane::Item& item : items)
      if (const auto* invoice = item.As<InvoiceSummary>()) invoices.push_back(*invoice);
    Working.Invoke(DeleteTickedAsync(std::move(invoices)));
  }
}

// Fills the cache for one invoice. The number is taken by value, since it is needed after the
// read.
base::Task<> InvoicesPage::ReadLinesAsync(std::string number) {
  CheckDrawThread();
  auto opening = queries_->OpenAsync(number);
  const std::optional<InvoiceDetail> detail = co_await std::move(opening);
  co_await OnFrame(dispatcher_);
  std::vector<DocumentLine> lines;
  if (detail && detail->Lines)
    for (const auto& line : *detail->Lines)
      if (line) lines.push_back(*line);
  // Stored even when the list is empty or the invoice was not found, so that selecting it again
  // does not start another read.
  lines_[number] = std::move(lines);
  const std::optional<InvoiceSummary> selected = Selected();
  // The selection may have moved on while the read ran. The lines stay cached for later, but the
  // blade is redrawn just for the invoice they belong to, and the buttons are left alone.
  if (selected && TextOf(selected->Number) == number) {
    const std::vector<markup::BladeSection> sections = Sections(*selected);
    frame_->ShowSections(&sections);
  }
}

// Records the whole outstanding amount of the row as it was at the press, without asking first.
// The message names the status that came back from the store and is left out when no summary did.
base::Task<> InvoicesPage::RecordPaymentAsync(InvoiceSummary invoice) {
  CheckDrawThread();
  auto recording = commands_->RecordPaymentAsync(invoice.Number, invoice.Outstanding);
  const std::optional<InvoiceDetail> detail = co_await std::move(recording);
  co_await OnFrame(dispatcher_);
  const std::optional<InvoiceSummary> summary = detail ? detail->Summary : std::nullopt;
  if (host_ && summary)
    host_->Notify(TextOf(summary->Number) + " marked " + base::EnumToString(summary->Status) + ".", 1);
}

// Reports the outcome through the host and leaves the list as it is. On this page Notify gets 1
// with good news and 2 with a refusal.
base::Task<> InvoicesPage::SendAsync(InvoiceSummary invoice) {
  CheckDrawThread();
  auto sending = commands_->SendAsync(invoice.Number, std::nullopt);
  const std::optional<InvoiceSendResult> result = co_await std::move(sending);
  co_await OnFrame(dispatcher_);
  if (!host_ || !result) co_return;
  const std::string number = TextOf(invoice.Number);
  if (result->Outcome && result->Outcome->Accepted) {
    const bool delivered = result->Invoice && result->Invoice->Delivery;
    host_->Notify(
        number + " sent to " + (delivered ? TextOf(result->Invoice->Delivery->To) : std::string()) + ".", 1);
  } else {
    host_->Notify(
        number + " was not sent: " + (result->Outcome ? TextOf(result->Outcome->Detail) : std::string()), 2);
  }
}

// Asks, voids and then speaks up only when the store refuses. The invoice is a copy held by the
// task, so a changed selection does not change which one is voided.
base::Task<> InvoicesPage::VoidAsync(InvoiceSummary invoice) {
  CheckDrawThread();
  // Without a host nobody can be asked, and nothing is voided unasked.
  if (!host_) co_return;
  const std::string number = TextOf(invoice.Number);
  auto asking = host_->ConfirmAsync("Void this invoice?",
                                    number + " keeps its number and stays in the ledger.", "Void");
  const bool confirmed = co_await std::move(asking);
  if (!confirmed) co_return;
  auto voiding = commands_->VoidAsync(invoice.Number);
  const std::optional<InvoiceVoidResult> result = co_await std::move(voiding);
  co_await OnFrame(dispatcher_);
  if (result && result->Refusal) host_->Notify(*result->Refusal, 2);
}

// Asks first, then deletes, and reports a refusal or success. Deleted is raised only when the
// invoice is gone, which tells listeners that the list has changed.
base::Task<> InvoicesPage::DeleteAsync(InvoiceSummary invoice) {
  CheckDrawThread();
  if (deleting_ || !host_) co_return;
  // Set before the question is asked, so a second delete is ignored while the dialog is still
  // open.
  deleting_ = true;
  const std::string number = TextOf(invoice.Number);
  bool deleted = false;
  std::exception_ptr failure;
  try {
    auto asking = host_->ConfirmAsync("Delete " + number + "?", DeleteMessage, "Delete");
    const bool confirmed = co_await std::move(asking);
    if (confirmed) {
      auto deleting = commands_->DeleteAsync(invoice.Number);
      const base::wire::NullableText refusal = co_await std::move(deleting);
      co_await OnFrame(dispatcher_);
      // The command answers with the reason for a refusal; no text means the invoice was deleted.
      if (refusal) {
        host_->Notify(number + " was not deleted: " + *refusal, 2);
      } else {
        host_->Notify(number + " deleted.", 1);
        deleted = true;
      }
    }
  } catch (...) {
    // Kept for later because co_await may not appear in a catch block, and the flag must be reset
    // on the draw thread before the exception goes on.
    failure = std::current_exception();
  }
  co_await OnFrame(dispatcher_);
  deleting_ = false;
  if (failure) std::rethrow_exception(failure);
  // Raised last, when deleting_ is clear again, so a handler finds the page ready for another
  // delete.
  if (deleted) Deleted.Invoke();
}

// Deletes the given invoices after a single question. The steps around deleting_ and the kept
// exception are the same as in DeleteAsync.
base::Task<> InvoicesPage::DeleteTickedAsync(std::vector<InvoiceSummary> invoices) {
  CheckDrawThread();
  if (deleting_ || !host_) co_return;
  deleting_ = true;
  // One invoice is named by its number, three become "3 drafts". The label is made once and used
  // in the question and in the closing message.
  const std::string label =
      invoices.size() == 1 ? TextOf(invoices.front().Number) : std::to_string(invoices.size()) + " drafts";
  bool asked = false;
  std::vector<std::string> refusals;
  std::exception_ptr failure;
  try {
    // The answer also steers the loop: with asked false its condition fails at once and nothing is
    // deleted.
    auto asking = host_->ConfirmAsync("Delete " + label + "?", DeleteMessage, "Delete");
    asked = co_await std::move(asking);
    // One at a time: the install numbers what stays, and a fault stops the rest.
    for (std::size_t i = 0; asked && i < invoices.size(); ++i) {
      auto deleting = commands_->DeleteAsync(invoices[i].Number);
      const base::wire::NullableText refusal = co_await std::move(deleting);
      // A refusal is noted and the loop goes on, so one invoice that must stay does not hold up
      // the others.
      if (refusal) refusals.push_back(TextOf(invoices[i].Number) + ": " + *refusal);
    }
  } catch (...) {
    failure = std::current_exception();
  }
  co_await OnFrame(dispatcher_);
  deleting_ = false;
  if (failure) std::rethrow_exception(failure);
  if (!asked) co_return;
  // With any refusal the message lists the refused numbers and their reasons, joined by "; ", and
  // says nothing of those that were deleted.
  if (!refusals.empty()) {
    std::string joined;
    for (const std::string& refusal : refusals) joined += (joined.empty() ? "" : "; ") + refusal;
    host_->Notify("Not deleted \u2014 " + joined, 2);
  } else {
    host_->Notify("Deleted " + label + ".", 1);
  }
  // Ticks are cleared before listeners hear of the change, so numbers just deleted do not stay in
  // ticked_. This happens after refusals too, since other invoices of the set may be gone.
  grid_->ClearTicks();
  Deleted.Invoke();
}

// Sends the ticked invoices in one command, reports the result and reads the list again. With
// nothing ticked it returns without any of these.
base::Task<> InvoicesPage::SendTickedAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  if (ticked_.empty()) co_return;
  // std::set keeps the numbers in ordinal order.
  auto numbers = std::make_shared<std::vector<base::wire::NullableText>>(ticked_.begin(), ticked_.end());
  auto sending = commands_->SendEachAsync(numbers, cancellation);
  const std::optional<InvoiceBulkSendResult> result = co_await std::move(sending);
  co_await OnFrame(dispatcher_);
  // A missing result or list counts as zero sent. One sent and one refused give a text like "1
  // invoice sent; 1 not sent — " followed by the number and the reason.
  const std::size_t sent = result && result->Sent ? result->Sent->size() : 0;
  const std::string sentPart = sent == 1 ? "1 invoice sent" : std::to_string(sent) + " invoices sent";
  std::vector<std::string> refused;
  if (result && result->Refused)
    for (const auto& refusal : *result->Refused)
      if (refusal) refused.push_back(TextOf(refusal->Number) + ": " + TextOf(refusal->Why));
  // The host is needed for the message alone; without one the sending and the new read still take
  // place.
  if (host_) {
    if (!refused.empty()) {
      std::string joined;
      for (const std::string& one : refused) joined += (joined.empty() ? "" : "; ") + one;
      host_->Notify(sentPart + "; " + std::to_string(refused.size()) + " not sent \u2014 " + joined, 2);
    } else {
      host_->Notify(sentPart + ".", 1);
    }
  }
  // Reads again whether or not some were refused, so the rows and totals show the statuses the
  // store now holds.
  auto requerying = RequeryAsync(cancellation);
  co_await std::move(requerying);
}

}  // namespace modules::accounting
