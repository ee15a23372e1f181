/*
 * Shows bills in a searchable grid with a detail blade for the selected one, and starts approvals
 * and pay runs. RequeryAsync reads the rows for the current query and status and passes them to
 * Show, which refills the grid and keeps copies in shown_. A change of selection runs BindDetail,
 * which works out the actions on offer and the reason when approval is barred. Their names come
 * back to OnAction, which tests the bill again before it acts. Approvals and pay runs go out as
 * tasks through Working, and both return to the frame thread before they use the host.
 */
#include "modules/accounting/screens/documents/BillsPage.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "base/Text.h"
#include "markup/frames/GridRows.h"
#include "markup/frames/ListHeader.h"
#include "markup/frames/ListWords.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/accounting/contracts/documents/BillWords.h"
#include "modules/accounting/contracts/hosting/AccountingPermissions.h"
#include "modules/accounting/contracts/hosting/IAccountingHostServices.h"
#include "modules/accounting/contracts/hosting/IAccountingPermissions.h"
#include "modules/accounting/contracts/ports/IBillCommands.h"
#include "modules/accounting/contracts/ports/IBillQueries.h"
#include "modules/accounting/screens/shared/OnFrame.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FilterStrip.h"
#include "tirsane/data/FootStrip.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::accounting {

namespace {

using BillRows = markup::GridRows<BillSummary>;

constexpr const char* BillsEmpty =
    "No bills yet. A vendor's bill is approved here once its document is attached, and a pay run pays it.";
// One name for the test that draws the button, the test that acts on it and the refusal text, so
// the three stay in agreement.
constexpr const char* ApproveAction = "bills.approve";

}  // namespace

// The segments after "All" must follow the order of BillStatus, because StatusFilter turns an
// index into a status. A null host is accepted and means that outcomes are not announced.
BillsPage::BillsPage(std::shared_ptr<IBillQueries> queries, std::shared_ptr<IBillCommands> commands,
                     std::shared_ptr<IAccountingHostServices> host, base::DateOnly today)
    : SearchGridOf({"All", "To approve", "Approved", "Scheduled", "Paid"}, "Search bills\u2026"),
      queries_(std::move(queries)),
      commands_(std::move(commands)),
      host_(std::move(host)),
      today_(today) {
  // Tests the member, as the parameter has already been moved from.
  if (!commands_) throw base::ArgumentNullException("commands");
  BuildColumns();
  grid_->SetCanTick(true);
  // Ticks choose what a pay run commits; bills are never deleted from here.
  foot_->SetShowDelete(false);
  OnSelection([this] { BindDetail(); });
  // The pay run commits what is ticked, so the set follows the grid's ticks on every change.
  subscriptions_.push_back(grid_->TicksChanged.SubscribeScoped([this] {
    // Rebuilt from nothing on each change, so an unticked bill drops out without being tracked.
    payRun_.clear();
    for (const tirsane::Item& item : grid_->TickedItems())
      if (const BillSummary* bill = item.As<BillSummary>()) payRun_.insert(base::wire::TextOf(bill->Number));
  }));
  markup::ListHeader::Draw(frame_.get(), "Bills and expenses", "", "Pay run\u2026", "send");
  Route(
      [this] {
        // The task is created only when there is a subscriber to take it, so without one no pay
        // run is started.
        if (Working.HasSubscribers()) Working.Invoke(CommitPayRunAsync());
      },
      [this](const std::string& name) { OnAction(name); });
  BindDetail();
}

BillsPage::~BillsPage() = default;

// The blade is drawn again because the state of Approve and its reason depend on the service; the
// bill already selected follows at once.
void BillsPage::SetPermissions(std::shared_ptr<IAccountingPermissions> permissions) {
  CheckDrawThread();
  permissions_ = std::move(permissions);
  BindDetail();
}

