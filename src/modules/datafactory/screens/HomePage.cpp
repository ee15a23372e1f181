/*
 * Turns a snapshot from the home service into cards, alert bars, run buttons and trigger lines.
 * RefreshAsync takes a ticket, awaits the load and passes the result to Show if no later refresh
 * has begun; Show rebuilds the run and trigger children, resets the alert list and calls Layout.
 * Alert bars are not built there: the windowed stack asks for them by index through callbacks that
 * read `alerts_`. Layout works from the top down and gives the alert list the height that the
 * sections below leave over.
 */
#include "modules/datafactory/screens/HomePage.h"

#include <algorithm>
#include <cmath>

#include "base/NumberFormat.h"
#include "base/wire/Kinds.h"
#include "modules/datafactory/services/HomeService.h"
#include "modules/datafactory/services/HomeSnapshot.h"
#include "modules/datafactory/services/ListItems.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/WindowedStack.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/theme/Theme.h"

namespace modules::datafactory {

namespace {

constexpr float Margin = 20;
constexpr float CardGap = 12;
constexpr float CardPitch = 90;
constexpr float HeadingHeight = 16;
constexpr float RowHeight = 30;
constexpr float BarGap = 6;
// A one-line bar, until its row lays out at its own height.
constexpr float BarEstimate = 40;
// However little room the other sections leave, a bar of the attention list shows.
constexpr float LeastAttention = BarEstimate + BarGap;

std::shared_ptr<tirsane::TextBlock> HomeText(float size, bool bold = false) {
  auto block = std::make_shared<tirsane::TextBlock>();
  block->SetFontSize(size);
  block->SetBold(bold);
  return block;
}

std::shared_ptr<tirsane::TextBlock> Heading(std::string text) {
  auto block = HomeText(11, true);
  block->SetText(std::move(text));
  return block;
}

// Skips the setter for equal text, so a refresh that brings the same card values leaves the blocks
// untouched.
void SetTextWhenChanged(tirsane::TextBlock& block, const std::string& text) {
  if (block.Text() != text) block.SetText(text);
}

std::string When(const std::optional<base::DateTimeOffset>& at) {
  return at ? at->ToString("dd MMM HH:mm") : "\u2014";
}

}  // namespace

HomePage::HomePage(std::shared_ptr<HomeService> home) : home_(std::move(home)) {
  const auto& colors = tirsane::Theme::Current()->Colors;
  for (auto& card : cards_) {
    card.Label = HomeText(11, true);
    card.Value = HomeText(20);
    card.Value->SetColor(colors.Text);
    card.Note = HomeText(12);
    AddChild(card.Label);
    AddChild(card.Value);
    AddChild(card.Note);
  }
  allRuns_ = std::make_shared<tirsane::Button>();
  allRuns_->SetText("All runs");
  allRuns_->SetVariant(tirsane::ButtonVariant::Subtle);
  allRuns_->Clicked.Subscribe([this] { allRunsRequested_.Invoke(); });
  AddChild(allRuns_);
  recentHeading_ = Heading("RECENT RUNS");
  upcomingHeading_ = Heading("NEXT TO FIRE");
  attentionHeading_ = Heading("NEEDS ATTENTION");
  AddChild(recentHeading_);
  AddChild(upcomingHeading_);
  AddChild(attentionHeading_);
  attention_ = std::make_shared<tirsane::WindowedStack>();
  attention_->SetSpacing(BarGap);
  attention_->SetPadding(0);
  attention_->SetStretchCross(true);
  attention_->SetAutoSize(true);
  attentionScroll_ = std::make_shared<tirsane::ScrollView>();
  attentionScroll_->SetContent(attention_);
  AddChild(attentionScroll_);
  unreadable_ = std::make_shared<tirsane::InfoBar>();
  unreadable_->SetSeverity(tirsane::InfoBarSeverity::Warning);
  unreadable_->SetTitle("Nothing to show");
  unreadable_->SetWrapMessage(true);
  unreadable_->SetIsClosable(false);
  unreadable_->SetIsOpen(false);
  AddChild(unreadable_);
}

// Defined here because the header only forward-declares Alert, and destroying `alerts_` needs the
// complete type.
HomePage::~HomePage() = default;

float HomePage::CollapseWidth() const {
  return collapseWidth_ > 0 ? collapseWidth_ : Bounds().Width();
}

base::Task<> HomePage::RefreshAsync(std::int32_t servicesReachable, std::int32_t servicesTotal,
                                    base::CancellationToken cancellation) {
  CheckDrawThread();
  // Taken before the load starts, so of two overlapping refreshes the earlier one fails the
  // IsLatest check whichever load finishes first. Its result is dropped even if the later load
  // fails. A load that throws leaves at the co_await, before Show has touched anything.
  const tirsane::LoadTicket::Ticket ticket = tickets_.Take();
  auto loading = home_->LoadAsync(servicesReachable, servicesTotal, std::move(cancellation));
  const HomeSnapshot snapshot = co_await loading;
  if (!tickets_.IsLatest(ticket)) co_return;
  Show(snapshot);
}

void HomePage::ShowUnreadable(const std::string& why) {
  CheckDrawThread();
  // What was shown stays: a failed refresh changes nothing once a snapshot was drawn.
  if (shown_) return;
  unreadable_->SetMessage(
      "Data Factory could not be read, so there are no cards, runs or triggers to show. " + why);
  unreadable_->SetIsOpen(true);
  Layout();
}

void HomePage::Show(const HomeSnapshot& snapshot) {
  // From here on ShowUnreadable returns early, so the warning can open only before the first
  // snapshot.
  shown_ = true;
  unreadable_->SetIsOpen(false);
  ShowCards(snapshot);

  Drop(runButtons_);
  for (const RunSummary& run : ItemsOf(snapshot.RecentRuns)) {
    auto button = std::make_shared<tirsane::Button>();
    button->SetText(DescribeRun(run));
    button->SetVariant(tirsane::ButtonVariant::Subtle);
    button->SetContentAlignment(tirsane::Alignment::Start);
    // The id is captured by value because the snapshot is gone by the time the button is clicked.
    button->Clicked.Subscribe([this, id = run.Id] { openRunRequested_.Invoke(id); });
    AddChild(button);
    runButtons_.push_back(std::move(button));
  }

  Drop(upcomingLines_);
  for (const TriggerSummary& trigger : ItemsOf(snapshot.Upcoming)) {
    auto line = HomeText(12.5f);
    line->SetText(trigger.Id + "   " + When(trigger.NextFire) + "   " + trigger.Recurrence);
    AddChild(line);
    upcomingLines_.push_back(std::move(line));
  }

  ShowAttention(ItemsOf(snapshot.NeedsAttention));
  Layout();
}

// Slots are filled by position. If the snapshot has fewer cards than there are slots, the
// remaining slots keep their text; cards beyond the last slot are ignored.
void HomePage::ShowCards(const HomeSnapshot& snapshot) {
  const std::vector<HomeCard>& cards = ItemsOf(snapshot.Cards);
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    if (i >= cards.size()) continue;
    SetTextWhenChanged(*cards_[i].Label, cards[i].Label);
    SetTextWhenChanged(*cards_[i].Value, cards[i].Value.empty() ? "\u2014" : cards[i].Value);
    SetTextWhenChanged(*cards_[i].Note, cards[i].Note.value_or(""));
  }
}

