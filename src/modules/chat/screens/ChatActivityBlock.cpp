/*
 * Drives a run's activity card from state the owner sets on its public fields. BeginRun and EndRun
 * switch that state between live and finished, and Layout turns it into label texts, task rows,
 * positions and the block's own height. OnDraw then paints the border, the connector line and the
 * status dot from what Layout stored, so a changed field shows up only after another layout. The
 * start time links the parts: Elapsed derives from it, and both the summary's duration and the
 * dot's pulse derive from Elapsed.
 */
#include "modules/chat/screens/ChatActivityBlock.h"
#include "modules/chat/screens/ChatTextWidth.h"
#include "modules/chat/screens/CountedNoun.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/NumberFormat.h"
#include "base/Text.h"
#include "base/TimeProvider.h"
#include "tirsane/animation/FrameRequests.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/icons/Icon.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/text/TextElide.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

using tirsane::gfx::Rect;

std::shared_ptr<tirsane::Label> ActivityLabel(float size) {
  auto label = std::make_shared<tirsane::Label>();
  label->SetFontSize(size);
  label->SetIsHitTestVisible(false);
  return label;
}

}  // namespace

ChatActivityBlock::ChatActivityBlock()
    : Clock(base::TimeProvider::System()),
      title_(ActivityLabel(12)),
      summary_(ActivityLabel(11)),
      chevron_(std::make_shared<tirsane::Icon>()),
      taskList_(std::make_shared<tirsane::StackPanel>()),
      step_(ActivityLabel(11.5f)),
      log_(std::make_shared<tirsane::TextBlock>()) {
  SetCornerRadius(8);
  // Only the initial value: each Layout sets it again from HasDetail.
  SetIsFocusable(true);
  chevron_->SetIsHitTestVisible(false);
  chevron_->SetStrokeWidth(1.6f);
  taskList_->SetSpacing(7);
  taskList_->SetPadding(0);
  // A task row asks for no width of its own: it spans the list, its status word at the right.
  taskList_->SetStretchCross(true);
  taskList_->SetIsHitTestVisible(false);
  log_->SetFontSize(11);
  log_->SetLineSpacing(1.6f);
  log_->SetIsHitTestVisible(false);
  for (auto element : std::initializer_list<std::shared_ptr<tirsane::UiElement>>{title_, summary_, chevron_,
                                                                                 taskList_, step_, log_})
    AddChild(element);
}

// Modified keys, other keys and a block without detail go to the base panel, so they are not
// swallowed here. A handled press only raises the event; Expanded stays as it is until the owner
// changes it.
bool ChatActivityBlock::OnKeyDown(const tirsane::KeyEvent& e) {
  if ((e.Key != tirsane::Key::Enter && e.Key != tirsane::Key::Space) ||
      e.Modifiers != tirsane::KeyModifiers::None || !HasDetail())
    return tirsane::Panel::OnKeyDown(e);
  ToggleRequested.Invoke();
  return true;
}

// Step and log count only while running, matching Layout, which blanks both once the run is over.
// Tasks count in either state.
bool ChatActivityBlock::HasDetail() const {
  return !Tasks.empty() || (Running && (!Step.empty() || !LogLines.empty()));
}

// Clears the outcome flags of the previous run, since Failed outranks Running when the dot's color
// is chosen. Tool uses, tokens, tasks, step and log lines are kept, so resetting them for a new
// run is up to the owner.
void ChatActivityBlock::BeginRun(std::string title) {
  CheckDrawThread();
  Title = std::move(title);
  Running = true;
  Failed = false;
  Stopped = false;
  start_ = Clock ? Clock->GetUtcNow() : std::chrono::system_clock::now();
  Expanded = ExpandWhileRunning;
}

void ChatActivityBlock::EndRun(std::string title, bool failed, bool stopped) {
  CheckDrawThread();
  Title = std::move(title);
  Running = false;
  Failed = failed;
  Stopped = stopped;
  // Without a start time Elapsed falls back to zero, so the summary of a finished run shows a
  // duration only if FixedElapsed is set.
  start_.reset();
  Expanded = false;
}

