/*
 * Wraps the text into lines_ during Layout, then draws, selects and copies from those lines, not
 * from text_. Setters that affect wrapping reset wrapWidth_, so lines_ stays old until the next
 * Layout. anchor_ and activeEnd_ are offsets into the joined lines: a press sets both, a drag
 * moves the second, and either may be the larger. LineStartX serves hit testing as well as
 * drawing, so the two agree on where a line begins.
 */
#include "tirsane/controls/TextBlock.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/Text.h"
#include "base/Utf16.h"
#include "tirsane/controls/detail/SceneClipboard.h"
#include "tirsane/controls/detail/TextMeasure.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/scene/IClipboard.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/text/TextElide.h"
#include "tirsane/text/TextWrap.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

void TextBlock::SetText(std::string value) {
  CheckDrawThread();
  if (value == text_) return;
  text_ = std::move(value);
  // -1 is more than 0.5 away from any real width, even 0, so the next Layout must wrap again.
  wrapWidth_ = -1;
  // Offsets into the old lines mean nothing in the new text. A drag in progress stops as well,
  // since OnPointerMove needs an anchor of 0 or more.
  anchor_ = activeEnd_ = -1;
}

void TextBlock::SetFontSize(float value) {
  CheckDrawThread();
  if (value == fontSize_) return;
  fontSize_ = value;
  wrapWidth_ = -1;
}

void TextBlock::SetBold(bool value) {
  CheckDrawThread();
  if (value == bold_) return;
  bold_ = value;
  wrapWidth_ = -1;
}

void TextBlock::SetFixedPitch(bool value) {
  CheckDrawThread();
  if (value == fixedPitch_) return;
  fixedPitch_ = value;
  wrapWidth_ = -1;
}

void TextBlock::SetSelectable(bool value) {
  CheckDrawThread();
  selectable_ = value;
  SetIsFocusable(value);
  if (!value) anchor_ = activeEnd_ = -1;
}

gfx::Font TextBlock::MakeFont() const {
  const TypographyTokens& typography = Theme::Current()->Typography;
  if (fixedPitch_) return typography.FixedPitchFont(fontSize_);
  return bold_ ? typography.BoldFont(fontSize_) : typography.Font(fontSize_);
}

float TextBlock::LineHeight() const {
  return fontSize_ * Theme::Current()->Typography.Scale * lineSpacing_;
}

void TextBlock::Layout() {
  const float scale = Theme::Current()->Typography.Scale;
  const gfx::Rect& b = Bounds();
  // The width is compared with that of the last wrap, so small drifts add up: after wrapping at
  // 200, 200.4 keeps the lines and 200.6 wraps again.
  if (std::abs(b.Width() - wrapWidth_) > 0.5f || scale != wrapScale_) Wrap(b.Width(), scale);
  // A parked block stays parked: sizing itself would give it an area again.
  if (!IsStowed()) {
    // An empty block still takes one line: at size 13, scale 1 and spacing 1.4 that is 18.2 high.
    const float lines = static_cast<float>(std::max<std::size_t>(1, lines_.size()));
    SelfSize(*this, gfx::Rect::FromLTRB(b.Left, b.Top, b.Right, b.Top + lines * LineHeight()));
  }
  UiElement::Layout();
}

void TextBlock::Wrap(float width, float scale) {
  wrapWidth_ = width;
  wrapScale_ = scale;
  lines_.clear();
  lineLengths_.clear();
  if (text_.empty() || width <= 0) return;

  gfx::Font font = MakeFont();
  for (const std::string& paragraph : base::Split(text_, U'\n')) {
    std::vector<std::string> wrapped = TextWrap::Wrap(paragraph, font, width);
    std::move(wrapped.begin(), wrapped.end(), std::back_inserter(lines_));
  }
  for (const std::string& line : lines_) lineLengths_.push_back(base::Utf16Length(line));
}

float TextBlock::LineStartX(std::size_t line, const gfx::Font& font) const {
  const gfx::Rect& b = Bounds();
  if (textAlignment_ != Alignment::Center && textAlignment_ != Alignment::End) return b.Left;
  float width = GlyphFallback::Measure(lines_[line], font);
  if (tracking_ > 0 && !lines_[line].empty()) width += tracking_ * static_cast<float>(lineLengths_[line] - 1);
  // A line wider than the block starts at the left edge. For a line of 150 in a width of 200 the
  // spare is 50, so Center shifts it by 25 and End by 50.
  const float spare = std::max(0.0f, b.Width() - width);
  return b.Left + (textAlignment_ == Alignment::Center ? spare / 2 : spare);
}

std::string TextBlock::JoinedLines() const {
  return base::Join("\n", lines_);
}

std::string TextBlock::SelectedText() const {
  if (anchor_ < 0 || activeEnd_ < 0 || anchor_ == activeEnd_) return {};
  const std::string joined = JoinedLines();
  const int length = base::Utf16Length(joined);
  // Wrapping again keeps the selection but can shorten the joined text, so both ends are clamped
  // to it.
  const int from = std::clamp(std::min(anchor_, activeEnd_), 0, length);
  const int to = std::clamp(std::max(anchor_, activeEnd_), 0, length);
  return base::Utf16Substring(joined, from, to - from);
}

