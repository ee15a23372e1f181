/*
 * Wraps a text to at most two lines, sizes the grid row that holds it and draws the lines. Layout
 * calls Wrap with the current bounds, stores the result in lines_ and adjusts the row's track;
 * OnDraw paints those stored lines, so a changed text shows after the next layout.
 */
#include "markup/frames/BladeSummary.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/text/TextElide.h"
#include "tirsane/theme/Theme.h"

namespace markup {

namespace {

// Cuts at each single blank, so two blanks in a row yield an empty word and Joined restores the
// original spacing. Even an empty text gives one word, which is why words[0] exists in Wrap.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  for (;;) {
    const std::size_t blank = text.find(' ', start);
    words.push_back(
        text.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start));
    if (blank == std::string_view::npos) return words;
    start = blank + 1;
  }
}

std::string Joined(const std::vector<std::string_view>& words, std::size_t from) {
  std::string joined;
  for (std::size_t i = from; i < words.size(); ++i) {
    if (i > from) joined += ' ';
    joined += words[i];
  }
  return joined;
}

}  // namespace

BladeSummary::BladeSummary(tirsane::Grid* pane) : pane_(pane) {
  if (pane == nullptr) throw base::ArgumentNullException("pane");
}

std::vector<std::string> BladeSummary::Wrap(std::string_view text, const tirsane::gfx::Font& font,
                                            float width) {
  if (text.empty()) return {};
  // Before the pane has given a width there is nothing to fit to, so the text stays whole on one
  // line.
  if (!(width > 0)) return {std::string(text)};
  std::vector<std::string> lines;
  std::string rest(text);
  if (font.MeasureText(text) > width) {
    const std::vector<std::string_view> words = Words(text);
    std::string first(words[0]);
    std::size_t next = 1;
    // Words are added while the line still fits; the word that would overflow starts the second
    // line.
    while (next < words.size()) {
      std::string longer = first + ' ' + std::string(words[next]);
      if (font.MeasureText(longer) > width) break;
      first = std::move(longer);
      ++next;
    }
    // No word is left over when the text is a single word; rest then still holds the whole text,
    // which is elided on one line.
    if (next < words.size()) {
      // The first line keeps at least one word, uncut even when that word alone is too wide.
      lines.push_back(std::move(first));
      rest = Joined(words, next);
    }
  }
  lines.push_back(tirsane::TextElide::Fit(rest, font, width).value_or(std::string()));
  return lines;
}

void BladeSummary::Layout() {
  lines_ = Wrap(text_, tirsane::Theme::Current()->Typography.Font(fontSize_), Bounds().Width());
  auto& rows = pane_->Rows();
  if (GridRow() >= 0 && GridRow() < static_cast<std::int32_t>(rows.size())) {
    // An empty text still counts as one line, so the row keeps 16, while two lines give 32.
    const tirsane::GridLength track{std::max<float>(1, static_cast<float>(lines_.size())) * LineHeight,
                                    tirsane::GridUnitType::Pixel};
    // The track is written just when it differs, so an unchanged line count leaves the pane's rows
    // untouched.
    if (!(rows[GridRow()] == track)) rows[GridRow()] = track;
  }
  UiElement::Layout();
}

void BladeSummary::OnDraw(tirsane::gfx::Canvas& canvas) {
  if (lines_.empty()) return;
  auto theme = tirsane::Theme::Current();
  const tirsane::gfx::Font font = theme->Typography.Font(fontSize_);
  const tirsane::gfx::FontMetrics metrics = font.Metrics();
  const tirsane::gfx::Paint paint = tirsane::gfx::FillPaint(theme->Colors.TextMuted);
  const tirsane::gfx::Rect& b = Bounds();
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    // Centres the glyphs within their 16-unit line. With ascent -11 and descent 3, the second
    // line's baseline is 1.5 * 16 + 4 = 28 below the top.
    const float baseline =
        b.Top + (static_cast<float>(i) + 0.5f) * LineHeight - (metrics.Ascent + metrics.Descent) / 2;
    tirsane::GlyphFallback::Draw(canvas, lines_[i], b.Left, baseline, tirsane::gfx::TextAlign::Left, font,
                                 paint);
  }
}

}  // namespace markup