// FixedElapsed wins over the clock, whether or not a run has started. The system clock can be set
// back during a run, so a negative difference is raised to zero.
std::chrono::milliseconds ChatActivityBlock::Elapsed() const {
  if (FixedElapsed) return *FixedElapsed;
  if (!start_) return std::chrono::milliseconds(0);
  auto now = Clock ? Clock->GetUtcNow() : std::chrono::system_clock::now();
  return std::max(std::chrono::milliseconds(0),
                  std::chrono::duration_cast<std::chrono::milliseconds>(now - *start_));
}

// One pulse lasts 1400 ms: p climbs from 0 to 1 and falls back, smoothed by p * p * (3 - 2 * p).
// At 0 ms the opacity is 1, at 350 ms p is 0.5 and it is 0.675, at 700 ms it reaches its low of
// 0.35.
float ChatActivityBlock::PulseOpacity() const {
  if (!Running || ReduceMotion || !start_) return 1;
  const double t = static_cast<double>(Elapsed().count() % 1400) / 1400.0;
  const double p = t < 0.5 ? 2 * t : 2 * (1 - t);
  return static_cast<float>(1 - 0.65 * p * p * (3 - 2 * p));
}

std::string ChatActivityBlock::CompactTokens(std::int64_t tokens) {
  if (tokens < 1000) return std::to_string(tokens);
  // Integer division cuts rather than rounds: 1999 gives "1k" and 999999 gives "999k".
  if (tokens < 1000000) return std::to_string(tokens / 1000) + "k";
  return base::Format(static_cast<double>(tokens) / 1000000.0, "0.#") + "M";
}

std::string ChatActivityBlock::TaskTokens(std::int64_t tokens) {
  if (tokens < 1000) return std::to_string(tokens);
  if (tokens < 1000000) return base::Format(static_cast<double>(tokens) / 1000.0, "0.0") + "k";
  return base::Format(static_cast<double>(tokens) / 1000000.0, "0.0") + "M";
}

// There is no hour part, so minutes run on past 59: 3725000 ms gives "62m 05s".
std::string ChatActivityBlock::Duration(std::chrono::milliseconds elapsed) {
  const auto minutes =
      std::min<std::int64_t>(std::chrono::duration_cast<std::chrono::minutes>(elapsed).count(),
                             std::numeric_limits<std::int32_t>::max());
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(elapsed).count() % 60;
  return std::to_string(minutes) + "m " + base::Format(static_cast<std::int64_t>(seconds), "00") + "s";
}

std::string ChatActivityBlock::Fit(const std::string& text, float size, float width) {
  // Callers pass the space left after other texts, which can be negative in a narrow block; that
  // yields an empty text.
  if (text.empty() || width <= 1) return {};
  auto fitted = tirsane::TextElide::Fit(text, tirsane::Theme::Current()->Typography.Font(size), width);
  return fitted.value_or(std::string());
}

std::string ChatActivityBlock::Summary() const {
  std::vector<std::string> parts;
  if (CountTasks && !Tasks.empty())
    parts.push_back(CountedNoun(static_cast<std::int64_t>(Tasks.size()), "task"));
  if (ToolUses > 0) parts.push_back(CountedNoun(ToolUses, "tool use"));
  if (Tokens > 0) parts.push_back(CompactTokens(Tokens) + " tokens");
  auto elapsed = Elapsed();
  // Tests milliseconds, not whole seconds, so a run 400 ms old already shows "0m 00s".
  if (elapsed.count() > 0) parts.push_back(Duration(elapsed));
  return base::Join(" · ", parts);
}

// Reads the label's bounds and its fitted text, so it is meaningful only after a Layout.
float ChatActivityBlock::SummaryEndX() const {
  return summary_->Bounds().Left + ChatTextWidth(summary_->Text(), 11);
}

float ChatActivityBlock::SummaryBaselineY() const {
  const Rect& b = summary_->Bounds();
  return (b.Top + b.Bottom) / 2 + 4;
}

// Rebuilds the rows only when the list shown would differ, as Layout calls this every time.
// Collapsing wants 0 rows and empties the list; expanding again with the same tasks still
// rebuilds, because the row counts differ.
void ChatActivityBlock::SyncTaskRows() {
  const std::size_t wanted = Expanded ? Tasks.size() : 0;
  const bool sameCount = wanted == taskList_->Children().size();
  if (sameCount && (wanted == 0 || Tasks == shownTasks_)) return;
  taskList_->ClearChildren();
  shownTasks_ = Tasks;
  if (!Expanded) return;
  for (const auto& task : Tasks) taskList_->AddChild(std::make_shared<TaskRow>(task));
}

