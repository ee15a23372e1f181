#include "tirsane/controls/RichTextBlock.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/RecordText.h"
#include "base/RoundTrip.h"
#include "base/Utf16.h"
#include "tirsane/controls/detail/SceneClipboard.h"
#include "tirsane/controls/detail/TextMeasure.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/scene/IClipboard.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

namespace {

// One font per combination of Bold, Italic and Code for the length of one layout, draw or hit test.
class FontSet {
 public:
  explicit FontSet(const RichTextBlock& block) : block_(block) {}
  const gfx::Font& For(RichTextStyle style);

 private:
  const RichTextBlock& block_;
  std::array<std::optional<gfx::Font>, 8> fonts_;
};

const gfx::Font& FontSet::For(RichTextStyle style) {
  const bool code = HasStyle(style, RichTextStyle::Code);
  const bool bold = HasStyle(style, RichTextStyle::Bold);
  const bool italic = HasStyle(style, RichTextStyle::Italic);
  auto& slot = fonts_[(code ? 4u : 0u) | (bold ? 2u : 0u) | (italic ? 1u : 0u)];
  if (!slot) {
    const TypographyTokens& typography = Theme::Current()->Typography;
    const float size = block_.FontSize();
    if (code)
      slot = typography.FixedPitchFont(size * 12 / 13);
    else if (bold && italic)
      slot = typography.BoldItalicFont(size);
    else if (bold)
      slot = typography.BoldFont(size);
    else if (italic)
      slot = typography.ItalicFont(size);
    else
      slot = typography.Font(size);
  }
  return *slot;
}

}  // namespace

std::string RichTextBlock::Segment::ToString() const {
  return base::RecordText("Segment")
      .Add("Text", Text)
      .Add("RunIndex", RunIndex)
      .Add("Line", Line)
      .Add("X", base::FormatRoundTrip(X))
      .Add("Width", base::FormatRoundTrip(Width))
      .Build();
}

void RichTextBlock::SetRuns(RichTextRuns value) {
  CheckDrawThread();
  runs_ = std::move(value);
  text_.clear();
  for (const RichTextRun& run : runs_) text_ += run.Text;
  flowWidth_ = -1;
  anchor_ = activeEnd_ = -1;
}

void RichTextBlock::SetText(std::string value) {
  CheckDrawThread();
  if (value == text_) return;
  if (value.empty())
    SetRuns({});
  else
    SetRuns({RichTextRun{std::move(value)}});
}

void RichTextBlock::SetFontSize(float value) {
  CheckDrawThread();
  if (value == fontSize_) return;
  fontSize_ = value;
  flowWidth_ = -1;
}

void RichTextBlock::SetWrap(bool value) {
  CheckDrawThread();
  if (value == wrap_) return;
  wrap_ = value;
  flowWidth_ = -1;
}

void RichTextBlock::SetSelectable(bool value) {
  CheckDrawThread();
  selectable_ = value;
  SetIsFocusable(value);
  if (!value) anchor_ = activeEnd_ = -1;
}

float RichTextBlock::LineHeight() const {
  return fontSize_ * Theme::Current()->Typography.Scale * lineSpacing_;
}

void RichTextBlock::Layout() {
  const float scale = Theme::Current()->Typography.Scale;
  const gfx::Rect& b = Bounds();
  if (std::abs(b.Width() - flowWidth_) > 0.5f || scale != flowScale_) Flow(b.Width(), scale);
  // A parked block stays parked: sizing itself would give it an area again.
  if (!IsStowed()) {
    const float lines = static_cast<float>(std::max(1, lineCount_));
    SelfSize(*this, gfx::Rect::FromLTRB(b.Left, b.Top, b.Right, b.Top + lines * LineHeight()));
  }
  UiElement::Layout();
}

// A code chip reaches 3 pixels past its word on either side. Where a space separates a word from a chip,
// the space is kept clear of the chip so the chip never touches its neighbours; words that meet with no
// space between them stay side by side.
float RichTextBlock::ChipClearance(int runIndex, int line, float x) const {
  if (segments_.empty() || x <= 0) return 0;
  const Segment& previous = segments_.back();
  if (previous.Line != line || x - (previous.X + previous.Width) <= 0.5f) return 0;
  const auto isCode = [this](int run) {
    CheckDrawThread();
    return HasStyle(runs_[static_cast<std::size_t>(run)].Style, RichTextStyle::Code);
  };
  return (isCode(previous.RunIndex) ? 3.0f : 0.0f) + (isCode(runIndex) ? 3.0f : 0.0f);
}

