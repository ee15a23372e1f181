#include "tirsane/editor/CodeView.h"

#include <algorithm>
#include <cmath>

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

float Measure(const gfx::Font& font, std::string_view text) {
  return text.find('\t') == std::string_view::npos ? font.MeasureText(text)
                                                   : font.MeasureText(Displayed(text));
}

// How many leading bytes of `text` fit into `width`, at whole code points (a pair of surrogates
// is one code point here, so it is never split). Advances grow with the prefix, so a binary search
// over the code point boundaries finds the longest prefix that fits.
std::size_t BytesThatFit(const gfx::Font& font, std::string_view text, float width) {
  std::vector<std::size_t> ends;
  for (std::size_t i = 0; i < text.size();) {
    i += code_scan::SizeAt(text, i);
    ends.push_back(i);
  }
  std::size_t lo = 0, hi = ends.size();
  while (lo < hi) {
    const std::size_t mid = (lo + hi + 1) / 2;
    if (Measure(font, text.substr(0, ends[mid - 1])) <= width)
      lo = mid;
    else
      hi = mid - 1;
  }
  return lo == 0 ? 0 : ends[lo - 1];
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
  const float space = width - 2 * Padding;
  CodeLines rows;
  for (const auto& line : lines_) {
    CodeLine row;
    float x = 0;
    for (const auto& span : line) {
      std::string_view rest = span.Text;
      while (!rest.empty()) {
        const float measured = Measure(font, rest);
        if (x + measured <= space || CodePointCount(rest, 2) < 2) {
          row.push_back({span.Kind, std::string(rest)});
          x += measured;
          break;
        }
        std::size_t take = BytesThatFit(font, rest, space - x);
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
  CheckDrawThread();
  const gfx::Rect b = Bounds();
  const auto rows = std::max<std::size_t>(1, DisplayRows().size());
  const float scale = Theme::Current()->Typography.Scale;
  SelfSize(*this,
           gfx::Rect::FromLTRB(b.Left, b.Top, b.Right,
                               b.Top + static_cast<float>(rows) * lineHeight_ * scale + 2 * VerticalPadding));
  UiElement::Layout();
}

void CodeView::OnDraw(gfx::Canvas& canvas) {
  CheckDrawThread();
  const auto theme = Theme::Current();
  const gfx::Font font = theme->Typography.FixedPitchFont(fontSize_);
  const gfx::FontMetrics metrics = font.Metrics();
  const float rowHeight = lineHeight_ * theme->Typography.Scale;
  const gfx::Rect b = Bounds();
  gfx::Paint paint;
  paint.IsAntialias = true;
  canvas.Save();
  // Nothing here scrolls: a line the box cuts is cut.
  canvas.ClipRect(b);
  const auto& rows = wrapped_ ? *wrapped_ : lines_;
  float y = b.Top + VerticalPadding;
  for (const auto& row : rows) {
    if (y > b.Bottom) break;
    const float baseline = y + rowHeight / 2 - (metrics.Ascent + metrics.Descent) / 2;
    float x = b.Left + Padding;
    for (const auto& span : row) {
      paint.Color = ColorOf(span.Kind, theme->IsLight);
      const std::string shown = Displayed(span.Text);
      canvas.DrawText(shown, x, baseline, font, paint);
      x += font.MeasureText(shown);
    }
    y += rowHeight;
  }
  canvas.Restore();
}

}  // namespace tirsane
