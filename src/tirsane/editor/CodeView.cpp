#include "tirsane/editor/CodeView.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "base/Utf16.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/text/code/CodeScan.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

namespace {

// A tab shows as four blanks: the font has no glyph for it, and code blocks (Go, makefiles) hold
// tabs. Spans keep the tab; only what is measured and drawn is expanded.
std::string Displayed(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '\t')
      out += "    ";
    else
      out += c;
  }
  return out;
}

// Printable ASCII and tabs take the fixed pitch's one advance a column, so their width is counted, not
// shaped: a block of megabytes wraps and draws without shaping what is out of view. Anything else is
// measured by the font.
std::optional<std::size_t> Columns(std::string_view text) {
  std::size_t columns = 0;
  for (const char c : text) {
    if (c == '\t')
      columns += 4;
    else if (c >= 0x20 && c < 0x7F)
      ++columns;
    else
      return std::nullopt;
  }
  return columns;
}

float Measure(const gfx::Font& font, float column, std::string_view text) {
  if (const auto columns = Columns(text)) return static_cast<float>(*columns) * column;
  return text.find('\t') == std::string_view::npos ? font.MeasureText(text)
                                                   : font.MeasureText(Displayed(text));
}

// How many leading bytes of `text` fit into `width`, at whole code points (a pair of surrogates
// is one code point here, so it is never split). Advances grow with the prefix, so a binary search
// over the code point boundaries finds the longest prefix that fits.
std::size_t BytesThatFit(const gfx::Font& font, float column, std::string_view text, float width) {
  if (const auto columns = Columns(text); columns && *columns == text.size())
    return std::min(text.size(), static_cast<std::size_t>(std::max(0.0f, std::floor(width / column))));
  std::vector<std::size_t> ends;
  for (std::size_t i = 0; i < text.size();) {
    i += code_scan::SizeAt(text, i);
    ends.push_back(i);
  }
  std::size_t lo = 0, hi = ends.size();
  while (lo < hi) {
    const std::size_t mid = (lo + hi + 1) / 2;
    if (Measure(font, column, text.substr(0, ends[mid - 1])) <= width)
      lo = mid;
    else
      hi = mid - 1;
  }
  return lo == 0 ? 0 : ends[lo - 1];
}

float ColumnWidth(const gfx::Font& font) {
  return font.MeasureText("x");
}

// The leading part of `text` that can reach `columns` columns: every code point is at least a column
// wide in the fixed pitch but for marks that join the one before, so twice as many, at whole code
// points, is all that can show; the rest lies beyond the clip. A short text stays whole.
std::string_view VisiblePart(std::string_view text, float columns) {
  const float wanted = std::max(0.0f, columns) * 2 + 16;
  if (static_cast<float>(text.size()) <= wanted) return text;
  const auto limit = static_cast<std::size_t>(wanted);
  std::size_t end = 0;
  for (std::size_t count = 0; end < text.size() && count < limit; ++count)
    end += code_scan::SizeAt(text, end);
  return text.substr(0, end);
}

std::size_t CodePointCount(std::string_view text, std::size_t atMost) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size() && count < atMost; ++count) i += code_scan::SizeAt(text, i);
  return count;
}

}  // namespace

void CodeView::SetLines(CodeLines lines) {
  CheckDrawThread();
  lines_ = std::move(lines);
  cachedWidth_ = -1;
}

void CodeView::SetWrap(bool value) {
  CheckDrawThread();
  wrap_ = value;
  cachedWidth_ = -1;
}

const CodeLines& CodeView::DisplayRows() {
  CheckDrawThread();
  EnsureWrapped(Bounds().Width());
  return wrapped_ ? *wrapped_ : lines_;
}

