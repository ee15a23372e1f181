/*
 * Measures, sizes, hit-tests and draws one line of text. Measure and OnDraw build their font
 * through MakeFont, so both use the same face and size. Drawing takes its string from FittedLine,
 * which holds on to the last elision and redoes it only when the text, typeface, font size or
 * width differs.
 */
#include "tirsane/controls/Label.h"

#include <cmath>

#include "base/Text.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/DrawRecorder.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/text/TextElide.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

gfx::Font Label::MakeFont() const {
  const TypographyTokens& typography = Theme::Current()->Typography;
  if (fixedPitch_) return typography.FixedPitchFont(fontSize_);
  if (bold_) return typography.BoldFont(fontSize_);
  return typography.Font(fontSize_);
}

gfx::Size Label::Measure() const {
  gfx::Font font = MakeFont();
  float width = font.MeasureText(text_);
  if (tracking_ > 0) {
    // Tracking goes between characters: 3 graphemes at tracking 2 add 4 pixels, a single one adds
    // none.
    int elements = base::GraphemeCount(text_);
    if (elements >= 2) width += tracking_ * static_cast<float>(elements - 1);
  }
  gfx::FontMetrics metrics = font.Metrics();
  return {width, std::nearbyint(metrics.Descent - metrics.Ascent)};
}

bool Label::HitTest(gfx::Point point) const {
  return Tooltip().has_value() && UiElement::HitTest(point);
}

void Label::Layout() {
  if (autoSize_ && !IsStowed()) {
    gfx::Size size = Measure();
    const gfx::Rect& b = Bounds();
    SelfSize(*this, gfx::Rect::FromXYWH(b.Left, b.Top, size.Width, size.Height));
  }
  UiElement::Layout();
}

void Label::OnDraw(gfx::Canvas& canvas) {
  if (text_.empty()) return;
  auto theme = Theme::Current();
  gfx::Paint paint = gfx::FillPaint(!IsEffectivelyEnabled() ? theme->Colors.TextDisabled
                                                            : color_.value_or(theme->Colors.Text));

  gfx::Font font = MakeFont();
  gfx::FontMetrics metrics = font.Metrics();
  const gfx::Rect& b = Bounds();
  // Centres the ascent-to-descent box. With Top 0, height 20, ascent -12 and descent 4 the
  // baseline is 14, so the box spans 2 to 18.
  float baseline = b.Top + b.Height() / 2 - (metrics.Ascent + metrics.Descent) / 2;

  const std::string* line = &text_;
  // Without a positive width there is nothing to fit into, so the whole text is drawn.
  if (b.Width() > 0) {
    const std::optional<std::string>& fit = FittedLine(font, b.Width());
    if (!fit) {
      gfx::DrawRecorder::Drop(canvas, text_, b);
      return;
    }
    line = &*fit;
  }
  const std::string& fitted = *line;
  if (tracking_ > 0) {
    float x = b.Left;
    // Stepping by text element keeps the extra space out of the middle of a combined character.
    for (std::string_view element : TextElide::TextElements(fitted)) {
      GlyphFallback::Draw(canvas, element, x, baseline, gfx::TextAlign::Left, font, paint);
      x += GlyphFallback::Measure(element, font) + tracking_;
    }
  } else {
    GlyphFallback::Draw(canvas, fitted, b.Left, baseline, gfx::TextAlign::Left, font, paint);
  }
}

const std::optional<std::string>& Label::FittedLine(const gfx::Font& font, float width) {
  const std::uint32_t typeface = font.Typeface() ? font.Typeface()->UniqueId() : 0;
  // The typeface is compared too, because bold, fixed pitch or a theme change can alter it at the
  // same size. A result of "nothing fits" is cached like any other.
  if (!fitted_ || fitted_->Text != text_ || fitted_->Typeface != typeface || fitted_->Size != font.Size() ||
      fitted_->Width != width)
    fitted_ = Fitted{text_, typeface, font.Size(), width, TextElide::Fit(text_, font, width)};
  return fitted_->Line;
}

}  // namespace tirsane