// Must follow SyncTaskRows: a freshly built row starts with its flag false and would read
// "running" in a finished block.
void ChatActivityBlock::MarkRunEnded() {
  for (const auto& child : taskList_->Children())
    if (auto* row = dynamic_cast<TaskRow*>(child.get())) row->SetRunEnded(!Running);
}

void ChatActivityBlock::Layout() {
  auto theme = tirsane::Theme::Current();
  const auto& colors = theme->Colors;
  // A copy, so the positions below keep using the incoming rectangle even after SelfSize changes
  // the block's bounds.
  const Rect b = Bounds();
  title_->SetColor(Running ? colors.Text : colors.TextMuted);
  summary_->SetColor(colors.TextDisabled);
  chevron_->SetColor(colors.TextDisabled);
  chevron_->SetGlyph(Expanded ? tirsane::IconGlyph::ChevronUp : tirsane::IconGlyph::ChevronDown);
  SyncTaskRows();
  MarkRunEnded();
  const bool expandable = HasDetail();
  SetIsFocusable(expandable);
  Place(*chevron_, expandable ? Rect::FromXYWH(b.Right - 28, b.Top + 16, 14, 14) : Rect{});

  // The title is fitted first and the summary gets what remains. In a block from 0 to 400 with no
  // reserve the limit is 364: the title may take 334 from x = 30, and a 100 wide title leaves the
  // summary 224 from x = 140.
  const float limit = b.Right - 36 - RightReserve;
  const float x = b.Left + 30;
  title_->SetText(Fit(Title, 12, limit - x));
  const float titleWidth = ChatTextWidth(title_->Text(), 12);
  Place(*title_, Rect::FromXYWH(x, b.Top + 12, titleWidth, 22));
  const float summaryX = x + titleWidth + 10;
  summary_->SetText(Fit(Summary(), 11, limit - summaryX));
  const float summaryWidth = ChatTextWidth(summary_->Text(), 11);
  Place(*summary_, summaryWidth > 1 ? Rect::FromXYWH(summaryX, b.Top + 12, summaryWidth, 22) : Rect{});

  if (Expanded) {
    const float left = b.Left + 27;
    const float width = std::max(0.0f, b.Right - 14 - left);
    float y = b.Top + 34;
    // Placed first with no height to give the list its width, then again below once the row count
    // gives the height.
    Place(*taskList_, Rect::FromXYWH(left, y, width, 0));
    taskList_->Layout();
    const auto rows = static_cast<float>(taskList_->Children().size());
    // Repeats the 18 high rows set by TaskRow and the spacing of 7 set in the constructor; change
    // them together. Three rows give 18 * 3 + 7 * 2 = 68.
    const float listHeight = rows > 0 ? 18 * rows + 7 * (rows - 1) : 0;
    Place(*taskList_, Rect::FromXYWH(left, y, width, listHeight));
    if (!Tasks.empty()) y = taskList_->Bounds().Bottom + 7;
    step_->SetText(Running ? Step : std::string());
    step_->SetColor(colors.Text);
    if (!step_->Text().empty()) {
      Place(*step_, Rect::FromXYWH(left, y, width, 17.25f));
      y = step_->Bounds().Bottom + 2;
    } else {
      Place(*step_, Rect{});
    }
    log_->SetText(Running ? base::Join("\n", LogLines) : std::string());
    log_->SetColor(colors.TextDisabled);
    if (!log_->Text().empty()) {
      // The log gets its width and a layout before its height is read, then is placed again at the
      // requested height. The minimum of 17.6 is one line: size 11 times line spacing 1.6.
      Place(*log_, Rect::FromXYWH(left, y, width, 17.6f));
      log_->Layout();
      const float requested = log_->SizeRequest().Height;
      Place(*log_, Rect::FromXYWH(left, y, width, std::max(17.6f, requested)));
      y = log_->Bounds().Bottom;
    } else {
      Place(*log_, Rect{});
    }
    connectorX_ = b.Left + 17;
    connectorTop_ = b.Top + 34;
    connectorBottom_ = y;
    // With three tasks and no step or log, y is 34 + 68 + 7 = 109 below the top, so the block is
    // 121 high.
    height_ = y + 12 - b.Top;
  } else {
    Place(*taskList_, Rect{});
    Place(*step_, Rect{});
    Place(*log_, Rect{});
    step_->SetText({});
    log_->SetText({});
    // Equal ends make OnDraw skip the connector line.
    connectorTop_ = connectorBottom_ = 0;
    height_ = 46;
  }
  SelfSize(*this, Rect::FromXYWH(b.Left, b.Top, b.Width(), height_));
  tirsane::Panel::Layout();
}