void HomePage::ShowAttention(const std::vector<Alert>& alerts) {
  // Replaced before SetItems, because the callbacks index into `alerts_` and the count passed must
  // match it. Clearing `closed_` lets bars closed earlier show again after a refresh.
  alerts_ = alerts;
  closed_.clear();
  attentionScroll_->SetScrollOffset(0);
  attention_->SetItems(
      alerts_.size(), [](std::size_t) { return BarEstimate; },
      [this](std::size_t index, std::shared_ptr<tirsane::UiElement>) -> std::shared_ptr<tirsane::UiElement> {
        CheckDrawThread();
        return BarFor(index);
      },
      [this](std::size_t index) {
        CheckDrawThread();
        return alerts_[index].Id;
      });
}

std::shared_ptr<tirsane::InfoBar> HomePage::BarFor(std::size_t index) {
  // Each call makes a new bar, so whether the user closed it is read from `closed_` rather than
  // from an earlier bar. The Closed handler copies the id, since `alerts_` may have been replaced
  // by then.
  const Alert& alert = alerts_[index];
  auto bar = std::make_shared<tirsane::InfoBar>();
  bar->SetSeverity(alert.Severity == AlertSeverity::Error ? tirsane::InfoBarSeverity::Error
                                                          : tirsane::InfoBarSeverity::Warning);
  bar->SetTitle(alert.Title);
  bar->SetMessage(alert.Why);
  bar->SetWrapMessage(true);
  bar->SetIsOpen(!closed_.contains(alert.Id));
  bar->Closed.Subscribe([this, id = alert.Id] { closed_.insert(id); });
  return bar;
}

// The terms of `below` repeat the steps Layout takes after the list, so both must change together.
// Five runs and three triggers need 84 + 8 * 30 = 324; with the page's bottom at 800 and `top` at
// 250, 800 - 20 - 250 - 324 leaves 206. A list 120 high then takes 120, while a longer one takes
// 206 and scrolls. When hardly any room is left, LeastAttention still grants 46.
float HomePage::AttentionHeight(float top, float content) const {
  // What the runs and the triggers below need, so that they stay on the page.
  const float below = BarGap + 16 + 20 + static_cast<float>(runButtons_.size()) * RowHeight + 22 + 20 +
                      static_cast<float>(upcomingLines_.size()) * RowHeight;
  const float room = std::max(LeastAttention, Bounds().Bottom - Margin - top - below);
  // Laid out once at the most it may take, the list tells its height; it never needs more.
  Place(*attentionScroll_, tirsane::gfx::Rect::FromXYWH(Bounds().Left + Margin, top, content, room));
  attentionScroll_->Layout();
  return std::min(room, static_cast<float>(attentionScroll_->ContentExtent()));
}