int TextBlock::IndexAt(gfx::Point point) const {
  if (lines_.empty()) return 0;
  const gfx::Rect& b = Bounds();
  const float lineHeight = std::max(1.0f, LineHeight());
  const float row = std::floor((point.Y - b.Top) / lineHeight);
  // Clamped while still a float, because converting a negative row to an unsigned index is
  // undefined. Points above or below the text land on the first or last line.
  const std::size_t line =
      static_cast<std::size_t>(std::clamp(row, 0.0f, static_cast<float>(lines_.size() - 1)));

  gfx::Font font = MakeFont();
  const float start = LineStartX(line, font);
  const std::vector<float> widths = detail::PrefixWidths(lines_[line], font);
  const std::u16string units = base::Utf8ToUtf16(lines_[line]);
  const int length = lineLengths_[line];
  // Stays at the line's end when the point lies beyond every boundary. With prefix widths 0, 10
  // and 20, a point 14 past the start gives 1 (the midpoint is 15) and 16 gives 2.
  int n = length;
  for (int i = 0; i <= length; ++i) {
    if (detail::SplitsPair(units, i)) continue;
    // Half the character at i: a pair counts as one character.
    int next = i + 1;
    if (next < length && detail::SplitsPair(units, next)) ++next;
    const float half = i < length ? (widths[static_cast<std::size_t>(std::min(next, length))] -
                                     widths[static_cast<std::size_t>(i)]) /
                                        2
                                  : 0.0f;
    if (point.X <= start + widths[static_cast<std::size_t>(i)] + half) {
      n = i;
      break;
    }
  }
  // Each earlier line adds its length plus one for the joining line break: offset 2 after a line
  // of 5 gives 8.
  for (std::size_t l = 0; l < line; ++l) n += lineLengths_[l] + 1;
  return n;
}

void TextBlock::OnDraw(gfx::Canvas& canvas) {
  if (lines_.empty()) return;
  auto theme = Theme::Current();
  const gfx::Rect& b = Bounds();
  gfx::Font font = MakeFont();
  const float lineHeight = LineHeight();

  if (!SelectedText().empty()) {
    const int lo = std::min(anchor_, activeEnd_);
    const int hi = std::max(anchor_, activeEnd_);
    gfx::Paint band;
    band.Color = theme->Colors.Selection;
    const float spaceWidth = font.MeasureText(" ");
    int g = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      const int h = lineLengths_[i];
      // g is the offset of the line's first unit, and the + 1 counts its line break. For lines of
      // 5 and 3 with 3 to 8 selected, the first band covers units 3 to 5 and the second 0 to 2.
      if (g < hi && lo < g + h + 1) {
        const int s = std::clamp(lo - g, 0, h);
        const int e = std::clamp(hi - g, 0, h);
        const float start = LineStartX(i, font);
        const float x0 = start + detail::PrefixWidth(lines_[i], s, font);
        float x1 = start + detail::PrefixWidth(lines_[i], e, font);
        // A selected line break shows as one space of extra band; an empty line gets no band.
        if (hi > g + h && h > 0) x1 += spaceWidth;
        if (x0 < x1) {
          const float top = b.Top + static_cast<float>(i) * lineHeight;
          canvas.DrawRect(gfx::Rect::FromLTRB(x0, top, x1, top + lineHeight), band);
        }
      }
      g += h + 1;
    }
  }

  gfx::Paint paint = gfx::FillPaint(IsEffectivelyEnabled() ? color_.value_or(theme->Colors.TextMuted)
                                                           : theme->Colors.TextDisabled);
  const gfx::FontMetrics metrics = font.Metrics();
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].empty()) continue;
    // Centres the font's height in the line, given an Ascent that is negative above the baseline:
    // -12 and 4 put the baseline 4 below the middle.
    const float baseline =
        b.Top + static_cast<float>(i) * lineHeight + lineHeight / 2 - (metrics.Ascent + metrics.Descent) / 2;
    float x = LineStartX(i, font);
    if (tracking_ > 0) {
      for (std::string_view element : TextElide::TextElements(lines_[i])) {
        GlyphFallback::Draw(canvas, element, x, baseline, gfx::TextAlign::Left, font, paint);
        x += GlyphFallback::Measure(element, font) + tracking_;
      }
    } else {
      GlyphFallback::Draw(canvas, lines_[i], x, baseline, gfx::TextAlign::Left, font, paint);
    }
  }
}

bool TextBlock::HitTest(gfx::Point point) const {
  return (selectable_ || Tooltip().has_value()) && UiElement::HitTest(point);
}

void TextBlock::OnPointerDown(const PointerEvent& e) {
  if (!selectable_) return;
  // Equal ends make an empty selection, so a plain click drops the earlier one.
  anchor_ = activeEnd_ = IndexAt(e.Position);
}

void TextBlock::OnPointerMove(const PointerEvent& e) {
  if (!selectable_ || !IsPressed() || anchor_ < 0) return;
  activeEnd_ = IndexAt(e.Position);
}

bool TextBlock::OnKeyDown(const KeyEvent& e) {
  if (!selectable_ || e.Key != Key::C || !e.IsShortcut()) return false;
  std::string selected = SelectedText();
  // Without a selection the shortcut stays unhandled; with one it counts as handled even if there
  // is no clipboard.
  if (selected.empty()) return false;
  if (IClipboard* clipboard = detail::SceneClipboard(*this)) clipboard->SetText(selected);
  return true;
}

}  // namespace tirsane
