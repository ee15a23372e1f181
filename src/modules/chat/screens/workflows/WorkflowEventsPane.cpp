/*
 * Shows a run's event rows as wrapped, coloured lines and hands them over as text when the copy
 * button is clicked. The Post methods only fill the pending fields under pendingLock_ and ask for
 * a frame. Layout then drains those fields into rows_, wraps each row into lines_ and places the
 * controls, and OnDraw paints from the two lists. The shown state is read without the lock, so it
 * belongs to the drawing thread.
 */
#include "modules/chat/screens/workflows/WorkflowEventsPane.h"

#include <algorithm>
#include <utility>

#include "base/NumberFormat.h"
#include "tirsane/animation/FrameRequests.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Label.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/text/TextWrap.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {

using tirsane::gfx::Rect;

namespace {

// Two decimals right-aligned to five characters, then "s": " 1.50s", "12.25s".
std::string EventSeconds(double seconds) {
  std::string text = base::Format(seconds, "F2");
  // The size check also keeps the unsigned subtraction from wrapping: "123.45" has six characters
  // and goes out unpadded.
  if (text.size() < 5) text.insert(0, 5 - text.size(), ' ');
  return text + "s";
}

// Step and any value without a case of its own take the disabled text colour.
tirsane::gfx::Color ToneColor(WorkflowEventTone tone, const tirsane::ColorTokens& colors) {
  switch (tone) {
    case WorkflowEventTone::Routing:
      return colors.AccentText;
    case WorkflowEventTone::Approval:
      return colors.StatusNew;
    case WorkflowEventTone::Completion:
      return colors.StatusPass;
    default:
      return colors.TextDisabled;
  }
}

}  // namespace

WorkflowEventsPane::WorkflowEventsPane()
    : title_(std::make_shared<tirsane::Label>()),
      count_(std::make_shared<tirsane::Label>()),
      copy_(std::make_shared<tirsane::Button>()) {
  title_->SetText("Events");
  title_->SetFontSize(13);
  title_->SetBold(true);
  count_->SetFontSize(10.5f);
  copy_->SetGlyph(tirsane::IconGlyph::Copy);
  copy_->SetVariant(tirsane::ButtonVariant::Subtle);
  copy_->Clicked.Subscribe([this] {
    // The text is built only when someone listens.
    if (CopyRequested.HasSubscribers()) CopyRequested.Invoke(AsText());
  });
  AddChild(title_);
  AddChild(count_);
  AddChild(copy_);
}

void WorkflowEventsPane::Post(WorkflowEventRow row) {
  {
    std::lock_guard lock(pendingLock_);
    pending_.push_back(std::move(row));
  }
  tirsane::FrameRequests::Next();
}

void WorkflowEventsPane::PostRunStarted() {
  {
    // The rows shown go at the next drain, before anything posted after this.
    std::lock_guard lock(pendingLock_);
    // Rows still queued came before this start, so they go too: posting A, a start, then B leaves
    // just B after the drain.
    pending_.clear();
    clearPending_ = true;
    streamingPending_ = true;
  }
  tirsane::FrameRequests::Next();
}

void WorkflowEventsPane::PostRunEnded() {
  {
    std::lock_guard lock(pendingLock_);
    // Replaces a start not yet drained: a run that starts and ends between two layouts never shows
    // the streaming line, yet clearPending_ still empties the old rows.
    streamingPending_ = false;
  }
  tirsane::FrameRequests::Next();
}

void WorkflowEventsPane::Clear() {
  CheckDrawThread();
  rows_.clear();
  std::lock_guard lock(pendingLock_);
  pending_.clear();
  // Both lists are empty now, so a clear still pending has nothing left to do.
  clearPending_ = false;
}

void WorkflowEventsPane::Drain() {
  std::vector<WorkflowEventRow> arrived;
  {
    std::lock_guard lock(pendingLock_);
    // The clear comes before the append below, or rows posted after the start would be lost with
    // the old ones.
    if (clearPending_) rows_.clear();
    clearPending_ = false;
    // Emptied as it is read, so a posted state is applied once and does not override a later
    // SetStreaming.
    if (streamingPending_) streaming_ = *std::exchange(streamingPending_, std::nullopt);
    // Checked after the flags, so a start or an end posted without rows still takes effect.
    if (pending_.empty()) return;
    // Swapped out so that the posting threads wait only for the swap, not for the append.
    arrived.swap(pending_);
  }
  rows_.insert(rows_.end(), std::make_move_iterator(arrived.begin()), std::make_move_iterator(arrived.end()));
}