void RichTextBlock::Flow(float width, float scale) {
  flowWidth_ = width;
  flowScale_ = scale;
  segments_.clear();
  segmentStarts_.clear();
  selectionText_.clear();
  lineCount_ = 0;
  if (runs_.empty() || width <= 0) return;

  FontSet fonts(*this);
  int line = 0;
  float x = 0;
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    const RichTextRun& run = runs_[i];
    if (run.Text.empty()) continue;
    const gfx::Font& font = fonts.For(run.Style);
    const auto index = static_cast<int>(i);
    std::string_view rest = run.Text;
    for (bool first = true;; first = false) {
      const std::size_t feed = rest.find('\n');
      const std::string_view piece = rest.substr(0, feed);
      if (!first) {
        ++line;
        x = 0;
      }
      if (!piece.empty() && !wrap_) {
        const float w = GlyphFallback::Measure(piece, font);
        segments_.push_back({std::string(piece), index, line, x, w});
        x += w;
      } else if (!piece.empty()) {
        const float space = font.MeasureText(" ");
        std::size_t at = 0;
        while (at < piece.size()) {
          if (piece[at] == ' ') {
            x += space;
            ++at;
            continue;
          }
          const std::size_t end = std::min(piece.find(' ', at), piece.size());
          const std::string_view word = piece.substr(at, end - at);
          const float w = GlyphFallback::Measure(word, font);
          x += ChipClearance(index, line, x);
          if (x > 0 && x + w > width) {
            ++line;
            x = 0;
          }
          segments_.push_back({std::string(word), index, line, x, w});
          x += w;
          at = end;
        }
      }
      if (feed == std::string_view::npos) break;
      rest.remove_prefix(feed + 1);
    }
  }
  lineCount_ = line + 1;

  // The selection text: a line break per line passed, one space where a gap separates two pieces.
  int units = 0;
  const Segment* previous = nullptr;
  for (const Segment& segment : segments_) {
    if (previous && segment.Line > previous->Line) {
      selectionText_.append(static_cast<std::size_t>(segment.Line - previous->Line), '\n');
      units += segment.Line - previous->Line;
    } else if (previous && segment.X > previous->X + previous->Width + 0.5f) {
      selectionText_ += ' ';
      ++units;
    }
    segmentStarts_.push_back(units);
    selectionText_ += segment.Text;
    units += base::Utf16Length(segment.Text);
    previous = &segment;
  }
}

std::string RichTextBlock::SelectedText() const {
  if (anchor_ < 0 || activeEnd_ < 0) return {};
  const int length = base::Utf16Length(selectionText_);
  const int from = std::clamp(std::min(anchor_, activeEnd_), 0, length);
  const int to = std::clamp(std::max(anchor_, activeEnd_), 0, length);
  return base::Utf16Substring(selectionText_, from, to - from);
}

int RichTextBlock::IndexAt(gfx::Point point) const {
  if (segments_.empty()) return 0;
  const gfx::Rect& b = Bounds();
  const float row = std::floor((point.Y - b.Top) / std::max(1.0f, LineHeight()));
  const int line = static_cast<int>(std::clamp(row, 0.0f, static_cast<float>(lineCount_ - 1)));
  FontSet fonts(*this);
  int result = -1;
  for (std::size_t s = 0; s < segments_.size(); ++s) {
    const Segment& segment = segments_[s];
    if (segment.Line != line) continue;
    const gfx::Font& font = fonts.For(runs_[static_cast<std::size_t>(segment.RunIndex)].Style);
    const std::vector<float> widths = detail::PrefixWidths(segment.Text, font);
    for (std::size_t i = 0; i < widths.size(); ++i) {
      if (point.X >= b.Left + segment.X + widths[i]) result = segmentStarts_[s] + static_cast<int>(i);
    }
  }
  if (result >= 0) return result;
  // The start of the line: just after its line-th line break.
  int units = 0;
  int breaks = 0;
  for (std::size_t at = 0; at < selectionText_.size() && breaks < line;) {
    char32_t c = base::DecodeUtf8(selectionText_, at);
    units += base::Utf16Units(c);
    if (c == U'\n') ++breaks;
  }
  return units;
}

std::optional<std::string> RichTextBlock::LinkAt(gfx::Point point) const {
  const gfx::Rect& b = Bounds();
  const float lineHeight = LineHeight();
  for (const Segment& segment : segments_) {
    const RichTextRun& run = runs_[static_cast<std::size_t>(segment.RunIndex)];
    if (!run.LinkUrl || !HasStyle(run.Style, RichTextStyle::Link)) continue;
    const float left = b.Left + segment.X;
    const float top = b.Top + static_cast<float>(segment.Line) * lineHeight;
    if (point.X >= left && point.X < left + segment.Width && point.Y >= top && point.Y < top + lineHeight)
      return run.LinkUrl;
  }
  return std::nullopt;
}

