/*
 * Lays captions out in a row, draws them and moves one selection by click or key. SegmentWidths is
 * the single source of the geometry: SegmentRect adds its widths up, and drawing and hit testing
 * both use SegmentRect, so they agree. A press only stores its x, and the click that follows
 * resolves it to a segment. Clicks and keys filter out disabled captions themselves, because
 * SetSelectedIndex does not check for them.
 */
#include "tirsane/controls/SegmentedControl.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "tirsane/controls/detail/InputVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/text/TextElide.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

namespace {
int Count(const std::vector<std::string>& items) {
  return static_cast<int>(items.size());
}
}  // namespace

void SegmentedControl::SetSelectedIndex(int value) {
  CheckDrawThread();
  // The inner max keeps the upper bound at 0 for an empty list, as clamp needs low <= high. With 3
  // items, 7 becomes 2.
  value = std::clamp(value, 0, std::max(Count(items_) - 1, 0));
  if (value == selectedIndex_) return;
  selectedIndex_ = value;
  SelectionChanged.Invoke(value);
}

float SegmentedControl::CaptionWidth(const std::string& caption) const {
  // Measured in the semibold font that the selected segment is drawn in, so widths do not shift
  // when the selection moves.
  return GlyphFallback::Measure(caption, Theme::Current()->Typography.SemiBoldFont(fontSize_));
}

float SegmentedControl::PreferredWidth() const {
  if (items_.empty()) return 6;
  float sum = 0;
  for (const auto& item : items_) sum += CaptionWidth(item) + 20;
  // Each caption gets 20 of padding, neighbours are 2 apart and the track insets 3 at each end:
  // captions of 40 and 60 give 60 + 80 + 2 + 6 = 148.
  return sum + 2 * static_cast<float>(items_.size() - 1) + 6;
}

bool SegmentedControl::IsContentSized() const {
  return !items_.empty() && SegmentWidths().ContentSized;
}

SegmentedControl::Widths SegmentedControl::SegmentWidths() const {
  Widths result;
  if (items_.empty()) return result;
  const float count = static_cast<float>(items_.size());
  const float available = Bounds().Width() - 6 - 2 * (count - 1);
  std::vector<float> captions;
  float widest = 0;
  for (const auto& item : items_) {
    captions.push_back(CaptionWidth(item));
    widest = std::max(widest, captions.back());
  }
  // Equal shares need the widest caption to fit with 8 to spare, the same 8 that OnDraw leaves out
  // when it elides. Three items in a width of 206 have 196 available, about 65.3 each, so a widest
  // caption of 57 passes and one of 58 does not.
  if (available / count >= widest + 8) {
    result.Segments.assign(items_.size(), available / count);
    return result;
  }
  result.ContentSized = true;
  float sum = 0;
  for (float& w : captions) {
    w += 20;
    sum += w;
  }
  // Padded captions that are too wide together shrink in proportion: 60 and 120 in an available 90
  // become 30 and 60.
  if (sum > available && sum > 0) {
    for (float& w : captions) w *= available / sum;
  }
  result.Segments = std::move(captions);
  return result;
}

gfx::Rect SegmentedControl::SegmentRect(int index) const {
  if (index < 0 || index >= Count(items_)) {
    throw base::ArgumentOutOfRangeException("index",
                                            "Name a segment between 0 and the number of items less one.");
  }
  const gfx::Rect& b = Bounds();
  Widths widths = SegmentWidths();
  float x = b.Left + 3;
  for (int i = 0; i < index; ++i) x += widths.Segments[static_cast<size_t>(i)] + 2;
  return gfx::Rect::FromLTRB(x, b.Top + 3, x + widths.Segments[static_cast<size_t>(index)], b.Bottom - 3);
}

bool SegmentedControl::IsSegmentEnabled(int index) const {
  if (index < 0 || index >= Count(items_)) return false;
  // Matched by caption, not by position, so segments with the same caption are disabled together.
  return !disabledSegments_.contains(items_[static_cast<size_t>(index)]);
}

int SegmentedControl::NextEnabled(int start, int step) const {
  // The step must not be 0, or a disabled start would loop forever. A start outside the items,
  // such as -1 for Left on the first segment, skips the loop and yields the current selection.
  for (int i = start; i >= 0 && i < Count(items_); i += step) {
    if (IsSegmentEnabled(i)) return i;
  }
  return selectedIndex_;
}

