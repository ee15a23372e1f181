/*
 * Shows one bank reconciliation as a row per statement line and lets the user match lines before
 * finishing the session. The state is the pair reconciliation_ and proposals_: accepting or
 * undoing computes a new reconciliation through ReconcileRules and hands it to Show, which
 * rebuilds all the rows. Those matches stay in memory until FinishAsync sends them through the
 * commands port. Without a reconciliation the page is in the state set by ShowNothingOpen.
 * Positions and visibility are worked out by Layout, which each state change calls last.
 */
#include "modules/accounting/screens/books/ReconcilePage.h"

#include <algorithm>

#include "base/NumberFormat.h"
#include "modules/accounting/contracts/books/ReconcileRules.h"
#include "modules/accounting/contracts/hosting/AccountingPermissions.h"
#include "modules/accounting/contracts/hosting/IAccountingHostServices.h"
#include "modules/accounting/contracts/hosting/IAccountingPermissions.h"
#include "modules/accounting/contracts/ports/IReconcileCommands.h"
#include "modules/accounting/screens/shared/HandLaid.h"
#include "modules/accounting/screens/shared/OnFrame.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::accounting {

namespace {

constexpr const char* FinishAction = "reconcile.finish";

}  // namespace

// The fixed controls are added once and kept for the page's life; only the line rows come and go.
// The closing ShowNothingOpen gives the labels, buttons and flags a defined state before any data
// arrives.
ReconcilePage::ReconcilePage(std::shared_ptr<IReconcileCommands> commands,
                             std::shared_ptr<IAccountingHostServices> host)
    : commands_(std::move(commands)),
      host_(std::move(host)),
      title_(HandLaid::Text("Reconcile", 18, true)),
      subtitle_(HandLaid::Text("", 13)),
      message_(HandLaid::Text("", 14, true)),
      hint_(HandLaid::Text("", 13)),
      status_(HandLaid::Text("", 13)),
      finish_(HandLaid::Button("Finish", tirsane::ButtonVariant::Primary)),
      abandon_(HandLaid::Button("Abandon", tirsane::ButtonVariant::Subtle)) {
  AddChild(title_);
  AddChild(subtitle_);
  AddChild(message_);
  AddChild(hint_);
  AddChild(status_);
  AddChild(finish_);
  AddChild(abandon_);
  // The task is created only when a subscriber is there to take it. With nobody listening to
  // Working, a press starts nothing, so no task runs without someone to see it fail.
  subscriptions_.push_back(finish_->Clicked.SubscribeScoped([this] {
    if (Working.HasSubscribers()) Working.Invoke(FinishAsync());
  }));
  subscriptions_.push_back(abandon_->Clicked.SubscribeScoped([this] {
    if (Working.HasSubscribers()) Working.Invoke(AbandonAsync());
  }));
  ShowNothingOpen();
}

ReconcilePage::~ReconcilePage() = default;

void ReconcilePage::ClearLines() {
  CheckDrawThread();
  // The click subscriptions go first, then the children, and rows_ last, because it owns the
  // elements that RemoveChild is given as raw pointers.
  rowSubscriptions_.clear();
  for (const Row& row : rows_) {
    RemoveChild(row.Label.get());
    RemoveChild(row.Action.get());
  }
  rows_.clear();
}

// Returns the page to its empty state, undoing whatever Show changed, such as the Finish label and
// tooltip. It is used at construction, after a load that found nothing open, and after an abandon.
void ReconcilePage::ShowNothingOpen() {
  CheckDrawThread();
  reconciliation_.reset();
  proposals_ = nullptr;
  ClearLines();
  subtitle_->SetText("");
  message_->SetText("Nothing to reconcile.");
  messageShown_ = true;
  hint_->SetText(
      "A reconciliation opens when a bank account has a statement for a period. Its lines are matched here, "
      "and Finish commits the session.");
  hintShown_ = true;
  status_->SetText("");
  finish_->SetText("Finish");
  finish_->SetIsEnabled(false);
  finish_->SetTooltip(std::nullopt);
  abandon_->SetIsEnabled(false);
  Layout();
}

