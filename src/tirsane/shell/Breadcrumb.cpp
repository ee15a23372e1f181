/*
 * Draws a row of text crumbs with chevrons between them and raises an event with the index of the
 * crumb clicked. Drawing and hit testing both take their extents from the same measurement, so
 * they agree while items, font and bounds stay unchanged. A press stores its position, and the
 * click is resolved against that.
 */
#include "tirsane/shell/Breadcrumb.h"

#include "tirsane/gfx/Canvas.h"
#include "tirsane/icons/IconRenderer.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

namespace {

// Each crumb is its text plus this much room, half on each side.
constexpr float kCrumbPadding = 8;
// Between crumbs, where the chevron sits.
constexpr float kSeparatorGap = 20;

}  // namespace

// Horizontal extents in item order, padding included and gaps left out: from a left edge of 10,
// texts 40 and 30 wide give 10 to 58 and 78 to 116.
std::vector<std::pair<float, float>> Breadcrumb::CrumbSpans() const {
  gfx::Font font = Theme::Current()->Typography.Font(fontSize_);
  std::vector<std::pair<float, float>> spans;
  float x = Bounds().Left;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    float w = GlyphFallback::Measure(items_[i], font) + kCrumbPadding;
    spans.emplace_back(x, x + w);
    if (i + 1 < items_.size()) x += w + kSeparatorGap;
  }
  return spans;
}

void Breadcrumb::OnDraw(gfx::Canvas& canvas) {
  if (items_.empty()) return;
  auto theme = Theme::Current();
  const ColorTokens& colors = theme->Colors;
  gfx::Font font = theme->Typography.Font(fontSize_);
  gfx::FontMetrics m = font.Metrics();
  const gfx::Rect& b = Bounds();
  float centre = b.MidY();
  // Centres the text vertically; ascent is negative, so -12 and 4 put the baseline 4 below the
  // centre.
  float baseline = centre - (m.Ascent + m.Descent) / 2;
  bool enabled = IsEffectivelyEnabled();

  auto spans = CrumbSpans();
  for (std::size_t i = 0; i < items_.size(); ++i) {
    bool last = i + 1 == items_.size();
    // Disabled outranks last, and last outranks hover. Hover is the whole control's, so the crumbs
    // before the last change colour together.
    gfx::Paint ink = gfx::FillPaint(!enabled      ? colors.TextDisabled
                                    : last        ? colors.Text
                                    : IsHovered() ? colors.Accent
                                                  : colors.AccentText);
    auto [left, right] = spans[i];
    GlyphFallback::Draw(canvas, items_[i], left + kCrumbPadding / 2, baseline, gfx::TextAlign::Left, font,
                        ink);
    if (!last) {
      IconRenderer::Draw(canvas, IconGlyph::ChevronRight, gfx::Rect::FromXYWH(right + 3, centre - 6, 12, 12),
                         enabled ? colors.TextDisabled : colors.BorderDisabled, 1.4f);
    }
  }
}

void Breadcrumb::OnPointerDown(const PointerEvent& e) {
  // OnClick gets no position of its own.
  pressedAt_ = e.Position;
}

void Breadcrumb::OnClick() {
  auto spans = CrumbSpans();
  // The last crumb raises nothing, nor does a press in a gap. Adding to i rather than subtracting
  // from the size keeps an empty list from wrapping round.
  for (std::size_t i = 0; i + 1 < spans.size(); ++i) {
    if (pressedAt_.X >= spans[i].first && pressedAt_.X < spans[i].second) {
      itemClicked_.Invoke(static_cast<std::int32_t>(i));
      return;
    }
  }
}

}  // namespace tirsane