void BillsPage::BuildColumns() {
  using tirsane::GridLength;
  using tirsane::GridUnitType;
  const auto px = [](float width) { return GridLength{width, GridUnitType::Pixel}; };
  BillRows::Add(*grid_, "kind", "Kind", px(100), [](const BillSummary& b) { return BillWords::Of(b.Kind); });
  BillRows::Add(*grid_, "number", "Number", px(110),
                [](const BillSummary& b) { return base::wire::TextOf(b.Number); });
  BillRows::Add(*grid_, "vendor", "Vendor", BillRows::KeyWidth(),
                [](const BillSummary& b) { return b.VendorLabel(); });
  // Unlike the other columns this one needs the page as well as the row, since the text is
  // relative to today_; hence the captured pointer and the thread check.
  BillRows::Add(*grid_, "due", "Due", px(110), [this](const BillSummary& b) {
    CheckDrawThread();
    return b.DueIn(today_);
  });
  BillRows::Add(*grid_, "doc", "Doc", px(60),
                [](const BillSummary& b) { return std::string(b.HasDocument ? "yes" : "\u2014"); });
  BillRows::Add(*grid_, "amount", "Amount", px(110),
                [](const BillSummary& b) { return base::Format(b.Amount, "N2"); });
  BillRows::Add(*grid_, "status", "Status", px(110),
                [](const BillSummary& b) { return BillWords::Of(b.Status); });
}

std::optional<BillStatus> BillsPage::StatusFilter() const {
  const int index = filter_->Segments()->SelectedIndex();
  // Index 0 is "All", and a negative index means no selection; neither filters. The rest shift
  // down by one, so 1, "To approve", becomes status value 0 and 4, "Paid", value 3.
  if (index <= 0) return std::nullopt;
  return static_cast<BillStatus>(index - 1);
}

base::Task<> BillsPage::RequeryAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  return Requery(
      queries_,
      [this, query = Query(), status = StatusFilter(), cancellation] {
        CheckDrawThread();
        return queries_->RosterAsync(status, query, cancellation);
      },
      [this](base::wire::RecordList<BillSummary> rows) {
        CheckDrawThread();
        Show(rows);
      });
}

void BillsPage::Show(const base::wire::RecordList<BillSummary>& rows) {
  CheckDrawThread();
  Refill(rows, Plural, [](const BillSummary& b) { return b.Number; });
  // The total below and the pay run work from these copies, which leave out null rows.
  shown_.clear();
  for (const auto& row : *rows)
    if (row) shown_.push_back(*row);

  std::optional<std::string> filterSentence;
  const int segment = filter_->Segments()->SelectedIndex();
  // "To approve" needs its own sentence, as the pattern below would give "No to approve bills."
  // For "Approved" the pattern gives "No approved bills.", and "All" leaves the sentence unset.
  if (segment == 1)
    filterSentence = "No bills to approve.";
  else if (segment > 1 && segment < static_cast<int>(filter_->Segments()->Items().size()))
    filterSentence = "No " + base::ToLowerInvariant(filter_->Segments()->Items()[segment]) + " bills.";
  SayEmpty("bills", filterSentence, BillsEmpty, "No bill matches the column filters.");

  // Counts each bill not yet paid, whether approved or not: 100 to approve, 50 scheduled and 70
  // paid make 150 to pay.
  base::Decimal toPay;
  for (const BillSummary& bill : shown_)
    if (bill.Status != BillStatus::Paid) toPay += bill.Amount;
  foot_->SetText(markup::ListFoot::Join(
      {markup::ListFoot::Count(static_cast<std::int64_t>(rows->size()), "bill", "bills"),
       base::Format(toPay, "N2") + " to pay"}));
  ShowRead("Bills and expenses");
}

// With no permissions service set, each action is allowed.
bool BillsPage::Allows(const char* action) const {
  return !permissions_ || permissions_->Allows(action);
}

