// TextArea's geometry, pointer, wheel and drawing; the editing model is in TextArea.cpp.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "base/Utf16.h"
#include "tirsane/animation/FrameRequests.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Path.h"
#include "tirsane/text/TextRowLayout.h"
#include "tirsane/theme/FontDefaults.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {
namespace {

// Lays out, hit-tests and paints a multi-line text editor. Pointer positions and drawing go
// through the same cached rows and font measurements, so a press lands on the text as painted. The
// row and span caches are rebuilt on first use after the revision moves; rows also depend on
// wrapping, width and font. Positions are UTF-16 offsets into the whole text, turned into UTF-8
// only to measure or draw. Wheel, caret following and hit-testing share one pixel scroll offset,
// which drawing clamps again because the content may have shrunk since it was set.
constexpr float kPadding = 10;
constexpr gfx::Color kBreakpointColor = 0xFFE51C2E;

// The start and the end of the text never split a pair, which also keeps both reads below in
// range.
bool SplitsPair(std::u16string_view text, int index) {
  if (index <= 0 || index >= static_cast<int>(text.size())) return false;
  const char16_t before = text[static_cast<std::size_t>(index - 1)];
  const char16_t at = text[static_cast<std::size_t>(index)];
  return base::SplitsPair(before, at);
}

bool AllBlank(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) { return c == u' ' || c == u'\t'; });
}

// Widths of prefixes of one row's text, measured by the font as the row is drawn and remembered for the
// row, since neighbouring pieces share their boundaries.
class RowMeasure {
 public:
  // Neither the text nor the font is copied, so both must outlive this object. There is one slot
  // more than there are units, for the boundary after the last; NaN marks a slot not yet measured,
  // as 0 is a real width.
  RowMeasure(std::u16string_view text, const gfx::Font& font)
      : text_(text), font_(font), widths_(text.size() + 1, std::numeric_limits<float>::quiet_NaN()) {
    widths_[0] = 0;
  }

  int Length() const { return static_cast<int>(text_.size()); }
  std::u16string_view Text() const { return text_; }

  // Each prefix is measured whole from the row's start, not summed by character. Counts out of
  // range are clamped, and one inside a surrogate pair steps back: for a letter and one pair (3
  // units), Prefix(2) equals Prefix(1) and Prefix(9) equals Prefix(3).
  float Prefix(int units) {
    units = std::clamp(units, 0, Length());
    if (SplitsPair(text_, units)) --units;
    float& width = widths_[static_cast<std::size_t>(units)];
    if (std::isnan(width))
      width = font_.MeasureText(base::Utf16ToUtf8(text_.substr(0, static_cast<std::size_t>(units))));
    return width;
  }

  // The boundary nearest `x` (the earlier on ties), never between the halves of a pair. Prefix widths
  // grow with the prefix, so a binary search finds the first boundary at or past x.
  int Nearest(float x) {
    int lo = 0;
    int hi = Length();
    // With boundaries at 0, 8, 16 and 24 and x = 11, the search ends at 2; boundary 1 is 3 away
    // and boundary 2 is 5 away, so 1 is returned. At x = 12 both are 4 away and the earlier still
    // wins.
    while (lo < hi) {
      const int mid = (lo + hi) / 2;
      if (Prefix(mid) < x) {
        lo = mid + 1;
      } else {
        hi = mid;
      }
    }
    int after = lo;
    if (SplitsPair(text_, after)) ++after;
    int before = lo - 1;
    // When `after` lies just past a pair, the unit before it is the pair's middle, so step back to
    // the pair's start.
    if (SplitsPair(text_, before)) --before;
    // x at or left of the row's start has no earlier boundary.
    if (before < 0) return after;
    return std::abs(Prefix(before) - x) <= std::abs(Prefix(after) - x) ? before : after;
  }

 private:
  std::u16string_view text_;
  const gfx::Font& font_;
  std::vector<float> widths_;
};

}  // namespace

// Pointer, wheel and draw handlers each build the font once and pass it down, so every measurement
// within one event or frame agrees.
gfx::Font TextArea::EditorFont() const {
  const TypographyTokens& typography = Theme::Current()->Typography;
  // The monospace face is taken at exactly FontSize: code columns must not move with the UI scale.
  if (monospace_) return typography.Configure(gfx::Font(FontDefaults::FixedPitchTypeface(), fontSize_));
  return typography.Font(fontSize_);
}

