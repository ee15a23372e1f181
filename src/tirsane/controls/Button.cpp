/*
 * Measures and paints a label with optional glyphs, and raises Clicked for pointer and keyboard
 * alike, since OnKeyDown goes through OnClick. Update eases hover_ and press_, and OnDraw blends
 * the fill by them. Layout changes the bounds only when autoSize_ is set; otherwise OnDraw makes
 * the content fit the width it was given.
 */
#include "tirsane/controls/Button.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "tirsane/animation/Animation.h"
#include "tirsane/controls/detail/ControlVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/icons/IconRenderer.h"
#include "tirsane/text/TextElide.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

namespace {
constexpr float kDefaultGlyph = 16;
constexpr float kDefaultGap = 6;
}  // namespace

Button::Button() {
  SetIsFocusable(true);
}

float Button::ContentWidth(const gfx::Font& font) const {
  float width = 0;
  bool hasGlyph = glyph_ != IconGlyph::None;
  if (hasGlyph) width += glyphSize_.value_or(kDefaultGlyph);
  // The gap separates glyph and label, so an icon-only button has none: glyph 16 and text 40 give
  // 62, the glyph alone 16. The trailing glyph is not counted here; MeasuredWidth and OnDraw add
  // it themselves.
  if (hasGlyph && !text_.empty()) width += glyphGap_.value_or(kDefaultGap);
  width += detail::TextWidth(text_, font);
  return width;
}

float Button::MeasuredWidth() const {
  gfx::Font font = Theme::Current()->Typography.Font(fontSize_);
  float width = ContentWidth(font) + 2 * contentPadding_;
  // Room for the trailing glyph as OnDraw places it: a gap of 4 and a 12 px square.
  if (trailingGlyph_ != IconGlyph::None) width += 16;
  return width;
}

void Button::Update(float elapsedSeconds) {
  // Disabling a button under the pointer turns the hover target off, so the highlight goes without
  // the pointer leaving.
  hover_ = detail::EaseState(hover_, IsHovered() && IsEffectivelyEnabled(), elapsedSeconds);
  press_ = detail::EaseState(press_, IsPressed(), elapsedSeconds);
  UiElement::Update(elapsedSeconds);
}

void Button::Layout() {
  if (autoSize_ && !IsStowed()) {
    gfx::Font font = Theme::Current()->Typography.Font(fontSize_);
    float glyph = glyphSize_.value_or(kDefaultGlyph);
    float gap = glyphGap_.value_or(kDefaultGap);
    float width = 2 * contentPadding_ + detail::TextWidth(text_, font);
    if (glyph_ != IconGlyph::None) width += glyph + gap;
    if (trailingGlyph_ != IconGlyph::None) width += glyph + gap;
    const gfx::Rect& b = Bounds();
    SelfSize(*this, gfx::Rect::FromXYWH(b.Left, b.Top, width, 28));
  }
  UiElement::Layout();
}

