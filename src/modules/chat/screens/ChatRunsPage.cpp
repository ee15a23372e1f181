/*
 * Shows runs as a filtered list inside a framed page. After handing over runs, runners or the
 * count line, the caller runs Rebuild, which filters runs_ into passing_; RebuildList then splits
 * that into active rows, built at once, and history rows, built on demand through pointers into
 * passing_. BuildHealth makes the runner chips separately, while a filter change rebuilds the list
 * by itself. Layout settles the frame first and then fits the filter buttons and chips into the
 * space it leaves. Events from a row come out as page events that carry the run's id.
 */
#include "modules/chat/screens/ChatRunsPage.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "base/TimeProvider.h"
#include "markup/components/ComponentInstance.h"
#include "markup/frames/MainViewFrame.h"
#include "markup/frames/PatternFrameV2.h"
#include "modules/chat/screens/ChatActivityBlock.h"
#include "modules/chat/screens/ChatTextWidth.h"
#include "modules/chat/screens/CountedNoun.h"
#include "modules/chat/screens/RunRowView.h"
#include "modules/chat/services/InvariantCollation.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/MenuItem.h"
#include "tirsane/controls/MenuPopup.h"
#include "tirsane/controls/StatusBadge.h"
#include "tirsane/controls/StatusTone.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/WindowedStack.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Paint.h"
#include "tirsane/gfx/PathEffect.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

using tirsane::gfx::Rect;

constexpr const char* RunFilterDimensions[] = {"Agent", "Project", "Runner"};

std::string FilterCaption(const std::string& dimension, const std::optional<std::string>& value) {
  return dimension + "  " + value.value_or("Any");
}

// The list stretches its children across, so only the height is given here.
std::shared_ptr<tirsane::TextBlock> RunsSectionLabel(std::string text) {
  auto label = std::make_shared<tirsane::TextBlock>();
  label->SetText(std::move(text));
  label->SetFontSize(11);
  label->SetColor(tirsane::Theme::Current()->Colors.TextMuted);
  label->SetBounds(Rect::FromXYWH(0, 0, 0, 16));
  return label;
}

// The length of the last UTF-8 code point of a non-empty text.
std::size_t LastCodePointLength(const std::string& text) {
  // UTF-8 continuation bytes have 10 as their top bits, so the length grows backwards until it
  // reaches a lead byte: "…" at the end of a text is three bytes, and the loop stops at 3.
  std::size_t length = 1;
  while (length < text.size() && (static_cast<unsigned char>(text[text.size() - length]) & 0xC0) == 0x80)
    ++length;
  return length;
}