float TextArea::RowHeight(const gfx::Font& font) const {
  return font.Spacing();
}

// Sized for the line count, the largest number shown. Going from 99 to 100 lines widens the gutter
// and narrows the text column, which can wrap the rows anew. The extra 28 pixels hold the
// breakpoint dot and the gaps around the number.
float TextArea::GutterWidth(const gfx::Font& font) const {
  if (!showLineNumbers_) return 0;
  return font.MeasureText(std::to_string(lineStarts_.size())) + 28;
}

float TextArea::TextX(const gfx::Font& font) const {
  return Bounds().Left + kPadding + GutterWidth(font);
}

float TextArea::TextColumnWidth(const gfx::Font& font) const {
  return Bounds().Width() - 2 * kPadding - GutterWidth(font);
}

// Compares everything the rows depend on except the revision. Unwrapped rows ignore width and
// font. When wrapped, the width may differ by half a pixel from the one built for: rows built at
// 330 serve 330.4 but not 330.6.
bool TextArea::RowsMatch(const gfx::Font& font) const {
  const std::uint32_t typefaceId = font.Typeface() ? font.Typeface()->UniqueId() : 0;
  return rows_.Wrapped == wordWrap_ &&
         (!wordWrap_ || (std::abs(rows_.Width - TextColumnWidth(font)) <= 0.5f &&
                         rows_.FontSize == font.Size() && rows_.TypefaceId == typefaceId));
}

// Returns the cache itself, so the reference must not be kept across a text, font or width change.
// Repeated calls within one frame return early.
const std::vector<TextRow>& TextArea::EnsureRows(const gfx::Font& font) const {
  const float width = TextColumnWidth(font);
  const std::uint32_t typefaceId = font.Typeface() ? font.Typeface()->UniqueId() : 0;
  if (rows_.Revision == revision_ && RowsMatch(font)) return rows_.Rows;
  rows_.Rows = TextRowLayout::Build(model_.Text16(), lineStarts_, wordWrap_ ? &font : nullptr, width);
  // These fields are the cache key: a new input to the layout must be recorded here and compared
  // in RowsMatch.
  rows_.Revision = revision_;
  rows_.Wrapped = wordWrap_;
  rows_.Width = width;
  rows_.FontSize = font.Size();
  rows_.TypefaceId = typefaceId;
  return rows_.Rows;
}

// Keyed on the revision alone, so a different highlighter takes effect only once the cache is out
// of date.
const std::vector<TextSpan>& TextArea::EnsureSpans() const {
  if (spansRevision_ == revision_) return spans_;
  spans_ = highlighter_ ? highlighter_(model_.Text()) : std::vector<TextSpan>{};
  // Stable, because among spans with the same start DrawRow gives shared characters to the first
  // one.
  std::stable_sort(spans_.begin(), spans_.end(),
                   [](const TextSpan& a, const TextSpan& b) { return a.Start < b.Start; });
  spanEndMax_.resize(spans_.size());
  // Running maximum of span ends, which never decreases even when spans nest, so it can be binary
  // searched. Spans 0–20, 2–5 and 8–12 give 20, 20, 20: a row starting at 10 still finds the first
  // span.
  int reach = std::numeric_limits<int>::min();
  for (std::size_t i = 0; i < spans_.size(); ++i) {
    reach = std::max(reach, spans_[i].Start + std::max(0, spans_[i].Length));
    spanEndMax_[i] = reach;
  }
  spansRevision_ = revision_;
  return spans_;
}

float TextArea::ContentHeight(const gfx::Font& font) const {
  return static_cast<float>(EnsureRows(font).size()) * RowHeight(font);
}

float TextArea::MaxScroll(const gfx::Font& font) const {
  return std::max(0.0f, ContentHeight(font) - ViewportHeight());
}

// Maps y to the nearest existing row; needs at least one row. With the box at 100, scroll 40 and
// rows 20 high, y = 135 gives (135 - 110 + 40) / 20 = 3.25, row 3.
int TextArea::RowAtY(float y, const gfx::Font& font) const {
  const std::vector<TextRow>& rows = EnsureRows(font);
  const float row = std::floor((y - (Bounds().Top + kPadding) + scroll_) / RowHeight(font));
  // Written as a negation so that NaN also ends here instead of reaching the integer cast. The
  // limit below is likewise applied before the cast, so a far-off y cannot overflow it.
  if (!(row >= 0)) return 0;
  return static_cast<int>(std::min(row, static_cast<float>(rows.size() - 1)));
}