void ChatActivityBlock::OnDraw(tirsane::gfx::Canvas& canvas) {
  tirsane::Panel::OnDraw(canvas);
  const auto& colors = tirsane::Theme::Current()->Colors;
  const Rect& b = Bounds();
  canvas.DrawRoundRect(b, 8, 8, tirsane::gfx::StrokePaint(colors.Surface, 1));
  if (connectorBottom_ > connectorTop_) {
    tirsane::gfx::Paint line = tirsane::gfx::StrokePaint(colors.Surface, 1);
    line.IsAntialias = false;
    canvas.DrawLine(connectorX_, connectorTop_, connectorX_, connectorBottom_, line);
  }
  // The order ranks the states: a failure shows even while Running is still set, and Stopped
  // matters only once the run is over.
  tirsane::gfx::Color dot = Failed    ? colors.StatusFail
                            : Running ? colors.Accent
                            : Stopped ? colors.TextDisabled
                                      : colors.StatusPassText;
  const float alpha = std::clamp(PulseOpacity() * 255.0f, 0.0f, 255.0f);
  // A running block pulses and counts its seconds: it is drawn again at the next frame.
  if (Running && start_) tirsane::FrameRequests::Next();
  canvas.DrawCircle(b.Left + 17.5f, b.Top + 23, 3.5f,
                    tirsane::gfx::FillPaint(dot.WithAlpha(static_cast<std::uint8_t>(alpha))));
}

ChatActivityBlock::TaskRow::TaskRow(ChatActivityTask task)
    : task_(std::move(task)),
      name_(ActivityLabel(11.5f)),
      detail_(ActivityLabel(10.5f)),
      status_(ActivityLabel(10.5f)) {
  SetIsHitTestVisible(false);
  SetBounds(Rect::FromXYWH(0, 0, 0, 18));
  AddChild(name_);
  AddChild(detail_);
  AddChild(status_);
}

// Empty only when both counts are zero; if just one is, both are still shown.
std::string ChatActivityBlock::TaskRow::Detail(const ChatActivityTask& task) {
  if (task.ToolUses == 0 && task.Tokens == 0) return {};
  return CountedNoun(task.ToolUses, "tool use") + " · " + TaskTokens(task.Tokens);
}

void ChatActivityBlock::TaskRow::Layout() {
  const auto& colors = tirsane::Theme::Current()->Colors;
  const Rect b = Bounds();
  // Failed outranks Done, and the run's end only affects a task that is neither.
  std::string status = task_.Failed ? "×" : task_.Done ? "done" : runEnded_ ? "stopped" : "running";
  status_->SetText(status);
  status_->SetColor(task_.Failed ? colors.StatusFail
                    : task_.Done ? colors.StatusPassText
                    : runEnded_  ? colors.TextDisabled
                                 : colors.AccentText);
  name_->SetColor(colors.TextMuted);
  detail_->SetColor(colors.TextDisabled);
  const float statusWidth = ChatTextWidth(status, 10.5f);
  // The status word is kept whole and the name and detail share the rest. In a row 300 wide with a
  // 40 wide status, room is 250; a 100 wide name puts the detail at 108 with 142 left.
  const float room = (b.Right - statusWidth - 10) - b.Left;
  name_->SetText(Fit(task_.Name, 11.5f, room));
  const float nameWidth = ChatTextWidth(name_->Text(), 11.5f);
  Place(*name_, Rect::FromXYWH(b.Left, b.Top, nameWidth, 18));
  const float detailX = b.Left + nameWidth + 8;
  detail_->SetText(Fit(Detail(task_), 10.5f, b.Left + room - detailX));
  const float detailWidth = ChatTextWidth(detail_->Text(), 10.5f);
  Place(*detail_, detailWidth > 1 ? Rect::FromXYWH(detailX, b.Top, detailWidth, 18) : Rect{});
  Place(*status_, Rect::FromXYWH(b.Right - statusWidth, b.Top, statusWidth, 18));
  tirsane::Panel::Layout();
}

}  // namespace modules::chat
