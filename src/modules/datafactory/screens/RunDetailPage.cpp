/*
 * Presents one run as a read-only form with a card of facts and, for a failed run, a second card
 * saying where and why it stopped. The constructor builds the controls once, and Show then refills
 * them for each run, so the page can be reused. Show keeps a copy of the run, which the command
 * handler later passes on with the re-run and log events. Until the first Show there is no run and
 * commands are ignored.
 */
#include "modules/datafactory/screens/RunDetailPage.h"

#include "base/NumberFormat.h"
#include "base/wire/Kinds.h"
#include "markup/frames/PatternFrameV2.h"
#include "modules/datafactory/screens/BladeView.h"
#include "tirsane/controls/Card.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/KeyValueGrid.h"
#include "tirsane/layout/StackPanel.h"

namespace modules::datafactory {

namespace {

// Gives both cards the same look; the caller keeps its own pointers to the controls it needs to
// update later.
std::shared_ptr<tirsane::Card> RunCard(std::shared_ptr<tirsane::StackPanel> stack) {
  auto card = std::make_shared<tirsane::Card>();
  card->SetPadding(16);
  card->SetCornerRadius(8);
  card->SetShowBorder(true);
  card->SetElevated(true);
  card->AddChild(std::move(stack));
  return card;
}

// Stacks a heading above whatever the caller adds next. The heading is added first, so later
// children fall below it.
std::shared_ptr<tirsane::StackPanel> CardStack(const char* heading) {
  auto stack = std::make_shared<tirsane::StackPanel>();
  stack->SetOrientation(tirsane::Orientation::Vertical);
  stack->SetSpacing(8);
  stack->SetStretchCross(true);
  auto title = std::make_shared<tirsane::TextBlock>();
  title->SetText(heading);
  title->SetFontSize(13);
  title->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 0, 18));
  stack->AddChild(std::move(title));
  return stack;
}

// Locks the row itself, in addition to the grid being set read-only as a whole.
std::shared_ptr<tirsane::KeyValueGrid::Row> FactRow(std::string key, std::string value) {
  return std::make_shared<tirsane::KeyValueGrid::Row>(
      tirsane::KeyValueGrid::Row{.Key = std::move(key), .Value = std::move(value), .IsLocked = true});
}

}  // namespace

RunDetailPage::RunDetailPage()
    : body_(std::make_shared<tirsane::Grid>()),
      facts_(std::make_shared<tirsane::KeyValueGrid>()),
      stopLine_(std::make_shared<tirsane::TextBlock>()),
      failure_(std::make_shared<tirsane::InfoBar>()) {
  using tirsane::GridLength;
  body_->SetRows({GridLength::Star(1)});
  // Three equal columns with cards in the first two only; the third stays empty, which keeps a
  // card at about a third of the width.
  body_->SetColumns({GridLength::Star(1), GridLength::Star(1), GridLength::Star(1)});
  body_->SetColumnSpacing(12);
  body_->SetRowSpacing(12);

  facts_->SetIsReadOnly(true);
  auto runStack = CardStack("Run");
  runStack->AddChild(facts_);
  body_->Add(RunCard(std::move(runStack)), 0, 0);

  stopLine_->SetFontSize(12.5f);
  failure_->SetSeverity(tirsane::InfoBarSeverity::Error);
  failure_->SetTitle("This run failed");
  failure_->SetWrapMessage(true);
  failure_->SetIsClosable(false);
  // Bar and card both start hidden, since no run has been shown yet; Show switches the two
  // together.
  failure_->SetIsOpen(false);
  auto failureStack = CardStack("Failure");
  failureStack->AddChild(stopLine_);
  failureStack->AddChild(failure_);
  failureCard_ = RunCard(std::move(failureStack));
  failureCard_->SetIsVisible(false);
  body_->Add(failureCard_, 0, 1);

  // Built around body_, which already holds both cards; the calls below configure the frame and
  // need it to exist.
  frame_ = markup::RecordFormFrame::Build(body_);
  frame_->ShowTabs({"Run"});
  frame_->ReadOnly();
  frame_->ShowFooter(Hint, false);
  subscriptions_.push_back(frame_->BackRequested.SubscribeScoped([this] { backRequested_.Invoke(); }));
  subscriptions_.push_back(
      frame_->CommandInvoked.SubscribeScoped([this](const std::string& key) { Invoke(key); }));

  SetRows({GridLength::Star(1)});
  SetColumns({GridLength::Star(1)});
  SetRowSpacing(0);
  SetColumnSpacing(0);
  Add(frame_->Frame()->Root(), 0, 0);
}