void ReconcilePage::Show(const Reconciliation& reconciliation,
                         const base::wire::RecordList<MatchProposal>& proposals) {
  CheckDrawThread();
  reconciliation_ = reconciliation;
  proposals_ = proposals;
  subtitle_->SetText(base::wire::TextOf(reconciliation.AccountCode) + " \u00B7 " +
                     base::wire::TextOf(reconciliation.Period));
  ClearLines();
  // A null list and an empty one are treated alike. The message text is set either way, but Layout
  // shows it only when this flag is set.
  const bool noLines = !reconciliation.Lines || reconciliation.Lines->empty();
  message_->SetText("This statement has no bank lines.");
  messageShown_ = noLines;
  hintShown_ = false;
  abandon_->SetIsEnabled(true);
  if (reconciliation.Lines)
    for (const auto& line : *reconciliation.Lines) {
      if (!line) continue;
      // The first proposal for a line wins and later ones for the same line are ignored. The
      // pointer refers into the caller's list and is good only for the AddRow call, which copies
      // what it keeps.
      const MatchProposal* proposal = nullptr;
      if (proposals)
        for (const auto& candidate : *proposals)
          if (candidate && candidate->BankLineId == line->Id) {
            proposal = &*candidate;
            break;
          }
      AddRow(*line, proposal);
    }

  // Without a permissions object finishing is allowed. The button needs both the permission and a
  // reconciliation that can finish. The tooltip explains only a missing permission, while the
  // status text reports what is still unexplained.
  const bool allowed = !permissions_ || permissions_->Allows(FinishAction);
  finish_->SetText(reconciliation.FinishLabel());
  finish_->SetIsEnabled(allowed && reconciliation.CanFinish());
  finish_->SetTooltip(allowed ? std::nullopt
                              : std::optional<std::string>(AccountingPermissions::Refusal(FinishAction)));
  // The sign is dropped, so differences of -12.5 and 12.5 read the same.
  status_->SetText(reconciliation.CanFinish()
                       ? "Everything is explained."
                       : base::Format(base::Abs(reconciliation.Difference()), "N2") + " still unexplained");
  Layout();
}

// A match takes precedence over a proposal: a matched line shows its tick and "Undo" even if a
// proposal for it is still in the list.
void ReconcilePage::AddRow(const BankLine& line, const MatchProposal* proposal) {
  std::string text = line.Date.ToString("d MMM") + "  " + base::wire::TextOf(line.Description) + "  " +
                     base::Format(line.Amount, "N2");
  const bool matched = line.IsMatched();
  if (matched)
    text += "  \u2713 matched";
  else if (proposal)
    text += "   \u2192 " + base::wire::TextOf(proposal->EntryDescription) + " (" +
            base::wire::TextOf(proposal->Why) + ")";
  auto label = HandLaid::Row(std::move(text), tirsane::ButtonVariant::Subtle);
  label->SetIsEnabled(false);
  std::shared_ptr<tirsane::Button> action;
  if (matched)
    action = HandLaid::Button("Undo", tirsane::ButtonVariant::Subtle);
  else if (proposal)
    action = HandLaid::Button("Accept", tirsane::ButtonVariant::Secondary);
  else
    action = HandLaid::Button("Create entry", tirsane::ButtonVariant::Secondary);
  // The press works on the reconciliation shown then, through the line's id and a copy of its
  // proposal, as the rows are rebuilt by every change.
  const std::string lineId = base::wire::TextOf(line.Id);
  const std::optional<MatchProposal> offered =
      proposal ? std::optional<MatchProposal>(*proposal) : std::nullopt;
  rowSubscriptions_.push_back(action->Clicked.SubscribeScoped([this, matched, lineId, offered] {
    if (!reconciliation_) return;
    Reconciliation next = *reconciliation_;
    if (matched)
      next = ReconcileRules::Undo(next, lineId);
    else if (offered)
      next = ReconcileRules::Accept(next, *offered);
    // Show receives locals because it overwrites both members. It also clears rowSubscriptions_,
    // including the one now running, so nothing captured by this handler may be read after the
    // call.
    const auto proposals = proposals_;
    Show(next, proposals);
  }));
  AddChild(label);
  AddChild(action);
  rows_.push_back({std::move(label), std::move(action)});
}

