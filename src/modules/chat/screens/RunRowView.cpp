/*
 * Shows one run by filling an activity block once, at construction, and arranging the row's own
 * controls around it. Layout places the buttons or finish time first, because the block needs to
 * know the width they take, then lets the block and the output decide the row's height. The chips
 * are not children: Draw paints them over the block from positions computed anew each time, and an
 * invisible target lies over the origin chip to take its clicks.
 */
#include "modules/chat/screens/RunRowView.h"

#include <cmath>

#include "base/TimeProvider.h"
#include "modules/chat/screens/ChatActivityBlock.h"
#include "modules/chat/screens/ChatTextWidth.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Paint.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

using tirsane::gfx::Rect;

std::shared_ptr<tirsane::Button> RunRowButton(std::string text, float width) {
  auto button = std::make_shared<tirsane::Button>();
  button->SetText(std::move(text));
  button->SetVariant(tirsane::ButtonVariant::Secondary);
  button->SetFontSize(13);
  button->SetBounds(Rect::FromXYWH(0, 0, width, 24));
  return button;
}

// The 16 is the 8 of padding on each side that Draw leaves around the text; the size 11 must match
// the font used there.
float ChipWidth(const std::string& text) {
  return ChatTextWidth(text, 11) + 16;
}

}  // namespace

RunRowView::RunRowView(ChatRunRow row, std::shared_ptr<base::TimeProvider> clock, bool expandWhileRunning)
    : row_(std::move(row)),
      block_(std::make_shared<ChatActivityBlock>()),
      originTarget_(std::make_shared<ClickTarget>()) {
  // The stack that lists the rows starts a row at a collapsed block's height; the first layout corrects it.
  SetBounds(Rect::FromXYWH(0, 0, 0, CollapsedHeight));
  ChatActivityBlock& block = *block_;
  block.ToggleRequested.Subscribe([this] { block_->Expanded = !block_->Expanded; });
  if (clock) block.Clock = std::move(clock);
  block.ExpandWhileRunning = expandWhileRunning;
  // A finished run is begun too, then ended below once its figures are in place.
  block.BeginRun(row_.Title());
  // A zero elapsed time counts as not known and leaves the block's FixedElapsed alone.
  if (row_.Elapsed.count() > 0) block.FixedElapsed = row_.Elapsed;
  block.Tasks = row_.Tasks;
  block.ToolUses = row_.ToolUses;
  block.Tokens = row_.Tokens;
  block.Step = row_.LiveLine;
  block.LogLines = row_.LivePaths;
  if (row_.Outcome != ChatRunOutcome::Running)
    block.EndRun(row_.Title(), row_.Outcome == ChatRunOutcome::Failed,
                 row_.Outcome == ChatRunOutcome::Stopped);
  AddChild(block_);
  if (!row_.Output.empty()) {
    output_ = std::make_shared<tirsane::TextBlock>();
    output_->SetText(row_.Output);
    output_->SetFontSize(12.5f);
    output_->SetSelectable(true);
    AddChild(output_);
  }
  originTarget_->SetCursor(tirsane::CursorType::Hand);
  originTarget_->Clicked.Subscribe([this] { OpenSessionRequested.Invoke(); });
  AddChild(originTarget_);

  if (row_.Outcome == ChatRunOutcome::Running) {
    stop_ = RunRowButton("Stop", 62);
    stop_->Clicked.Subscribe([this] { StopRequested.Invoke(); });
    AddChild(stop_);
    // Either stop_ or finished_ exists, never both: Layout uses finished_ without a check whenever
    // stop_ is null.
    return;
  }
  finished_ = std::make_shared<tirsane::TextBlock>();
  finished_->SetText(row_.Finished);
  finished_->SetFontSize(11.5f);
  finished_->SetColor(tirsane::Theme::Current()->Colors.TextMuted);
  finished_->SetIsHitTestVisible(false);
  AddChild(finished_);
  if (row_.Retryable) {
    retry_ = RunRowButton("Retry now", 86);
    retry_->Clicked.Subscribe([this] { RetryRequested.Invoke(); });
    AddChild(retry_);
  }
}