void RichTextBlock::OnDraw(gfx::Canvas& canvas) {
  if (segments_.empty()) return;
  auto theme = Theme::Current();
  const ColorTokens& colors = theme->Colors;
  const gfx::Rect& b = Bounds();
  const float lineHeight = LineHeight();
  FontSet fonts(*this);

  if (!SelectedText().empty()) {
    const int lo = std::min(anchor_, activeEnd_);
    const int hi = std::max(anchor_, activeEnd_);
    const gfx::Paint band = gfx::FillPaint(colors.Selection);
    for (std::size_t s = 0; s < segments_.size(); ++s) {
      const Segment& segment = segments_[s];
      const int start = segmentStarts_[s];
      const int length = base::Utf16Length(segment.Text);
      const int a = std::clamp(lo - start, 0, length);
      const int z = std::clamp(hi - start, 0, length);
      if (a >= z) continue;
      const gfx::Font& font = fonts.For(runs_[static_cast<std::size_t>(segment.RunIndex)].Style);
      const float left = b.Left + segment.X;
      const float top = b.Top + static_cast<float>(segment.Line) * lineHeight;
      canvas.DrawRect(
          gfx::Rect::FromLTRB(left + detail::PrefixWidth(segment.Text, a, font), top,
                              left + detail::PrefixWidth(segment.Text, z, font), top + lineHeight),
          band);
    }
  }

  const bool enabled = IsEffectivelyEnabled();
  const gfx::Color fallback = color_.value_or(colors.TextMuted);
  for (const Segment& segment : segments_) {
    const RichTextRun& run = runs_[static_cast<std::size_t>(segment.RunIndex)];
    const gfx::Font& font = fonts.For(run.Style);
    const gfx::FontMetrics metrics = font.Metrics();
    const float top = b.Top + static_cast<float>(segment.Line) * lineHeight;
    const float centre = top + lineHeight / 2;
    const float baseline = centre - (metrics.Ascent + metrics.Descent) / 2;
    const float x = b.Left + segment.X;
    if (HasStyle(run.Style, RichTextStyle::Code)) {
      const gfx::Rect chip = gfx::Rect::FromLTRB(x - 3, top + 1, x + segment.Width + 3, top + lineHeight - 1);
      canvas.DrawRoundRect(chip, 3, 3, gfx::FillPaint(colors.ControlDisabled));
      gfx::Paint outline = gfx::FillPaint(colors.Border);
      outline.Style = gfx::PaintStyle::Stroke;
      outline.StrokeWidth = 1;
      canvas.DrawRoundRect(chip, 3, 3, outline);
    }
    gfx::Color ink = colors.TextDisabled;
    if (run.Color)
      ink = *run.Color;
    else if (HasStyle(run.Style, RichTextStyle::Link))
      ink = colors.AccentText;
    else if (enabled)
      ink = HasStyle(run.Style, RichTextStyle::Code) ? colors.TextMuted : fallback;
    const gfx::Paint paint = gfx::FillPaint(ink);
    GlyphFallback::Draw(canvas, segment.Text, x, baseline, gfx::TextAlign::Left, font, paint);
    gfx::Paint rule = paint;
    rule.Style = gfx::PaintStyle::Stroke;
    rule.StrokeWidth = 1;
    if (HasStyle(run.Style, RichTextStyle::Link))
      canvas.DrawLine(x, baseline + 2, x + segment.Width, baseline + 2, rule);
    if (HasStyle(run.Style, RichTextStyle::Strikethrough))
      canvas.DrawLine(x, centre, x + segment.Width, centre, rule);
  }
}

void RichTextBlock::OnPointerDown(const PointerEvent& e) {
  if (selectable_) anchor_ = activeEnd_ = IndexAt(e.Position);
  pressedLink_ = LinkAt(e.Position);
}

void RichTextBlock::OnPointerMove(const PointerEvent& e) {
  if (selectable_ && IsPressed() && anchor_ >= 0) activeEnd_ = IndexAt(e.Position);
  SetCursor(LinkAt(e.Position) ? CursorType::Hand : CursorType::Arrow);
}

void RichTextBlock::OnClick() {
  std::optional<std::string> link = std::move(pressedLink_);
  pressedLink_.reset();
  if (link) LinkClicked.Invoke(*link);
}

bool RichTextBlock::OnKeyDown(const KeyEvent& e) {
  if (!selectable_ || e.Key != Key::C || !e.IsShortcut()) return false;
  const std::string selected = SelectedText();
  if (selected.empty()) return false;
  if (IClipboard* clipboard = detail::SceneClipboard(*this)) clipboard->SetText(selected);
  return true;
}

}  // namespace tirsane