// Both steps are needed: clearing the vector alone would leave the old elements as children of the
// page, beneath the new ones.
template <class T>
void HomePage::Drop(std::vector<std::shared_ptr<T>>& elements) {
  for (const auto& element : elements) RemoveChild(element.get());
  elements.clear();
}

std::string HomePage::DescribeRun(const RunSummary& run) {
  std::string state;
  base::wire::ValueKind<RunState>::Text(state, run.State);
  std::string text = run.PipelineId + "   " + state + "   " + run.Started.ToString("dd MMM HH:mm");
  if (const auto duration = run.Duration()) {
    // Total minutes, not the minute part of an hour: a run of 1 h 5 min 7 s reads "65m 07s". A run
    // without a duration ends after its start time.
    const std::int64_t minutes = duration->Ticks() / base::TimeSpan::TicksPerMinute;
    text += "   " + std::to_string(minutes) + "m " + base::Format(duration->Seconds(), "00") + "s";
  }
  return text;
}

void HomePage::Layout() {
  using tirsane::gfx::Rect;
  const auto& b = Bounds();
  const float content = std::max(0.0f, b.Width() - 2 * Margin);
  const float left = b.Left + Margin;
  const float right = left + content;
  // The collapse width picks the number of columns, but the cards share the page's own width. At
  // 1000 for both, content is 960 and each of four cards gets (960 - 36) / 4 = 231; at 800, each
  // of two gets (760 - 12) / 2 = 374.
  const int columns = CollapseWidth() < 900 ? 2 : 4;
  const float cardWidth = std::max(0.0f, (content - static_cast<float>(columns - 1) * CardGap) / columns);
  float cardsTop = b.Top + Margin;
  if (unreadable_->IsOpen()) {
    const float height = unreadable_->MeasuredHeight(content);
    Place(*unreadable_, Rect::FromXYWH(left, cardsTop, content, height));
    cardsTop += height + 12;
  } else {
    Place(*unreadable_, Rect());
  }
  // Cards with nothing read take no room under the sentence that says why.
  const int count = unreadable_->IsOpen() ? 0 : static_cast<int>(cards_.size());
  // Every part is emptied first, so that with a count of 0 no card keeps its place from an earlier
  // layout.
  for (const CardSlot& card : cards_)
    for (const auto& part : {card.Label, card.Value, card.Note}) Place(*part, Rect());
  for (int i = 0; i < count; ++i) {
    const float x = left + static_cast<float>(i % columns) * (cardWidth + CardGap);
    const float top = cardsTop + static_cast<float>(i / columns) * CardPitch;
    const CardSlot& card = cards_[static_cast<std::size_t>(i)];
    Place(*card.Label, Rect::FromXYWH(x, top + 10, cardWidth, 14));
    Place(*card.Value, Rect::FromXYWH(x, top + 28, cardWidth, 26));
    Place(*card.Note, Rect::FromXYWH(x, top + 54, cardWidth, 16));
  }
  // Rounded up: four cards make one row of four or two rows of two. No cards make no row, so the
  // next section moves up.
  const int rows = (count + columns - 1) / columns;
  float y = cardsTop + static_cast<float>(rows) * CardPitch + 10;

  if (alerts_.empty()) {
    Place(*attentionHeading_, Rect());
    Place(*attentionScroll_, Rect());
  } else {
    Place(*attentionHeading_, Rect::FromXYWH(left, y, content, HeadingHeight));
    y += 20;
    // Measuring leaves the scroll view placed at all the room it might take, so it has to be
    // placed again at the height returned.
    const float height = AttentionHeight(y, content);
    Place(*attentionScroll_, Rect::FromXYWH(left, y, content, height));
    y += height + BarGap + 16;
  }

  // A short window hides what would pass the page's bottom, rather than laying it out under the
  // module's status strip.
  const auto fits = [&b](const Rect& r) { return r.Bottom <= b.Bottom ? r : Rect(); };
  Place(*recentHeading_, fits(Rect::FromXYWH(left, y, content, HeadingHeight)));
  // Runs from y - 4 to y + 20, so its middle lies at y + 8, level with that of the 16-high
  // heading.
  Place(*allRuns_, fits(Rect::FromLTRB(right - 90, y - 4, right, y + 20)));
  y += 20;
  // `y` advances past hidden rows too, so once one row does not fit, those after it are hidden as
  // well.
  for (const auto& button : runButtons_) {
    Place(*button, fits(Rect::FromXYWH(left, y, content, RowHeight)));
    y += RowHeight;
  }

  y += 22;
  Place(*upcomingHeading_, fits(Rect::FromXYWH(left, y, content, HeadingHeight)));
  y += 20;
  for (const auto& line : upcomingLines_) {
    Place(*line, fits(Rect::FromXYWH(left, y, content, RowHeight)));
    y += RowHeight;
  }
  Panel::Layout();
}

}  // namespace modules::datafactory