RunDetailPage::~RunDetailPage() = default;

// Every part that depends on the run is set again, for successful runs too, so a failure shown
// earlier does not linger.
void RunDetailPage::Show(const RunSummary& shown) {
  CheckDrawThread();
  run_ = shown;
  // From here on the page's own copy is read, the same one Invoke will hand to the events.
  const RunSummary* run = &*run_;
  std::string state;
  base::wire::ValueKind<RunState>::Text(state, run->State);
  const std::vector<std::string> crumbs = {"Monitoring", "Runs", run->PipelineId};
  frame_->ShowCrumbs(&crumbs);
  frame_->ShowHeader(run->Id, run->PipelineId, state);

  const bool failed = run->State == RunState::Failed;
  // The activity after the last finished one is where the run stopped: with 3 of 7 done, the line
  // reads "Stopped at activity 4 of 7". The count is widened to 64 bits before one is added, so a
  // narrower count cannot overflow.
  stopLine_->SetText(failed ? "Stopped at activity " +
                                  std::to_string(static_cast<std::int64_t>(run->ActivitiesDone) + 1) +
                                  " of " + std::to_string(run->ActivitiesTotal)
                            : "");
  failure_->SetIsOpen(failed);
  // A failed run without an error text still shows the bar, with its title and an empty message.
  failure_->SetMessage(run->Error.value_or(""));
  failureCard_->SetIsVisible(failed);

  const std::optional<base::TimeSpan> duration = run->Duration();
  // A run without a duration reads "still running" in that row.
  facts_->SetRows({FactRow("Pipeline", run->PipelineId), FactRow("State", state),
                   FactRow("Started", ListTexts::When(run->Started)),
                   FactRow("Ended", ListTexts::When(run->Ended)),
                   FactRow("Duration", duration ? ListTexts::MinutesDuration(*duration) : "still running"),
                   FactRow("Rows moved", base::Format(run->RowsMoved, "N0")),
                   FactRow("Activities", std::to_string(run->ActivitiesDone) + " of " +
                                             std::to_string(run->ActivitiesTotal))});

  // Rebuilt from empty so that commands of the previous run do not pile up; the re-run command
  // exists only for a failed run, while logs are offered for each.
  commands_.clear();
  if (failed) commands_.emplace_back("rerun", "Re-run from failed", true);
  commands_.emplace_back("logs", "Logs", true);
  frame_->SetCommands("header", &commands_);
  // The failure card may have appeared or gone and the texts have changed, so positions are worked
  // out again at once.
  Layout();
}

// Checks the state again instead of relying on the button being absent, so a "rerun" key raises
// nothing for a run that did not fail. Other unknown keys are ignored.
void RunDetailPage::Invoke(const std::string& key) {
  if (!run_) return;
  if (key == "rerun" && run_->State == RunState::Failed)
    rerunRequested_.Invoke(*run_);
  else if (key == "logs")
    logsRequested_.Invoke(*run_);
}

void RunDetailPage::Layout() {
  // Zero stands for no collapse width given; the page's own width then picks the frame's
  // breakpoint.
  const float width = collapseWidth_ > 0 ? collapseWidth_ : Bounds().Width();
  frame_->Frame()->ApplyBreakpoint(markup::PatternFrameV2::BreakpointFor(width));
  Grid::Layout();
}

}  // namespace modules::datafactory