// A point left of the text gives the row's start and one past its end gives the row's end, so a
// drag may leave the text.
int TextArea::IndexAtPoint(gfx::Point point, const gfx::Font& font) const {
  const TextRow& row = EnsureRows(font)[static_cast<std::size_t>(RowAtY(point.Y, font))];
  RowMeasure measure(std::u16string_view(model_.Text16())
                         .substr(static_cast<std::size_t>(row.Start), static_cast<std::size_t>(row.Length())),
                     font);
  return row.Start + measure.Nearest(point.X - TextX(font));
}

void TextArea::OnPointerDown(const PointerEvent& e) {
  const gfx::Font font = EditorFont();
  // Without a subscriber a gutter press falls through and puts the caret at the row's start.
  if (showLineNumbers_ && GutterClicked.HasSubscribers() && e.Position.X < TextX(font)) {
    const std::vector<TextRow>& rows = EnsureRows(font);
    // A gutter press reports its line and starts no drag selection, so the caret stays where it was.
    gutterPress_ = true;
    // The line is zero-based, and every wrapped row of a line reports the same one.
    GutterClicked.Invoke(rows.empty() ? 0 : rows[static_cast<std::size_t>(RowAtY(e.Position.Y, font))].Line);
    return;
  }
  gutterPress_ = false;
  SetCaret(IndexAtPoint(e.Position, font), false);
}

void TextArea::OnPointerMove(const PointerEvent& e) {
  const gfx::Font font = EditorFont();
  const bool overGutter =
      GutterClicked.HasSubscribers() && showLineNumbers_ && e.Position.X < TextX(font) - 8;
  SetCursor(overGutter ? CursorType::Hand : CursorType::IBeam);
  if (IsPressed()) {
    // A press begun in the gutter selects nothing, even once dragged over the text.
    if (gutterPress_) return;
    SetCaret(IndexAtPoint(e.Position, font), true);
    return;
  }
  HoverMoved.Invoke(e.Position);
}

void TextArea::OnPointerLeave() {
  HoverLeft.Invoke();
}

// Returns false only when the text and both paddings fit; at either end of the scroll range it
// still returns true. A positive delta moves towards the top, two rows per unit.
bool TextArea::OnScroll(float deltaY, float) {
  const gfx::Font font = EditorFont();
  const float content = ContentHeight(font);
  if (Bounds().Height() >= content + 2 * kPadding) return false;
  scroll_ = std::clamp(scroll_ - RowHeight(font) * deltaY * 2, 0.0f, MaxScroll(font));
  return true;
}

// Scrolls by the least that shows the caret's whole row. For row 20 at 20 pixels a row in a
// 300-pixel viewport, scroll 0 becomes 420 - 300 = 120; a row already in view changes nothing.
void TextArea::FollowCaret(const gfx::Font& font) {
  const float rowHeight = RowHeight(font);
  const float caretTop =
      static_cast<float>(TextRowLayout::RowOf(EnsureRows(font), model_.Caret())) * rowHeight;
  if (caretTop - scroll_ < 0) {
    scroll_ = caretTop;
  } else if (caretTop + rowHeight - scroll_ > ViewportHeight()) {
    scroll_ = caretTop + rowHeight - ViewportHeight();
  }
}

void TextArea::OnDraw(gfx::Canvas& canvas) {
  auto theme = Theme::Current();
  const ColorTokens& colors = theme->Colors;
  const gfx::Rect& b = Bounds();
  // Dimming greys only the box; DrawRow picks the text colour from the enabled state alone.
  const bool disabledLook = !IsEffectivelyEnabled() || dimmed_;
  const float radius = theme->CornerRadius.Medium;
  const gfx::Font font = EditorFont();

  gfx::Paint fill;
  fill.IsAntialias = true;
  fill.Color = disabledLook ? colors.ControlDisabled : colors.AppBackground;
  canvas.DrawRoundRect(b, radius, radius, fill);

  const float gutter = GutterWidth(font);
  if (showLineNumbers_ && gutter > 0) {
    canvas.Save();
    // The strip has square corners, so it is cut to the rounded box, and it is painted before the
    // outline so as not to cover it.
    canvas.ClipRoundRect(b, radius, radius, true);
    gfx::Paint strip;
    strip.Color = colors.Surface;
    canvas.DrawRect(gfx::Rect::FromLTRB(b.Left, b.Top, TextX(font) - 8, b.Bottom), strip);
    canvas.Restore();
  }

  gfx::Paint outline;
  outline.IsAntialias = true;
  outline.Style = gfx::PaintStyle::Stroke;
  outline.StrokeWidth = IsFocused() ? 2.0f : 1.5f;
  outline.Color = disabledLook  ? colors.BorderDisabled
                  : IsFocused() ? colors.Accent
                  : IsHovered() ? colors.AccentHover
                                : colors.Border;
  canvas.DrawRoundRect(b, radius, radius, outline);

  if (!model_.Text().empty() || (IsFocused() && !dimmed_) || placeholder_.empty()) {
    DrawText(canvas, font);
  } else {
    DrawPlaceholder(canvas, font);
  }
}