base::Task<> ReconcilePage::FinishAsync() {
  CheckDrawThread();
  if (!reconciliation_) co_return;
  // The copy keeps the notice about the session that was sent, even if the page shows another one
  // or none by the time the answer comes.
  const Reconciliation finishing = *reconciliation_;
  auto sending = commands_->FinishAsync(finishing.Id, ReconcileRules::Matches(finishing));
  const base::wire::NullableText refusal = co_await std::move(sending);
  co_await OnFrame(dispatcher_);
  // A returned text means the store refused. The page is left as it is, so the matches survive and
  // Finish can be pressed again. On success the page does not clear itself; it only raises
  // Finished.
  if (refusal) {
    if (host_) host_->Notify(*refusal, 2);
    co_return;
  }
  if (host_)
    host_->Notify(base::wire::TextOf(finishing.AccountCode) + " reconciled for " +
                      base::wire::TextOf(finishing.Period) + ".",
                  1);
  Finished.Invoke();
}

// Without a host there is no way to ask, so nothing is abandoned. No command is sent, since the
// matches were never written.
base::Task<> ReconcilePage::AbandonAsync() {
  CheckDrawThread();
  if (!host_) co_return;
  auto asking =
      host_->ConfirmAsync("Abandon this reconciliation?",
                          "Nothing has been written \u2014 the matches are only in this session.", "Abandon");
  const bool confirmed = co_await std::move(asking);
  if (!confirmed) co_return;
  co_await OnFrame(dispatcher_);
  ShowNothingOpen();
}

void ReconcilePage::Layout() {
  const tirsane::gfx::Rect& b = Bounds();
  std::vector<tirsane::UiElement*> all = {title_.get(),  subtitle_.get(), message_.get(), hint_.get(),
                                          status_.get(), finish_.get(),   abandon_.get()};
  for (const Row& row : rows_) {
    all.push_back(row.Label.get());
    all.push_back(row.Action.get());
  }
  // Written as a negated comparison so that a NaN size also lands here. With no area every element
  // is hidden, the rows included.
  if (!(b.Width() > 0) || !(b.Height() > 0)) {
    for (auto* element : all) HandLaid::Hidden(*element);
    Panel::Layout();
    return;
  }
  using tirsane::gfx::Rect;
  const float L = b.Left + 16;
  const float W = std::max(0.0f, b.Width() - 32);
  // Message and hint stop growing at 560. A page 1000 wide gives W 968 and narrow 560, one 400
  // wide gives 368 for both.
  const float narrow = std::min(560.0f, W);
  HandLaid::Shown(*title_, Rect::FromXYWH(L, b.Top + 16, W, 24));
  HandLaid::Shown(*subtitle_, Rect::FromXYWH(L, b.Top + 42, W, 18));
  const float y0 = b.Top + 72;
  const bool messageShown = messageShown_;
  if (messageShown)
    HandLaid::Shown(*message_, Rect::FromXYWH(L, y0, narrow, 22));
  else
    HandLaid::Hidden(*message_);
  if (hintShown_)
    HandLaid::Shown(*hint_, Rect::FromXYWH(L, messageShown ? y0 + 26 : y0, narrow, 40));
  else
    HandLaid::Hidden(*hint_);
  // Rows past the footer are hidden, not scrolled: a statement is read a screen at a time.
  float y = messageShown ? y0 + 26 : y0;
  bool room = true;
  for (const Row& row : rows_) {
    // The last 54 units belong to the footer, and once one row fails to fit, all later ones are
    // hidden. With the top at 0 and a height of 400, rows start at 72 and must end by 346, so six
    // fit: the sixth ends at 336 and a seventh would end at 380.
    room = room && y + 44 <= b.Bottom - 54;
    if (room) {
      // The label ends 144 before the right edge and the button starts at 136, which leaves a gap
      // of 8.
      HandLaid::Shown(*row.Label, Rect::FromXYWH(L, y, std::max(0.0f, W - 128), 38));
      HandLaid::Shown(*row.Action, Rect::FromXYWH(b.Right - 136, y + 4, 120, 28));
    } else {
      HandLaid::Hidden(*row.Label);
      HandLaid::Hidden(*row.Action);
    }
    y += 44;
  }
  HandLaid::Shown(*status_, Rect::FromXYWH(L, b.Bottom - 30, std::max(0.0f, W - 220), 20));
  HandLaid::Shown(*finish_, Rect::FromXYWH(b.Right - 166, b.Bottom - 34, 150, 28));
  HandLaid::Shown(*abandon_, Rect::FromXYWH(b.Right - 270, b.Bottom - 34, 96, 28));
  Panel::Layout();
}

}  // namespace modules::accounting