// Works from rows_, not lines_, so the breaks made by wrapping do not get into the text.
std::string WorkflowEventsPane::AsText() const {
  std::string text;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (i > 0) text += '\n';
    text += EventSeconds(rows_[i].Seconds) + "  " + rows_[i].Text;
  }
  return text;
}

void WorkflowEventsPane::Layout() {
  // Comes first, so the wrapping and the count below include what was just posted.
  Drain();
  const Rect b = Bounds();
  const float x = b.Left + 14;
  const float y = b.Top + 14;
  const float w = std::max(0.0f, b.Right - b.Left - 28);
  // The text column starts 58 in; each row takes as many lines as its text needs there.
  const tirsane::gfx::Font font = tirsane::Theme::Current()->Typography.FixedPitchFont(11);
  // What is left beside the text column and the right margin: a pane 300 wide leaves 228.
  const float room = b.Right - b.Left - 58 - 14;
  lines_.clear();
  for (const auto& row : rows_) {
    std::vector<std::string> wrapped;
    for (const std::string_view paragraph : tirsane::TextWrap::SplitLines(row.Text))
      for (auto& line : tirsane::TextWrap::Wrap(paragraph, font, room)) wrapped.push_back(std::move(line));
    // A pane too narrow for any text still gives each row its line.
    if (wrapped.empty()) wrapped.push_back(row.Text);
    // One entry for each row, in the same order, as OnDraw pairs the two lists by index.
    lines_.push_back(std::move(wrapped));
  }

  Place(*title_, Rect::FromXYWH(x, y, 70, 20));
  count_->SetText(rows_.empty() ? std::string() : std::to_string(rows_.size()) + " \u00b7 newest last");
  // From w = 100 up, this ends at x + w - 26, four short of the copy button's left edge at x + w -
  // 22.
  Place(*count_, Rect::FromXYWH(x + 74, y + 2, std::max(0.0f, w - 100), 16));
  Place(*copy_, Rect::FromLTRB(b.Right - 14 - 22, y - 2, b.Right - 14, y + 20));
  tirsane::Panel::Layout();
}

void WorkflowEventsPane::OnDraw(tirsane::gfx::Canvas& canvas) {
  tirsane::Panel::OnDraw(canvas);
  const auto& theme = *tirsane::Theme::Current();
  const auto& colors = theme.Colors;
  const tirsane::gfx::Font font = theme.Typography.FixedPitchFont(11);
  // Ascent is negative, being above the baseline: with -10 and a descent of 3, the baseline lies
  // (21 - 13) / 2 + 10 = 14 below the row's top.
  const auto metrics = font.Metrics();
  // The baseline that centres ascent and descent on a row.
  const float baseline = (RowHeight - (metrics.Descent - metrics.Ascent)) / 2 - metrics.Ascent;
  const Rect b = Bounds();
  const auto left = tirsane::gfx::TextAlign::Left;
  const tirsane::gfx::Paint muted = tirsane::gfx::FillPaint(colors.TextMuted);
  float top = b.Top + 44;
  // Bounded by both lists, since Clear empties rows_ while lines_ waits for the next layout.
  for (std::size_t i = 0; i < rows_.size() && i < lines_.size(); ++i) {
    const auto& row = rows_[i];
    tirsane::GlyphFallback::Draw(canvas, EventSeconds(row.Seconds), b.Left + 14, top + baseline, left, font,
                                 muted);
    const auto paint = tirsane::gfx::FillPaint(ToneColor(row.Tone, colors));
    for (const std::string& line : lines_[i]) {
      tirsane::GlyphFallback::Draw(canvas, line, b.Left + 58, top + baseline, left, font, paint);
      // Moves on by line, not by row: a row wrapped onto three lines takes 63, with its time
      // beside the first.
      top += RowHeight;
    }
  }
  // By now top is just past the last line, or at the first row's place when there are no rows.
  if (streaming_)
    tirsane::GlyphFallback::Draw(canvas, "\u00b7 streaming \u2026", b.Left + 14, top + baseline, left, font,
                                 muted);
}

}  // namespace modules::chat
