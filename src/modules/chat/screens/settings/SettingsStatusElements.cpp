/*
 * Draws the status line and the corpus row of the settings page straight onto the canvas. Both
 * take the current theme anew on each draw, so a theme switch shows at the next one. Text is
 * centred by hand around the middle of the bounds.
 */
#include "modules/chat/screens/settings/SettingsStatusElements.h"

#include <optional>
#include <string>

#include "modules/chat/screens/ChatTextWidth.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/DrawRecorder.h"
#include "tirsane/icons/IconGlyphNames.h"
#include "tirsane/icons/IconRenderer.h"
#include "tirsane/text/TextElide.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {

using tirsane::gfx::FillPaint;
using tirsane::gfx::Rect;

std::string GroundingCorpus::ToString() const {
  return "GroundingCorpus { Name = " + Name + ", Size = " + Size +
         ", Glyph = " + std::string(tirsane::IconGlyphNames::NameOf(Glyph)) + " }";
}

// The 14 leaves room for the dot, which spans 0.5 to 7.5 from the left edge. OnDraw starts the
// detail here, so both must use the same font size and the same 14.
float StatusLine::DetailLeft() const {
  const float left = Bounds().Left + 14;
  if (state_.empty()) return left;
  return left + ChatTextWidth(state_, fontSize_) + ChatTextWidth(" ", fontSize_);
}

void StatusLine::OnDraw(tirsane::gfx::Canvas& canvas) {
  auto theme = tirsane::Theme::Current();
  const Rect& b = Bounds();
  const float middle = b.Top + b.Height() / 2;
  const tirsane::gfx::Color color = isOk_ ? theme->Colors.StatusPassText : theme->Colors.TextMuted;
  canvas.DrawCircle(b.Left + 4, middle, 3.5f, FillPaint(color));
  const auto font = theme->Typography.Font(fontSize_);
  // The baseline sits 0.35 of the font size below the middle, 4.2 for the default size of 12,
  // which centres the letters by eye.
  const float baseline = middle + 0.35f * fontSize_;
  if (!state_.empty()) canvas.DrawText(state_, b.Left + 14, baseline, font, FillPaint(color));
  if (detail_.empty()) return;
  // Given a width, the detail keeps to the line's own room (a button may stand right after it), cut
  // at a word.
  const float left = DetailLeft();
  // Without a width there is nothing to fit into, so the detail is drawn whole. When not even a
  // cut text fits, nothing is drawn and the detail is reported to the DrawRecorder as dropped.
  const auto shown = b.Width() > 0 ? tirsane::TextElide::FitAtWord(detail_, font, b.Right - left) : detail_;
  if (shown)
    canvas.DrawText(*shown, left, baseline, font, FillPaint(theme->Colors.TextMuted));
  else
    tirsane::gfx::DrawRecorder::Drop(canvas, detail_, b);
}

void GroundingCorpusRow::OnDraw(tirsane::gfx::Canvas& canvas) {
  auto theme = tirsane::Theme::Current();
  const Rect& b = Bounds();
  const float middle = b.Top + b.Height() / 2;
  tirsane::IconRenderer::Draw(canvas, corpus_.Glyph, Rect::FromXYWH(b.Left, middle - 8, 16, 16),
                              theme->Colors.TextMuted, 1.6f);
  canvas.DrawText(corpus_.Name, b.Left + 26, middle + 0.35f * 13, theme->Typography.Font(13),
                  FillPaint(theme->Colors.Text));
  // Each text takes the baseline of its own size, 4.025 below the middle here against 4.55 for the
  // name.
  canvas.DrawText(corpus_.Size, b.Right, middle + 0.35f * 11.5f, tirsane::gfx::TextAlign::Right,
                  theme->Typography.Font(11.5f), FillPaint(theme->Colors.TextMuted));
}

}  // namespace modules::chat