void SegmentedControl::OnPointerDown(const PointerEvent& e) {
  pressX_ = e.Position.X;
}

void SegmentedControl::OnClick() {
  if (items_.empty()) return;
  int target = Count(items_) - 1;
  for (int i = 0; i < Count(items_); ++i) {
    // The extra 1 splits the gap between neighbours: with one segment ending at 60 and the next
    // starting at 62, a press at 60.5 picks the first and one at 61 the second. Presses left of
    // the row pick the first segment, and those past its end the last.
    if (SegmentRect(i).Right + 1 > pressX_) {
      target = i;
      break;
    }
  }
  if (IsSegmentEnabled(target)) SetSelectedIndex(target);
}

bool SegmentedControl::OnKeyDown(const KeyEvent& e) {
  int next;
  switch (e.Key) {
    case Key::Left:
      next = NextEnabled(selectedIndex_ - 1, -1);
      break;
    case Key::Right:
      next = NextEnabled(selectedIndex_ + 1, +1);
      break;
    case Key::Home:
      next = NextEnabled(0, +1);
      break;
    case Key::End:
      next = NextEnabled(Count(items_) - 1, -1);
      break;
    default:
      return false;
  }
  SetSelectedIndex(next);
  return true;
}

void SegmentedControl::OnDraw(gfx::Canvas& canvas) {
  if (items_.empty()) return;
  const auto& theme = *Theme::Current();
  const ColorTokens& c = theme.Colors;
  const bool enabled = IsEffectivelyEnabled();
  const gfx::Rect& b = Bounds();
  const float radius = theme.CornerRadius.Control;

  gfx::Paint paint = gfx::FillPaint(c.ControlDisabled);
  canvas.DrawRoundRect(b, radius, radius, paint);
  gfx::Paint border = paint;
  border.Style = gfx::PaintStyle::Stroke;
  border.StrokeWidth = 1;
  border.Color = c.Border;
  if (!enabled) {
    border.Color = c.BorderDisabled;
  } else if (IsFocused()) {
    border.StrokeWidth = 2;
    border.Color = c.Accent;
  }
  canvas.DrawRoundRect(b, radius, radius, border);

  // Items() lets callers shorten the list without touching the index, so it can point past the
  // end; no segment is then highlighted.
  const bool validSelection = selectedIndex_ >= 0 && selectedIndex_ < Count(items_);
  const float small = theme.CornerRadius.Small;
  if (validSelection) {
    paint.Color = enabled ? c.Accent : c.AccentDisabled;
    canvas.DrawRoundRect(SegmentRect(selectedIndex_), small, small, paint);
  }

  gfx::Paint dashed = border;
  dashed.StrokeWidth = 1;
  dashed.Color = enabled ? c.Border : c.BorderDisabled;
  dashed.PathEffect = gfx::PathEffect::CreateDash({3, 3}, 0);
  const gfx::Font regular = theme.Typography.Font(fontSize_);
  const gfx::Font semibold = theme.Typography.SemiBoldFont(fontSize_);
  for (int i = 0; i < Count(items_); ++i) {
    const std::string& caption = items_[static_cast<size_t>(i)];
    gfx::Rect r = SegmentRect(i);
    if (derivedSegments_.contains(caption)) {
      // The half-unit inset keeps the stroke, which is centred on its outline, inside the segment.
      canvas.DrawRoundRect(r.Inflate(-0.5f, -0.5f), 4, 4, dashed);
    }
    const bool selected = validSelection && i == selectedIndex_;
    const gfx::Font& font = selected ? semibold : regular;
    auto shown = TextElide::Fit(caption, font, r.Width() - 8);
    if (!shown) continue;
    // Selected is tested before disabled, since a selected caption sits on the accent fill even
    // when its segment is disabled.
    gfx::Color color = !enabled                              ? c.TextDisabled
                       : selected                            ? c.TextOnAccent
                       : disabledSegments_.contains(caption) ? c.TextDisabled
                                                             : c.TextMuted;
    inputs::DrawCentredTextAt(canvas, *shown, r.MidX(), r.MidY(), font, color);
  }
}

}  // namespace tirsane