// Counts the bytes that start a code point, that is, all but the continuation bytes.
std::size_t CodePointCount(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

ChatRunsPage::ChatRunsPage()
    : clock_(base::TimeProvider::System()),
      list_(std::make_shared<tirsane::WindowedStack>()),
      scroll_(std::make_shared<tirsane::ScrollView>()),
      filterHost_(std::make_shared<tirsane::Panel>()),
      filterRow_(std::make_shared<tirsane::StackPanel>()),
      healthRow_(std::make_shared<tirsane::StackPanel>()) {
  list_->SetSpacing(10);
  list_->SetPadding(12);
  list_->SetStretchCross(true);
  list_->SetAutoSize(true);
  scroll_->SetContent(list_);
  filterRow_->SetOrientation(tirsane::Orientation::Horizontal);
  filterRow_->SetSpacing(10);
  filterRow_->SetPadding(0);
  filterHost_->AddChild(filterRow_);
  healthRow_->SetOrientation(tirsane::Orientation::Horizontal);
  healthRow_->SetSpacing(14);
  healthRow_->SetPadding(0);

  for (const char* name : RunFilterDimensions) {
    const std::string dimension = name;
    auto button = std::make_shared<tirsane::Button>();
    button->SetText(FilterCaption(dimension, std::nullopt));
    button->SetVariant(tirsane::ButtonVariant::Secondary);
    button->SetFontSize(13);
    button->SetBounds(Rect::FromXYWH(0, 0, 118, 30));
    // The handler is stored in the button's own event, so it captures a raw pointer: a shared one
    // would make the button keep itself alive.
    button->Clicked.Subscribe([this, dimension, raw = button.get()] { OpenFilterMenu(dimension, *raw); });
    filterButtons_[dimension] = button;
    filterRow_->AddChild(button);
  }

  auto foot = std::make_shared<tirsane::Panel>();
  frame_ = markup::MainViewFrame::Build(scroll_, foot, filterHost_);
  frame_->PrimaryInvoked.Subscribe([this] { ScheduleRequested.Invoke(); });
  frame_->Frame()->CollapseUnfilled();
  frame_->ShowHeader("Runs", countText_, "Schedule a run");
  AddChild(frame_->Frame()->Root());
  // The health row is a child of the page and not of the frame, so Layout has to place it by hand
  // once the header has its bounds.
  AddChild(healthRow_);
}

ChatRunsPage::~ChatRunsPage() = default;

std::shared_ptr<tirsane::Button> ChatRunsPage::FilterButton(const std::string& dimension) const {
  const auto found = filterButtons_.find(dimension);
  return found == filterButtons_.end() ? nullptr : found->second;
}

// Rebuild does not call this. When the runners change, the caller needs this for the chips and
// Rebuild for the empty card's text. Each chip gets its width here, from its texts, which
// LayoutHealthRow later uses to decide how many fit.
void ChatRunsPage::BuildHealth() {
  CheckDrawThread();
  healthRow_->ClearChildren();
  for (const ChatRunnerHealthRow& runner : runners_) {
    auto chip = std::make_shared<RunnerChip>(runner);
    chip->SetBounds(Rect::FromXYWH(0, 0, RunnerChip::WidthOf(runner), 18));
    healthRow_->AddChild(chip);
  }
}

// Replacing passing_ invalidates the pointers in history_ until RebuildList fills it again, so
// nothing that makes the list ask for a history row may come between the two.
void ChatRunsPage::Rebuild() {
  CheckDrawThread();
  passing_ = filter_.Apply(runs_);
  // With a filter that lets 3 of 12 runs through, this reads "3 of 12 runs".
  countText_ = filter_.IsEmpty() ? countLine_
                                 : std::to_string(passing_.size()) + " of " +
                                       CountedNoun(static_cast<std::int64_t>(runs_.size()), "run");
  RebuildList();
}

void ChatRunsPage::RebuildList() {
  frame_->ShowHeader("Runs", countText_, "Schedule a run");
  list_->ClearChildren();
  emptyCard_.reset();
  std::vector<const ChatRunRow*> active;
  history_.clear();
  // The pointers stay valid because passing_ is not changed again before the next Rebuild. Both
  // groups keep the order in which the runs were given.
  for (const ChatRunRow& run : passing_)
    if (run.Outcome == ChatRunOutcome::Running)
      active.push_back(&run);
    else
      history_.push_back(&run);

  list_->AddChild(RunsSectionLabel("ACTIVE  " + std::to_string(active.size())));
  if (!active.empty()) {
    for (const ChatRunRow* run : active) list_->AddChild(RowFor(*run));
  } else {
    auto [title, body] = EmptyTexts(runners_);
    emptyCard_ = std::make_shared<EmptyActiveCard>(std::move(title), std::move(body));
    emptyCard_->SetBounds(Rect::FromXYWH(0, 0, 0, 86));
    list_->AddChild(emptyCard_);
  }
  // Unlike ACTIVE, which always stands with its count, this heading is left out when it would have
  // nothing below it.
  if (!history_.empty()) list_->AddChild(RunsSectionLabel("HISTORY"));
  // The history grows with every run: only the rows around the view are built.
  list_->SetItems(
      history_.size(), [](std::size_t) { return RunRowView::CollapsedHeight; },
      [this](std::size_t i,
             std::shared_ptr<tirsane::UiElement> previous) -> std::shared_ptr<tirsane::UiElement> {
        // The list calls back after RebuildList has returned, so the thread is checked again here.
        // An earlier row is reused only if its data equals the run now due in every field; that
        // includes the id, so its event handlers still name the right run.
        CheckDrawThread();
        if (auto kept = std::dynamic_pointer_cast<RunRowView>(previous); kept && kept->Row() == *history_[i])
          return kept;
        return RowFor(*history_[i]);
      },
      [this](std::size_t i) {
        // Items are known by run id, because a filter change or a newly finished run shifts their
        // indexes.
        CheckDrawThread();
        return history_[i]->Id;
      });
}

std::shared_ptr<RunRowView> ChatRunsPage::RowFor(const ChatRunRow& run) {
  // The clock and the expansion and motion settings are handed over as the row is built, so they
  // should be set before Rebuild.
  auto row = std::make_shared<RunRowView>(run, clock_, expandActivityWhileRunning_);
  row->Block()->ReduceMotion = reduceMotion_;
  // The id is copied because run refers into passing_, which the next Rebuild replaces, while the
  // handlers fire later.
  const std::string id = run.Id;
  row->StopRequested.Subscribe([this, id] { StopRequested.Invoke(id); });
  row->RetryRequested.Subscribe([this, id] { RetryRequested.Invoke(id); });
  row->OpenSessionRequested.Subscribe([this, id] { OpenSessionRequested.Invoke(id); });
  return row;
}

// Resets all three dimensions and their captions with a single rebuild, where three SetFilter
// calls would each rebuild the list.
void ChatRunsPage::ClearFilters() {
  CheckDrawThread();
  filter_ = ChatRunFilter::Empty;
  for (const auto& [dimension, button] : filterButtons_)
    button->SetText(FilterCaption(dimension, std::nullopt));
  Rebuild();
}

void ChatRunsPage::SetFilter(const std::string& dimension, std::optional<std::string> value) {
  CheckDrawThread();
  // Only the named dimension changes; the other two keep their values, and a run must then pass
  // all that are set.
  ChatRunFilter next = filter_;
  if (dimension == "Agent")
    next.Agent = value;
  else if (dimension == "Project")
    next.Project = value;
  else
    next.Runner = value;
  filter_ = std::move(next);
  // A name without a button changes no caption.
  if (auto button = FilterButton(dimension)) button->SetText(FilterCaption(dimension, value));
  Rebuild();
}

std::vector<std::string> ChatRunsPage::FilterValues(const std::vector<ChatRunRow>& runs,
                                                    const std::string& dimension) {
  std::vector<std::string> values;
  for (const ChatRunRow& run : runs) {
    // A scheduled run's origin starts with the schedule's name, so only runs from a session add a
    // project. A dimension other than these three gives an empty list.
    if (dimension == "Agent")
      values.push_back(run.AgentName);
    else if (dimension == "Runner")
      values.push_back(run.Runner);
    else if (dimension == "Project" && run.OriginIsSession)
      values.push_back(run.Origin.substr(0, run.Origin.find(' ')));
  }
  std::erase_if(values, [](const std::string& value) { return value.empty(); });
  // The plain sort brings equal values together, which unique needs in order to drop duplicates.
  // The stable sort after it sets the order shown, and values the collation ranks equal stay in
  // plain order, so the menu comes out the same whatever the order of the runs.
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  std::stable_sort(values.begin(), values.end(), [](const std::string& a, const std::string& b) {
    return InvariantCollation::Compare(a, b) < 0;
  });
  return values;
}

// The values come from all runs and not from those passing, so a filter already set does not
// shorten the menu.
void ChatRunsPage::OpenFilterMenu(const std::string& dimension, const tirsane::Button& anchor) {
  CheckDrawThread();
  tirsane::UiScene* scene = Scene();
  if (!scene) return;
  // "Any", then the values the runs hold: the entries are made as their rows are built.
  auto values = std::make_shared<const std::vector<std::string>>(FilterValues(runs_, dimension));
  tirsane::MenuItemSource source;
  source.Count = values->size() + 1;
  // Index 0 is "Any" and index i is value i - 1, hence the extra one in Count: the values
  // "Builder" and "Scout" make three entries, with "Scout" at index 2. The closures share the
  // vector, which therefore outlives this call.
  source.TextAt = [values](std::size_t i) { return i == 0 ? std::string("Any") : (*values)[i - 1]; };
  source.ItemAt = [this, dimension, values,
                   text = source.TextAt](std::size_t i) -> std::shared_ptr<tirsane::MenuItem> {
    CheckDrawThread();
    auto item = std::make_shared<tirsane::MenuItem>(text(i));
    // For "Any" the value stays absent, and SetFilter then clears the dimension.
    std::optional<std::string> value;
    if (i > 0) value = (*values)[i - 1];
    item->Clicked.Subscribe([this, dimension, value] {
      CheckDrawThread();
      SetFilter(dimension, value);
    });
    return item;
  };
  const Rect b = anchor.Bounds();
  tirsane::MenuPopup::OpenAt(*scene, std::move(source), {b.Left, b.Bottom + 4});
}

std::string ChatRunsPage::Join(const std::vector<std::string>& names) {
  if (names.empty()) return {};
  if (names.size() == 1) return names[0];
  std::string joined;
  for (std::size_t i = 0; i + 1 < names.size(); ++i) joined += (i == 0 ? "" : ", ") + names[i];
  return joined + " and " + names.back();
}

// Runners are "the" named ones, but "This machine" names itself: "assigned to this machine", not "to the
// This machine".
std::string ChatRunsPage::RunnerPhrase(std::vector<std::string> names, bool opensSentence) {
  if (names.empty()) return {};
  // This must be read before the loop, which lowers the first letter and would make the test fail.
  // Led by "This machine", the names "This machine" and "Atlas" give "this machine and Atlas"; in
  // the other order they give "the Atlas and this machine".
  const bool namesItself = names[0].starts_with("This ");
  for (std::string& name : names)
    if (name.starts_with("This ")) name[0] = 't';
  std::string joined = Join(names);
  if (!namesItself) return (opensSentence ? "The " : "the ") + joined;
  if (opensSentence) joined[0] = 'T';
  return joined;
}

std::pair<std::string, std::string> ChatRunsPage::EmptyTexts(
    const std::vector<ChatRunnerHealthRow>& runners) {
  // Only a runner whose probe went unanswered is down: one never probed yet may well be running work,
  // and while any runner is up something can run, so "nothing can" is said only when none is.
  std::vector<std::string> down;
  // Up is tested first, so the status word matters only for a runner that is not up.
  std::vector<std::string> up;
  bool unknown = false;
  for (const ChatRunnerHealthRow& runner : runners) {
    if (runner.Up)
      up.push_back(runner.DisplayName);
    else if (runner.State == "down")
      down.push_back(runner.DisplayName);
    else
      unknown = true;
  }
  // This also covers an empty list of runners. With Atlas down and Beam up, the body below reads
  // "Agents assigned to the Atlas will start when it comes back. The Beam is idle and available."
  if (down.empty()) return {"Nothing is running.", "No agent has work in flight right now."};
  std::string body = "Agents assigned to " + RunnerPhrase(down, false) + " will start when " +
                     (down.size() == 1 ? "it comes" : "they come") + " back.";
  if (!up.empty())
    body += " " + RunnerPhrase(up, true) + " " + (up.size() == 1 ? "is" : "are") + " idle and available.";
  if (!up.empty() || unknown) return {"Nothing is running.", body};
  return {"Nothing is running, because nothing can.", body};
}

// Sums the heights the children ask for, without spacing or padding: Layout only compares two sums
// to see whether a pass changed any of them.
float ChatRunsPage::ListHeight() const {
  float height = 0;
  for (const auto& child : list_->Children()) height += child->SizeRequest().Height;
  return height;
}

void ChatRunsPage::Layout() {
  const Rect b = Bounds();
  frame_->Frame()->ApplyBreakpoint(markup::PatternFrameV2::BreakpointFor(b.Width()));
  const auto& root = frame_->Frame()->Root();
  Place(*root, b);
  const float before = ListHeight();
  root->Layout();
  // The header's wrapped texts settle their rows on the first pass, and a row learns its height from
  // its block as it lays out: either moves what follows, so the pass runs once more.
  if (frame_->FitRows() || std::fabs(ListHeight() - before) > 0.5f) root->Layout();
  // Both rows are fitted to bounds that the passes above have just settled, so they come last.
  LayoutFilterRow();
  LayoutHealthRow();
}

void ChatRunsPage::LayoutFilterRow() {
  const Rect host = filterHost_->Bounds();
  if (host.Width() <= 0) {
    Place(*filterRow_, Rect{});
    return;
  }
  const float left = host.Left + 12;
  // The row ends at least 12 before the page's right edge and is never wider than 400.
  const float width = std::clamp(std::min(host.Right, Bounds().Right - 12) - left, 0.0f, 400.0f);
  float used = 0;
  bool fits = true;
  for (const auto& button : filterRow_->Children()) {
    // The gap of 10 must match the row's spacing set in the constructor. Buttons asking for 118
    // each end at 118, 246 and 374: all fit in 400, but at a width of 300 the third is hidden.
    // Once one fails, fits stays false, so a later, narrower button cannot take its place.
    const float next = used + (used > 0 ? 10 : 0) + button->SizeRequest().Width;
    fits = fits && next <= width + 0.5f;
    button->SetIsVisible(fits);
    if (fits) used = next;
  }
  const float centre = (host.Top + host.Bottom) / 2;
  Place(*filterRow_, Rect::FromXYWH(left, centre - 15, width, 30));
  filterRow_->Layout();
}

void ChatRunsPage::LayoutHealthRow() {
  const auto& components = frame_->Frame()->Components();
  const auto header = components.find("header");
  // Without a laid-out header there is no title to align with, so the row collapses to an empty
  // rectangle.
  if (header == components.end() || !header->second || !header->second->Content() ||
      header->second->Bounds().Width() <= 0) {
    Place(*healthRow_, Rect{});
    return;
  }
  const Rect band = header->second->Bounds();
  const auto title = header->second->Component().Find<tirsane::Label>("titleLabel");
  const Rect titleBounds = title->Bounds();
  // The label may be wider than its text, so the free space starts where the text ends: a label at
  // 16 that is 600 wide with a text of 40 ends at 56.
  const float titleRight =
      titleBounds.Left + std::min(titleBounds.Width(), ChatTextWidth(title->Text(), title->FontSize()));
  float right = band.Right - 16;
  // The button limits the chips only when it begins above the title's lower edge; one that has
  // wrapped below leaves them the full band.
  if (auto primary = frame_->PrimaryButton(); primary && primary->IsVisible() &&
                                              primary->Bounds().Width() > 0 &&
                                              primary->Bounds().Top < titleBounds.Bottom)
    right = primary->Bounds().Left - 16;
  const float available = std::max(0.0f, right - (titleRight + 16));
  float used = 0;
  bool fits = true;
  for (const auto& chip : healthRow_->Children()) {
    // The gap of 14 repeats the health row's spacing. Chips of 120 and 100 use 234, and with right
    // at 900 the row below starts at 666. As with the filter buttons, the first chip that does not
    // fit hides those after it.
    const float next = used + (used > 0 ? 14 : 0) + chip->SizeRequest().Width;
    fits = fits && next <= available;
    chip->SetIsVisible(fits);
    if (fits) used = next;
  }
  // There are no runners, or not even the first chip fits.
  if (used <= 0) {
    Place(*healthRow_, Rect{});
    return;
  }
  const float centre = (titleBounds.Top + titleBounds.Bottom) / 2;
  Place(*healthRow_, Rect::FromLTRB(right - used, centre - 9, right, centre + 9));
  healthRow_->Layout();
}

ChatRunsPage::EmptyActiveCard::EmptyActiveCard(std::string title, std::string body)
    : title_(std::move(title)), body_(std::move(body)) {
  SetIsHitTestVisible(false);
}

std::string ChatRunsPage::EmptyActiveCard::FitBody(const std::string& body, float width) {
  std::string text = body;
  // Whole code points are removed, so the text stays valid UTF-8, and the empty check keeps
  // LastCodePointLength within its precondition.
  while (!text.empty() && ChatTextWidth(text, 11.5f) > width)
    text.resize(text.size() - LastCodePointLength(text));
  // An uncut body is returned unchanged, and a remnant of one character or none gets no ellipsis.
  if (text.size() == body.size() || CodePointCount(text) <= 1) return text;
  // One more character makes way for the ellipsis: if "abcd" is the longest part of "abcdef" that
  // fits, the result is "abc…".
  text.resize(text.size() - LastCodePointLength(text));
  return text + "\u2026";
}

void ChatRunsPage::EmptyActiveCard::OnDraw(tirsane::gfx::Canvas& canvas) {
  const auto theme = tirsane::Theme::Current();
  const auto& colors = theme->Colors;
  const Rect& b = Bounds();
  tirsane::gfx::Paint dashed = tirsane::gfx::StrokePaint(colors.Border, 1);
  dashed.PathEffect = tirsane::gfx::PathEffect::CreateDash({4, 4}, 0);
  canvas.DrawRoundRect(b, 8, 8, dashed);
  const float centreX = b.Left + b.Width() / 2;
  const float centreY = b.Top + b.Height() / 2;
  canvas.DrawText(title_, centreX, centreY - 4, tirsane::gfx::TextAlign::Center, theme->Typography.Font(13),
                  tirsane::gfx::FillPaint(colors.TextMuted));
  // The font size must stay the 11.5 that FitBody measures with, or the cut would not match the
  // drawn width. The 24 leaves 12 free on each side.
  canvas.DrawText(FitBody(body_, b.Width() - 24), centreX, centreY + 18, tirsane::gfx::TextAlign::Center,
                  theme->Typography.Font(11.5f), tirsane::gfx::FillPaint(colors.TextDisabled));
}

ChatRunsPage::RunnerChip::RunnerChip(ChatRunnerHealthRow row) : row_(std::move(row)) {
  SetIsHitTestVisible(false);
}

// Must add up to what OnDraw uses: 13 for the dot and its gap, the name, a gap of 6 and the status
// word. A name of 60 and a word of 20 make 99.
float ChatRunsPage::RunnerChip::WidthOf(const ChatRunnerHealthRow& row) {
  return ChatTextWidth(row.DisplayName, 11.5f) + 13 + 6 + ChatTextWidth(row.State, 11.5f);
}

void ChatRunsPage::RunnerChip::OnDraw(tirsane::gfx::Canvas& canvas) {
  const auto theme = tirsane::Theme::Current();
  const auto& colors = theme->Colors;
  const Rect& b = Bounds();
  const float centre = b.Top + b.Height() / 2;
  const auto font = theme->Typography.Font(11.5f);
  // Only a runner whose probe went unanswered reads as a fault; one not contacted yet is drawn in the
  // toolkit's neutral tone, as a status badge with nothing known is.
  const tirsane::StatusTone tone = row_.Up                ? tirsane::StatusTone::Pass
                                   : row_.State == "down" ? tirsane::StatusTone::Fail
                                                          : tirsane::StatusTone::Neutral;
  const tirsane::gfx::Color dot = tirsane::StatusBadge::ToneColors(*theme, tone).second;
  canvas.DrawCircle(b.Left + 3.5f, centre, 3.5f, tirsane::gfx::FillPaint(dot));
  canvas.DrawText(row_.DisplayName, b.Left + 13, centre + 4, font, tirsane::gfx::FillPaint(colors.Text));
  // Follows the same sum as WidthOf, so the status word ends at the chip's right edge.
  const float stateX = b.Left + 13 + ChatTextWidth(row_.DisplayName, 11.5f) + 6;
  // Only a failing runner's word is coloured; for the other tones the dot alone carries the
  // colour.
  canvas.DrawText(
      row_.State, stateX, centre + 4, font,
      tirsane::gfx::FillPaint(tone == tirsane::StatusTone::Fail ? colors.StatusFail : colors.TextMuted));
}

}  // namespace modules::chat