void RunRowView::Layout() {
  const Rect b = Bounds();
  const float top = b.Top;
  // The chevron sits 28 in from the block's right edge, and the block covers the row.
  const float limit = b.Right - 28 - 10;
  float reserve = 0;
  if (stop_) {
    Place(*stop_, Rect::FromLTRB(limit - 62, top + 8, limit, top + 32));
    controlsLeft_ = limit - 62;
    reserve = 62;
  } else {
    const float textWidth = ChatTextWidth(row_.Finished, 11.5f) + 4;
    float textRight = limit;
    if (retry_) {
      Place(*retry_, Rect::FromLTRB(limit - 86, top + 8, limit, top + 32));
      textRight = limit - 86 - 8;
      // The 94 is the button's 86 and the gap of 8 before it. A finish time 100 wide thus reserves
      // 194, and the block is told 204 with the margin of 10.
      reserve = textWidth + 94;
    } else {
      reserve = textWidth;
    }
    Place(*finished_, Rect::FromLTRB(textRight - textWidth, top + 12, textRight, top + 28));
    controlsLeft_ = textRight - textWidth;
  }
  block_->RightReserve = reserve + 10;

  Place(*block_, b);
  // The block's height and the ends of its texts are read after this, both for the row's height
  // and for the chips' positions.
  block_->Layout();
  const float blockHeight = block_->BlockHeight();
  float height = blockHeight;
  if (output_) {
    // The text sits under the block, inset as the block's own lines are, and the row grows by it.
    constexpr float Inset = 16, Gap = 4, Below = 12;
    Place(*output_, Rect::FromLTRB(b.Left + Inset, b.Top + blockHeight + Gap, b.Right - Inset,
                                   b.Top + blockHeight + Gap + output_->Bounds().Height()));
    // Set at each layout, so that the text takes up the current theme's colour.
    output_->SetColor(tirsane::Theme::Current()->Colors.Text);
    output_->Layout();
    height = blockHeight + Gap + output_->Bounds().Height() + Below;
    // With output below, the block is cut back to its own height, so that it does not cover the
    // text, and laid out again in the smaller bounds.
    Place(*block_, Rect::FromLTRB(b.Left, b.Top, b.Right, b.Top + blockHeight));
    block_->Layout();
  }
  // Differences up to half a unit are ignored, so rounding does not resize the row over and over.
  if (height > 1 && std::fabs(height - b.Height()) > 0.5f)
    SelfSize(*this, Rect::FromXYWH(b.Left, b.Top, b.Width(), height));
  const std::optional<Rect> chip = OriginChipRect();
  // When the chip is not shown the target gets an empty rectangle, so no click area is left
  // behind.
  Place(*originTarget_, chip.value_or(Rect{}));
  // The block and the output already had their layout above.
  for (const auto& child : Children())
    if (child != block_ && child != output_) child->Layout();
}

float RunRowView::ChipsLeft() const {
  const bool noSummary = block_->SummaryText()->Bounds().IsEmpty();
  return (noSummary ? block_->TitleText()->Bounds().Right : block_->SummaryEndX()) + 12;
}

float RunRowView::ChipsBaseline() const {
  const Rect line = block_->SummaryText()->Bounds().IsEmpty() ? block_->TitleText()->Bounds()
                                                              : block_->SummaryText()->Bounds();
  // The chips run from 12 above this baseline to 4 below it, which centres them on the line: a
  // line from 10 to 30 gives 24, and chips from 12 to 28.
  return (line.Top + line.Bottom) / 2 + 4;
}

// Must agree with the first chip that Chips places, or clicks would miss what is drawn.
std::optional<Rect> RunRowView::OriginChipRect() const {
  if (!row_.OriginIsSession || row_.Origin.empty()) return std::nullopt;
  const float x = ChipsLeft();
  const float width = ChipWidth(row_.Origin);
  // A gap of 10 stays free before the controls: a chip ending at 380 needs controlsLeft_ to be at
  // least 390.
  if (x + width > controlsLeft_ - 10) return std::nullopt;
  const float baseline = ChipsBaseline();
  return Rect::FromLTRB(x, baseline - 12, x + width, baseline + 4);
}

std::vector<RunRowView::Chip> RunRowView::Chips() const {
  std::vector<Chip> wanted;
  if (!row_.Origin.empty()) wanted.push_back({row_.Origin, {}, row_.OriginIsSession});
  if (!row_.Runner.empty()) wanted.push_back({row_.Runner, {}, false});
  std::vector<Chip> shown;
  const float baseline = ChipsBaseline();
  float x = ChipsLeft();
  for (Chip& chip : wanted) {
    const float width = ChipWidth(chip.Text);
    // Stops at the first chip that does not fit, so the runner never shows in place of an origin
    // that was too wide.
    if (x + width > controlsLeft_ - 10) break;
    chip.Bounds = Rect::FromLTRB(x, baseline - 12, x + width, baseline + 4);
    shown.push_back(std::move(chip));
    x += width + 8;
  }
  return shown;
}

void RunRowView::Draw(tirsane::gfx::Canvas& canvas) {
  // The children are drawn first; the chips would otherwise lie under the block.
  tirsane::Panel::Draw(canvas);
  if (Bounds().IsEmpty() || !IsVisible()) return;
  const auto theme = tirsane::Theme::Current();
  const auto& colors = theme->Colors;
  const auto font = theme->Typography.Font(11);
  for (const Chip& chip : Chips()) {
    canvas.DrawRoundRect(chip.Bounds, 8, 8, tirsane::gfx::StrokePaint(colors.Border, 1));
    canvas.DrawText(chip.Text, chip.Bounds.Left + 8, chip.Bounds.Bottom - 4, font,
                    tirsane::gfx::FillPaint(chip.Session ? colors.AccentText : colors.TextMuted));
  }
}

}  // namespace modules::chat