void CodeView::EnsureWrapped(float width) {
  CheckDrawThread();
  const auto& typography = Theme::Current()->Typography;
  if (std::abs(width - cachedWidth_) < 0.5f && typography.Scale == cachedScale_) return;
  cachedWidth_ = width;
  cachedScale_ = typography.Scale;
  if (!wrap_ || width <= 2 * Padding) {
    wrapped_.reset();
    return;
  }
  const gfx::Font font = typography.FixedPitchFont(fontSize_);
  const float column = ColumnWidth(font);
  const float space = width - 2 * Padding;
  CodeLines rows;
  for (const auto& line : lines_) {
    CodeLine row;
    float x = 0;
    for (const auto& span : line) {
      std::string_view rest = span.Text;
      while (!rest.empty()) {
        const float measured = Measure(font, column, rest);
        if (x + measured <= space || CodePointCount(rest, 2) < 2) {
          row.push_back({span.Kind, std::string(rest)});
          x += measured;
          break;
        }
        std::size_t take = BytesThatFit(font, column, rest, space - x);
        if (take == 0 && !row.empty()) {
          rows.push_back(std::move(row));
          row = {};
          x = 0;
          continue;
        }
        if (take == 0) take = code_scan::SizeAt(rest, 0);
        row.push_back({span.Kind, std::string(rest.substr(0, take))});
        rows.push_back(std::move(row));
        row = {};
        x = 0;
        rest.remove_prefix(take);
      }
    }
    rows.push_back(std::move(row));
  }
  wrapped_ = std::move(rows);
}

gfx::Color CodeView::ColorOf(CodeKind kind, bool light) {
  switch (kind) {
    case CodeKind::Plain:
      return light ? 0xFF1F1F1F : 0xFFD4D4D4;
    case CodeKind::Comment:
      return light ? 0xFF008000 : 0xFF6A9955;
    case CodeKind::Keyword:
      return light ? 0xFF0000FF : 0xFF569CD6;
    case CodeKind::Type:
      return light ? 0xFF267F99 : 0xFF4EC9B0;
    case CodeKind::Method:
      return light ? 0xFF795E26 : 0xFFDCDCAA;
    case CodeKind::String:
      return light ? 0xFFA31515 : 0xFFCE9178;
    case CodeKind::Number:
      return light ? 0xFF098658 : 0xFFB5CEA8;
    case CodeKind::Identifier:
      return light ? 0xFF001080 : 0xFF9CDCFE;
  }
  return light ? 0xFF1F1F1F : 0xFFD4D4D4;
}

void CodeView::Layout() {
  const gfx::Rect b = Bounds();
  const auto rows = std::max<std::size_t>(1, DisplayRows().size());
  const float scale = Theme::Current()->Typography.Scale;
  SelfSize(*this,
           gfx::Rect::FromLTRB(b.Left, b.Top, b.Right,
                               b.Top + static_cast<float>(rows) * lineHeight_ * scale + 2 * VerticalPadding));
  UiElement::Layout();
}

void CodeView::OnDraw(gfx::Canvas& canvas) {
  const auto theme = Theme::Current();
  const gfx::Font font = theme->Typography.FixedPitchFont(fontSize_);
  const gfx::FontMetrics metrics = font.Metrics();
  const float column = ColumnWidth(font);
  const float rowHeight = lineHeight_ * theme->Typography.Scale;
  const gfx::Rect b = Bounds();
  gfx::Paint paint;
  paint.IsAntialias = true;
  canvas.Save();
  // Nothing here scrolls: a line the box cuts is cut.
  canvas.ClipRect(b);
  // Only the rows and the part of each row the clip lets through are shaped: a block of a hundred
  // thousand lines inside a scrolled transcript shows a screenful of them.
  gfx::Rect visible = b;
  if (const auto inverse = canvas.TotalMatrix().Invert())
    visible = inverse->MapRect(canvas.DeviceClipBounds()).Intersect(b);
  const auto& rows = wrapped_ ? *wrapped_ : lines_;
  const float top = b.Top + VerticalPadding;
  std::size_t first = 0;
  if (rowHeight > 0 && visible.Top > top)
    first = static_cast<std::size_t>(std::min<double>(std::floor((visible.Top - top) / rowHeight), 1e15));
  for (std::size_t i = first; i < rows.size(); ++i) {
    const float y = top + static_cast<float>(i) * rowHeight;
    if (y > visible.Bottom || y > b.Bottom) break;
    const float baseline = y + rowHeight / 2 - (metrics.Ascent + metrics.Descent) / 2;
    float x = b.Left + Padding;
    for (const auto& span : rows[i]) {
      if (x > visible.Right) break;
      paint.Color = ColorOf(span.Kind, theme->IsLight);
      const std::string_view shown = VisiblePart(span.Text, (visible.Right - x) / column);
      const std::string drawn = Displayed(shown);
      canvas.DrawText(drawn, x, baseline, font, paint);
      x += Measure(font, column, drawn);
    }
  }
  canvas.Restore();
}

}  // namespace tirsane