void TextArea::DrawText(gfx::Canvas& canvas, const gfx::Font& font) {
  const ColorTokens& colors = Theme::Current()->Colors;
  const gfx::Rect& b = Bounds();
  const std::vector<TextRow>& rows = EnsureRows(font);
  const float rowHeight = RowHeight(font);
  // The request is used up here, so later wheel scrolling is not pulled back to the caret. It must
  // precede the clamp and the choice of visible rows.
  if (std::exchange(followCaret_, false)) FollowCaret(font);
  scroll_ = std::clamp(scroll_, 0.0f, MaxScroll(font));

  canvas.Save();
  canvas.ClipViewport(
      gfx::Rect::FromLTRB(b.Left + kPadding, b.Top + kPadding, b.Right - kPadding, b.Bottom - kPadding));
  // Translating after clipping keeps the viewport still while the content moves under it.
  canvas.Translate(0, -scroll_);
  const float contentTop = b.Top + kPadding;
  // Only rows that can show are drawn. Scroll 50, rows of 20 and a viewport of 100 give rows 2 to
  // 8; the spare last row is clipped.
  const int first = std::max(0, static_cast<int>(std::floor(scroll_ / rowHeight)));
  const int last = std::min(static_cast<int>(std::floor((scroll_ + ViewportHeight()) / rowHeight)) + 1,
                            static_cast<int>(rows.size()) - 1);

  if (highlightCurrentLine_ && IsFocused() && !model_.HasSelection()) {
    const float top = contentTop + static_cast<float>(TextRowLayout::RowOf(rows, model_.Caret())) * rowHeight;
    gfx::Paint band;
    band.Color = colors.Selection.WithAlpha(40);
    canvas.DrawRect(gfx::Rect::FromLTRB(b.Left + kPadding, top, b.Right - kPadding, top + rowHeight), band);
  }
  for (int i = first; i <= last; ++i) {
    DrawRow(canvas, font, rows[static_cast<std::size_t>(i)], contentTop + static_cast<float>(i) * rowHeight,
            rowHeight);
  }

  const float textX = TextX(font);
  if (rulerColumn_ > 0) {
    const float x = textX + static_cast<float>(rulerColumn_) * font.MeasureText(" ");
    gfx::Paint rule;
    rule.Color = colors.Border.WithAlpha(110);
    canvas.DrawRect(gfx::Rect::FromLTRB(x, contentTop, x + 1, contentTop + ContentHeight(font)), rule);
  }
  if (IsFocused() && !model_.HasSelection()) {
    const int index = TextRowLayout::RowOf(rows, model_.Caret());
    const TextRow& row = rows[static_cast<std::size_t>(index)];
    const float top = contentTop + static_cast<float>(index) * rowHeight;
    const float x = textX + font.MeasureText(base::Utf16ToUtf8(
                                std::u16string_view(model_.Text16())
                                    .substr(static_cast<std::size_t>(row.Start),
                                            static_cast<std::size_t>(model_.Caret() - row.Start))));
    // The caret blinks every half second: the next frame is due when it turns, and only the caret changes.
    FrameRequests::WithinArea(0.5 - std::fmod(blink_, 0.5f), canvas.TotalMatrix().MapRect(gfx::Rect::FromLTRB(
                                                                 x - 2, top, x + 2, top + rowHeight)));
    // Shown for the first half of each second. At 0.7 it is hidden and the frame requested above
    // is due in 0.3 seconds; that request is made in both phases, or the blinking would stop.
    if (std::fmod(blink_, 1.0f) < 0.5f) {
      gfx::Paint caret;
      caret.IsAntialias = true;
      caret.StrokeWidth = 1.5f;
      caret.Color = colors.Text;
      canvas.DrawLine(x, top + 1, x, top + rowHeight - 1, caret);
    }
  }
  canvas.Restore();
}