void Button::OnDraw(gfx::Canvas& canvas) {
  auto theme = Theme::Current();
  const ColorTokens& c = theme->Colors;
  const gfx::Rect& b = Bounds();
  float h = b.Height();

  gfx::Color fill;
  gfx::Color ink;
  if (IsEffectivelyEnabled()) {
    bool primary = variant_ == ButtonVariant::Primary;
    gfx::Color rest = background_.value_or(variant_ == ButtonVariant::Subtle ? gfx::Color(0x00FFFFFF)
                                           : primary                         ? c.Accent
                                                                             : c.Surface);
    ink = textColor_.value_or(primary ? c.TextOnAccent : c.Text);
    gfx::Color hovered = hoverBackground_.value_or(primary ? c.AccentHover : c.SurfaceHover);
    gfx::Color pressed = pressedBackground_.value_or(primary ? c.AccentPressed : c.SurfacePressed);
    // With mixing on, both state colours are derived from the resting fill and the ink, replacing
    // even explicitly set hover and pressed colours. Mixes of 0.08 and 0.10 put hover 8% and press
    // 18% of the way to the ink. Subtle is left out, as its resting fill may be transparent.
    if (variant_ != ButtonVariant::Subtle && theme->Interaction.MixOverlays) {
      hovered = Animation::Lerp(rest, ink, theme->Interaction.HoverMix);
      pressed = Animation::Lerp(rest, ink, theme->Interaction.HoverMix + theme->Interaction.PressMix);
    }
    // Press is blended over the hover result, so a full press shows the pressed colour whatever
    // hover_ is.
    fill = Animation::Lerp(Animation::Lerp(rest, hovered, hover_), pressed, press_);
  } else {
    fill = variant_ == ButtonVariant::Subtle    ? gfx::Color(0x00FFFFFF)
           : variant_ == ButtonVariant::Primary ? c.AccentDisabled
                                                : c.ControlDisabled;
    ink = c.TextDisabled;
  }

  float radius = std::min(cornerRadius_.value_or(theme->CornerRadius.Medium), h / 2);
  if (fill.Alpha() > 0) canvas.DrawRoundRect(b, radius, radius, detail::FillPaint(fill));
  if (variant_ == ButtonVariant::Secondary) {
    // Half a pixel inwards keeps the 1 px border within the bounds.
    canvas.DrawRoundRect(b.Inflate(-0.5f, -0.5f), radius, radius,
                         detail::StrokePaint(IsEffectivelyEnabled() ? c.Border : c.BorderDisabled, 1));
  }

  bool hasGlyph = glyph_ != IconGlyph::None;
  if (!text_.empty() || hasGlyph) {
    gfx::Font font = theme->Typography.Font(fontSize_);
    float w = ContentWidth(font);
    // A button narrower than its content gives up its padding first, then shortens its text with an
    // ellipsis, rather than drawing the text over its neighbours.
    float padding = contentPadding_;
    std::string_view text = text_;
    std::string shortened;
    const float trailing = trailingGlyph_ != IconGlyph::None ? 16.0f : 0.0f;
    if (w + 2 * padding + trailing > b.Width()) {
      // Content 90 wide with padding 10 in a button of 100 gets padding 5 and keeps its text. The
      // lower limit is the smaller of 2 and the set padding, because std::clamp needs its bounds
      // in order.
      padding = std::clamp((b.Width() - w - trailing) / 2, std::min(2.0f, contentPadding_), contentPadding_);
      // The last bracket is the glyph and its gap, which do not shrink. In a button of 80 with
      // content 90, of which 22 is glyph and gap, padding falls to 2 and 80 - 4 - 22 = 54 is left
      // for text.
      const float room = b.Width() - 2 * padding - trailing - (w - detail::TextWidth(text_, font));
      if (!text_.empty() && w + 2 * padding + trailing > b.Width()) {
        // When Fit gives nothing the label becomes empty and only the glyphs are drawn. The string
        // lives outside this block because text is a view into it.
        shortened = TextElide::Fit(text_, font, std::max(room, 0.0f)).value_or(std::string());
        text = shortened;
        // Swaps the full text's width for the shortened one, since the alignment and the trailing
        // glyph below are placed by w.
        w += detail::TextWidth(shortened, font) - detail::TextWidth(text_, font);
      }
    }
    float x = contentAlignment_ == Alignment::Start ? b.Left + padding
              : contentAlignment_ == Alignment::End ? b.Right - padding - w
                                                    : b.Left + (b.Width() - w) / 2;
    float glyph = glyphSize_.value_or(kDefaultGlyph);
    if (hasGlyph) IconRenderer::Draw(canvas, glyph_, detail::GlyphSquare(x, b.MidY(), glyph), ink, 1.5f);
    if (!text.empty()) {
      float textX = hasGlyph ? x + glyph + glyphGap_.value_or(kDefaultGap) : x;
      detail::DrawTextCentredV(canvas, text, textX, b, font, ink);
    }
    if (trailingGlyph_ != IconGlyph::None) {
      IconRenderer::Draw(canvas, trailingGlyph_, detail::GlyphSquare(x + w + 4, b.MidY(), 12), ink, 1.5f);
    }
  }
}

void Button::OnClick() {
  Clicked.Invoke();
}

bool Button::OnKeyDown(const KeyEvent& e) {
  // A button showing a drop-down chevron is a picker: Alt+Down opens it as its press does.
  const bool picker = trailingGlyph_ == IconGlyph::ChevronDown && e.IsDropDownKey();
  // Enter and Space count only without modifiers; with one held the method returns false.
  if (picker || ((e.Key == Key::Enter || e.Key == Key::Space) && e.Modifiers == KeyModifiers::None)) {
    OnClick();
    return true;
  }
  return false;
}

}  // namespace tirsane