void BillsPage::BindDetail() {
  CheckDrawThread();
  const std::vector<markup::MainViewFrame::Link> noLinks;
  // Clears the notice and links before the selection is looked at, so nothing from the previous
  // bill remains on either path.
  frame_->ShowNotice(std::nullopt, std::nullopt);
  frame_->ShowLinks(&noLinks);
  const std::optional<BillSummary> selected = Selected();
  if (!selected) {
    approvalRefusal_.reset();
    ShowNoSelection("Bills", "bill");
    return;
  }
  const BillSummary& bill = *selected;
  const std::string status = BillWords::Of(bill.Status);
  // The status is tested before the document, so an approved bill without one reads "Already
  // approved." and is not asked for an attachment.
  if (bill.Status != BillStatus::ToApprove)
    approvalRefusal_ = "Already " + base::ToLowerInvariant(status) + ".";
  else if (!bill.HasDocument)
    approvalRefusal_ = "Attach the bill document first \u2014 an approval says someone read it.";
  else
    approvalRefusal_.reset();

  const std::string due = bill.Due.ToString("d MMM yyyy");
  const std::string dueIn = bill.DueIn(today_);
  frame_->ShowBlade(base::wire::TextOf(bill.Number), status,
                    bill.VendorLabel() + " \u00B7 " + due + " \u00B7 " + dueIn);
  const std::vector<markup::MainViewFrame::Fact> facts = {
      {"Vendor", bill.VendorLabel()},
      {"Kind", BillWords::Of(bill.Kind)},
      {"Due", due + " \u00B7 " + dueIn},
      {"Amount", base::Format(bill.Amount, "N2")},
      {"Document", bill.HasDocument ? "attached" : "none"},
      {"Status", status}};
  frame_->ShowSections(&facts);

  const bool allowed = Allows(ApproveAction);
  std::vector<markup::BladeAction> actions;
  if (!bill.HasDocument)
    actions.push_back({"attach", "Attach document", true, std::nullopt, tirsane::IconGlyph::AttachFile});
  // Approve needs both the bill's own state and the permission. When the permission is missing its
  // refusal is shown in place of the bill's reason, so the user is not sent to attach a document
  // in vain.
  actions.push_back(
      {"approve", "Approve", bill.CanApprove() && allowed,
       allowed ? approvalRefusal_ : std::optional<std::string>(AccountingPermissions::Refusal(ApproveAction)),
       tirsane::IconGlyph::Check});
  actions.push_back({"schedule", "Schedule", bill.CanSchedule(),
                     bill.CanSchedule()
                         ? std::nullopt
                         : std::optional<std::string>("A bill is scheduled once it is approved."),
                     tirsane::IconGlyph::Calendar});
  frame_->ShowActions(&actions);
}

// Reads the selection afresh and repeats the tests behind the buttons, since the bill or the
// permission may have changed after the blade was drawn. A name that is not known does nothing.
void BillsPage::OnAction(const std::string& name) {
  const std::optional<BillSummary> selected = Selected();
  if (!selected) return;
  if (name == "approve" && selected->CanApprove() && Allows(ApproveAction) && Working.HasSubscribers())
    Working.Invoke(ApproveAsync(*selected));
  else if (name == "schedule" && selected->CanSchedule())
    ScheduleRequested.Invoke(*selected);
  else if (name == "attach")
    AttachRequested.Invoke(*selected);
}

// Takes the bill by value: the coroutine can outlive the local in OnAction that it was called
// with, and the number is needed again after the await.
base::Task<> BillsPage::ApproveAsync(BillSummary bill) {
  CheckDrawThread();
  auto approving = commands_->ApproveAsync(bill.Number);
  const base::wire::NullableText refusal = co_await std::move(approving);
  co_await OnFrame(dispatcher_);
  // The approval has been requested by now; without a host its result is simply not announced. A
  // null refusal means success.
  if (!host_) co_return;
  if (refusal)
    host_->Notify(*refusal, 2);
  else
    host_->Notify(base::wire::TextOf(bill.Number) + " approved.", 1);
}

base::Task<> BillsPage::CommitPayRunAsync() {
  CheckDrawThread();
  std::vector<base::wire::NullableText> numbers;
  // Walks the shown bills and not the set, so the numbers go out in the order of the rows, and a
  // ticked number that is no longer shown is left out.
  for (const BillSummary& bill : shown_)
    if (payRun_.contains(base::wire::TextOf(bill.Number))) numbers.push_back(bill.Number);
  auto committing = commands_->CommitPayRunAsync(base::wire::MakeList(std::move(numbers)));
  const std::optional<PayRunOutcome> outcome = co_await std::move(committing);
  co_await OnFrame(dispatcher_);
  // Stored before the test below, so the last outcome is kept even when there is no host or the
  // outcome is empty.
  lastPayRun_ = outcome;
  if (!host_ || !outcome) co_return;
  if (outcome->Refusal)
    host_->Notify(*outcome->Refusal, 2);
  else
    host_->Notify("Pay run " + base::wire::TextOf(outcome->Number) + " committed \u2014 one bank line.", 1);
}

// Given to Refill by Show, and built with the same call as the foot line so that both word the
// count alike.
std::string BillsPage::Plural(std::int64_t count) {
  return markup::ListFoot::Count(count, "bill", "bills");
}

}  // namespace modules::accounting
