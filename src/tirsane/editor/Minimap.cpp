/*
 * Turns a text into one (indent, length) pair per line and paints the lines that are not hidden as
 * bars. SetText measures on the draw thread, while MeasureLines touches no member state, so its
 * result can be made elsewhere and handed to SetMeasured. Drawing works from the pairs and does
 * not read the text.
 */
#include "tirsane/editor/Minimap.h"

#include <algorithm>
#include <string_view>

#include "base/Utf16.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {
namespace {

bool IsWhiteSpace(char16_t c) {
  return c == u' ' || (c >= u'\t' && c <= u'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

}  // namespace

void Minimap::SetText(std::string value) {
  CheckDrawThread();
  if (value == text_) return;
  text_ = std::move(value);
  Measure();
}

void Minimap::Measure() {
  lines_ = MeasureLines(text_);
}

std::vector<Minimap::MeasuredLine> Minimap::MeasureLines(std::string_view value) {
  std::vector<MeasuredLine> lines;
  const std::u16string text = base::Utf8ToUtf16(value);
  std::u16string_view rest(text);
  while (true) {
    const std::size_t end = rest.find(u'\n');
    std::u16string_view line = rest.substr(0, end);
    int indent = 0;
    while (indent < static_cast<int>(line.size()) && line[static_cast<std::size_t>(indent)] == u' ') ++indent;
    // On a blank line the trim runs past the indent: three spaces give indent 3 and trimmed 0, so
    // the length is held at 0. Two spaces, "ab" and a trailing space give (2, 2).
    std::size_t trimmed = line.size();
    while (trimmed > 0 && IsWhiteSpace(line[trimmed - 1])) --trimmed;
    lines.emplace_back(indent, std::max(0, static_cast<int>(trimmed) - indent));
    // Tested after the line is stored, so an empty text gives one line and a closing line feed
    // adds an empty last one.
    if (end == std::u16string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return lines;
}

void Minimap::SetMeasured(std::string value, std::vector<MeasuredLine> lines) {
  CheckDrawThread();
  text_ = std::move(value);
  lines_ = std::move(lines);
}

std::vector<int> Minimap::DrawnLines() const {
  std::vector<int> drawn;
  for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
    if (!hiddenLines_ || hiddenLines_->count(i) == 0) drawn.push_back(i);
  }
  return drawn;
}

void Minimap::OnDraw(gfx::Canvas& canvas) {
  const gfx::Rect& b = Bounds();
  if (lines_.empty() || !(b.Width() > 0)) return;
  gfx::Paint bar;
  bar.Color = Theme::Current()->Colors.TextMuted.WithAlpha(90);
  float y = b.Top;
  for (int index : DrawnLines()) {
    if (y >= b.Bottom) break;
    const auto [indent, length] = lines_[static_cast<std::size_t>(index)];
    if (length > 0) {
      const float left = b.Left + static_cast<float>(indent) * charWidth_;
      const float right = std::min(b.Left + static_cast<float>(indent + length) * charWidth_, b.Right);
      if (right > left) {
        // At the default line height of 3 the bar is 2 high and 1 is left as the gap.
        canvas.DrawRect(gfx::Rect::FromLTRB(left, y, right, y + std::max(1.0f, lineHeight_ - 1)), bar);
      }
    }
    y += lineHeight_;
  }
}

}  // namespace tirsane