// Paints back to front: highlights, selection, line number, indent guides, text, whitespace dots,
// underlines. One RowMeasure serves them all, so their edges line up.
void TextArea::DrawRow(gfx::Canvas& canvas, const gfx::Font& font, const TextRow& row, float top,
                       float rowHeight) {
  const ColorTokens& colors = Theme::Current()->Colors;
  const gfx::Rect& b = Bounds();
  const float textX = TextX(font);
  const float ascent = font.Metrics().Ascent;
  // Ascent is negative, measured up from the baseline: -15 with top 100 puts the baseline at 115.
  const float baseline = top - ascent;
  const float centreY = top + rowHeight / 2;
  RowMeasure measure(std::u16string_view(model_.Text16())
                         .substr(static_cast<std::size_t>(row.Start), static_cast<std::size_t>(row.Length())),
                     font);
  const int length = measure.Length();
  // The row is the last of its line when the line's break comes right after it.
  const bool endsLine = row.End == LineEnd(row.Line);

  for (const TextSpan& span : highlights_) {
    const int end = span.Start + span.Length;
    if (!(span.Start < row.End && row.Start < end)) continue;
    gfx::Paint band;
    band.Color = span.Color;
    canvas.DrawRect(
        gfx::Rect::FromLTRB(textX + measure.Prefix(std::max(span.Start - row.Start, 0)), top,
                            textX + measure.Prefix(std::min(end - row.Start, length)), top + rowHeight),
        band);
  }

  const int selFrom = SelectionStartIndex();
  const int selTo = SelectionEndIndex();
  // The + 1 admits a selection that starts at the line break itself. For a row 10–14 and a
  // selection 14–16 the text part has no width, and only the sliver below shows.
  if (IsFocused() && selFrom != selTo && selFrom < row.End + 1 && row.Start < selTo) {
    float x0 = textX + measure.Prefix(std::max(selFrom, row.Start) - row.Start);
    float x1 = textX + measure.Prefix(std::min(row.End, selTo) - row.Start);
    // The line break is selected too: show it as a sliver past the text.
    if (selTo > row.End && endsLine) x1 += 4;
    gfx::Paint band;
    band.Color = colors.Selection;
    canvas.DrawRect(gfx::Rect::FromLTRB(x0, top, x1, top + rowHeight), band);
  }

  // Only a line's first row carries its number and breakpoint dot. Breakpoints are stored
  // zero-based, while the number shown starts at 1.
  if (showLineNumbers_ && !row.IsContinuation) {
    gfx::Paint muted;
    muted.IsAntialias = true;
    muted.Color = colors.TextMuted;
    canvas.DrawText(std::to_string(row.Line + 1), textX - 14, baseline, gfx::TextAlign::Right, font, muted);
    if (breakpointLines_.count(row.Line) != 0) {
      gfx::Paint dot;
      dot.IsAntialias = true;
      dot.Color = kBreakpointColor;
      canvas.DrawCircle(b.Left + 17, centreY, 4, dot);
    }
  }

  if (showIndentGuides_) {
    const float unit = font.MeasureText(indentUnit_.empty() ? std::string_view("    ") : indentUnit_);
    int blanks = 0;
    while (blanks < length && (measure.Text()[static_cast<std::size_t>(blanks)] == u' ' ||
                               measure.Text()[static_cast<std::size_t>(blanks)] == u'\t')) {
      ++blanks;
    }
    const float indent = measure.Prefix(blanks);
    // A zero step would never end the loop below.
    if (unit > 0) {
      gfx::Paint guide;
      guide.Color = colors.Border.WithAlpha(0x5A);
      // Guides stand at whole units strictly inside the indent: a unit of 32 and an indent of 96
      // give guides at 32 and 64, none against the text.
      for (float x = textX + unit; x < textX + indent - 1; x += unit) {
        canvas.DrawRect(gfx::Rect::FromLTRB(x, top, x + 1, top + rowHeight), guide);
      }
    }
  }

  if (length > 0) {
    gfx::Paint ink;
    ink.IsAntialias = true;
    const gfx::Color plain = IsEffectivelyEnabled() ? colors.Text : colors.TextDisabled;
    // Each piece is placed by its prefix width from the row's start, so splitting a row into
    // colours does not add up rounding from piece to piece.
    auto piece = [&](int from, int to, gfx::Color color) {
      if (to <= from) return;
      const std::u16string_view part = measure.Text().substr(static_cast<std::size_t>(from - row.Start),
                                                             static_cast<std::size_t>(to - from));
      // Blank pieces leave no ink; skipping them keeps a coloured frame cheap.
      if (AllBlank(part)) return;
      ink.Color = color;
      canvas.DrawText(base::Utf16ToUtf8(part), textX + measure.Prefix(from - row.Start), baseline, font, ink);
    };
    const std::vector<TextSpan>& spans = EnsureSpans();
    int painted = row.Start;
    // Skips all spans that end at or before this row's start, so a row deep in a long text does
    // not walk every span before it.
    auto firstSpan = std::upper_bound(spanEndMax_.begin(), spanEndMax_.end(), row.Start);
    for (std::size_t i = static_cast<std::size_t>(firstSpan - spanEndMax_.begin());
         i < spans.size() && spans[i].Start < row.End; ++i) {
      const TextSpan& span = spans[i];
      // Overlaps are never painted twice: after a span 0–10, a span 4–14 colours only 10–14.
      const int from = std::max(span.Start, painted);
      const int to = std::min(span.Start + span.Length, row.End);
      // Spans already covered, or that ended before this row behind a longer one, add nothing.
      if (from >= to) continue;
      piece(painted, from, plain);
      piece(from, to, span.Color);
      painted = to;
    }
    // Paints what follows the last span, or the whole row when there are none.
    piece(painted, row.End, plain);
  }

  if (renderWhitespace_) {
    const float space = font.MeasureText(" ");
    gfx::Paint dot;
    dot.IsAntialias = true;
    dot.Color = colors.TextMuted.WithAlpha(0x78);
    for (int k = 0; k < length; ++k) {
      if (measure.Text()[static_cast<std::size_t>(k)] != u' ') continue;
      canvas.DrawCircle(textX + measure.Prefix(k) + space / 2, centreY, 1, dot);
    }
  }

  for (const TextSpan& span : underlines_) {
    const int end = span.Start + span.Length;
    // A span at the line's end (a missing character, say) has no width of its own but still shows.
    const bool atLineEnd = span.Start == row.End && endsLine;
    // An empty span counts as one unit wide, so it is underlined under the character it points at.
    if (!((span.Start < row.End && row.Start < std::max(end, span.Start + 1)) || atLineEnd)) continue;
    const float a = textX + measure.Prefix(std::max(span.Start - row.Start, 0));
    float bx = textX + measure.Prefix(std::min(std::max(end, span.Start + 1) - row.Start, length));
    // At the line's end there is no character to measure, so the wave gets a width from the font:
    // 8.4 pixels at size 14.
    if (bx <= a) bx = a + 0.6f * font.Size();
    const float y = top + rowHeight - 2;
    gfx::Path wave;
    wave.MoveTo(a, y);
    bool up = true;
    float x = a + 2;
    // A zigzag with a point every 2 pixels; the last segment ends exactly at the span's edge.
    for (; x < bx; x += 2, up = !up) wave.LineTo(x, up ? y - 1.6f : y + 1.6f);
    wave.LineTo(bx, up ? y - 1.6f : y + 1.6f);
    gfx::Paint stroke;
    stroke.IsAntialias = true;
    stroke.Style = gfx::PaintStyle::Stroke;
    stroke.StrokeWidth = 1.2f;
    stroke.Color = span.Color;
    canvas.DrawPath(wave, stroke);
  }
}

// Uses the first row's x and baseline without the scroll offset, so typed text starts where the
// placeholder stood. It is drawn as one unwrapped run, cut at the padding.
void TextArea::DrawPlaceholder(gfx::Canvas& canvas, const gfx::Font& font) {
  const gfx::Rect& b = Bounds();
  canvas.Save();
  canvas.ClipRect(
      gfx::Rect::FromLTRB(b.Left + kPadding, b.Top + kPadding, b.Right - kPadding, b.Bottom - kPadding));
  gfx::Paint muted;
  muted.IsAntialias = true;
  muted.Color = Theme::Current()->Colors.TextMuted;
  canvas.DrawText(placeholder_, TextX(font), b.Top + kPadding - font.Metrics().Ascent, font, muted);
  canvas.Restore();
}

}  // namespace tirsane
