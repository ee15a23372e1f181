/*
 * Shows a status as an upper-case, letter-spaced caption with a dot, and offers its transitions in
 * a popup menu. Choosing one does not change the badge here: the menu item raises
 * TransitionRequested with the option, and current_ stays as it was. TextWidth and OnDraw split
 * and space the caption alike, so the width that Layout sets fits what is drawn. An empty
 * transitions_ turns off the hover, the chevron and the menu together.
 */
#include "tirsane/controls/StatusBadge.h"

#include <algorithm>

#include "base/Text.h"
#include "tirsane/animation/Animation.h"
#include "tirsane/controls/MenuPopup.h"
#include "tirsane/controls/detail/ControlVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/text/TextElide.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

namespace {
constexpr float kTracking = 0.8f;
}

std::string StatusBadge::Caption() const {
  if (!current_) return "\u2014";
  return base::ToUpperInvariant(current_->Text);
}

float StatusBadge::TextWidth(const gfx::Font& font, std::string_view text) {
  auto elements = TextElide::TextElements(text);
  float width = 0;
  for (std::string_view element : elements) width += GlyphFallback::Measure(element, font);
  // Spacing goes between elements only: four of them add 3 × 0.8 = 2.4.
  if (elements.size() > 1) width += kTracking * static_cast<float>(elements.size() - 1);
  return width;
}

float StatusBadge::ContentWidth(const gfx::Font& font) const {
  // The 40 is 28 before the text, where the dot sits, and 12 after it. The 14 more for a chevron
  // put the text's end 26 from the right edge, 8 clear of the chevron's start at 18.
  return TextWidth(font, Caption()) + 40 + (transitions_.empty() ? 0.0f : 14.0f);
}

float StatusBadge::MeasuredWidth() const {
  return ContentWidth(Theme::Current()->Typography.SemiBoldFont(fontSize_));
}

// The first colour is for the border and the tint of the fill, the second for the caption, the dot
// and the menu glyphs.
std::pair<gfx::Color, gfx::Color> StatusBadge::ToneColors(const ThemeData& theme, StatusTone tone) {
  const ColorTokens& c = theme.Colors;
  switch (tone) {
    case StatusTone::Pass:
      return {c.StatusPass, c.StatusPassText};
    case StatusTone::Warn:
      return {c.StatusWarnText, c.StatusWarnText};
    case StatusTone::Fail:
      return {c.StatusFail, c.StatusFail};
    case StatusTone::New:
      return {c.StatusNew, c.StatusNew};
    default:
      return {c.Border, c.TextMuted};
  }
}

gfx::Color StatusBadge::RestFill(const ThemeData& theme, StatusTone tone) {
  if (tone == StatusTone::Neutral) return theme.Colors.AppBackground;
  // Mixes about 12% of the tone into the background; neutral stays the plain background.
  return Animation::Lerp(theme.Colors.AppBackground, ToneColors(theme, tone).first, 31.0f / 255.0f);
}

void StatusBadge::Layout() {
  const gfx::Rect& b = Bounds();
  // A badge with no status and empty bounds keeps them, so it stays collapsed. In other cases the
  // caption sets the width and the height is 28, whatever size the parent gave.
  if (current_ || !(b.Width() <= 0 && b.Height() <= 0)) {
    SelfSize(*this, gfx::Rect::FromXYWH(b.Left, b.Top, MeasuredWidth(), 28));
  }
  UiElement::Layout();
}

void StatusBadge::Update(float elapsedSeconds) {
  hover_ = detail::EaseState(hover_, IsHovered() && IsEffectivelyEnabled() && !transitions_.empty(),
                             elapsedSeconds);
  UiElement::Update(elapsedSeconds);
}

void StatusBadge::OnPointerDown(const PointerEvent& e) {
  if (e.Button != PointerButton::Left) return;
  OpenMenu();
}

bool StatusBadge::OnKeyDown(const KeyEvent& e) {
  if (e.Modifiers != KeyModifiers::None) return false;
  if (e.Key != Key::Enter && e.Key != Key::Space && e.Key != Key::Down) return false;
  // Without transitions the key is reported as unhandled, so it is not swallowed by a badge that
  // has no menu.
  if (transitions_.empty()) return false;
  OpenMenu();
  return true;
}

void StatusBadge::OpenMenu() {
  UiScene* scene = Scene();
  if (isOpen_ || !scene || !IsEffectivelyEnabled() || transitions_.empty()) return;
  auto theme = Theme::Current();
  MenuItemList items;
  // The current status heads the menu as a disabled item, set off by a separator.
  if (current_) {
    auto header = std::make_shared<MenuItem>(current_->Text);
    header->IsEnabled = false;
    header->Glyph = IconGlyph::Circle;
    header->GlyphColor = ToneColors(*theme, current_->Tone).second;
    header->TextColor = theme->Colors.TextMuted;
    items.push_back(header);
    items.push_back(MenuItem::Separator());
  }
  std::weak_ptr<UiElement> weakSelf = weak_from_this();
  for (const auto& option : transitions_) {
    if (!option) continue;
    // The option's verb names the action where there is one; otherwise the status text stands in.
    auto item = std::make_shared<MenuItem>(option->Verb.value_or(option->Text));
    item->Glyph = IconGlyph::Circle;
    item->GlyphColor = ToneColors(*theme, option->Tone).second;
    // The option is captured by copy, so the item reports the same one even if transitions_
    // changes while the menu is open. The weak pointer makes a click do nothing once the badge is
    // gone.
    item->Clicked.Subscribe([weakSelf, option] {
      if (auto self = weakSelf.lock()) static_cast<StatusBadge&>(*self).TransitionRequested.Invoke(option);
    });
    items.push_back(item);
  }
  // Set before OpenPopup, so that a close callback run during that call is not overwritten with
  // true.
  isOpen_ = true;
  auto popup = std::make_shared<MenuPopup>(std::move(items), MenuPlacement::BelowRight, shared_from_this(),
                                           gfx::Point{}, 13.0f);
  scene->OpenPopup(
      popup,
      [weakSelf] {
        if (auto self = weakSelf.lock()) static_cast<StatusBadge&>(*self).isOpen_ = false;
      },
      true);
}

void StatusBadge::OnDraw(gfx::Canvas& canvas) {
  auto theme = Theme::Current();
  const ColorTokens& c = theme->Colors;
  const gfx::Rect& b = Bounds();
  bool enabled = IsEffectivelyEnabled();
  StatusTone tone = current_ ? current_->Tone : StatusTone::Neutral;
  auto [toneColor, textColor] = ToneColors(*theme, tone);
  gfx::Color rest = RestFill(*theme, tone);
  float radius = std::min(b.Height() / 2, theme->CornerRadius.Medium);

  // Disabled outranks open, and open outranks hover; hover_ blends from the rest fill to the hover
  // fill.
  gfx::Color fill =
      !enabled  ? c.ControlDisabled
      : isOpen_ ? detail::PressedOf(*theme, rest, c.SurfacePressed, c.Text)
                : Animation::Lerp(rest, detail::HoverOf(*theme, rest, c.SurfaceHover, c.Text), hover_);
  canvas.DrawRoundRect(b, radius, radius, detail::FillPaint(fill));
  // Toned borders are drawn at 115 of 255, about 45%, while the neutral one keeps its full colour.
  gfx::Color border = !enabled                      ? c.BorderDisabled
                      : tone == StatusTone::Neutral ? toneColor
                                                    : toneColor.WithAlpha(115);
  canvas.DrawRoundRect(b, radius, radius, detail::StrokePaint(border, 1));

  gfx::Color ink = enabled ? textColor : c.TextDisabled;
  canvas.DrawCircle(b.Left + 16, b.MidY(), 4, detail::FillPaint(ink));
  gfx::Font font = theme->Typography.SemiBoldFont(fontSize_);
  float baseline = detail::CentredBaseline(b.MidY(), font);
  gfx::Paint paint = detail::FillPaint(ink);
  float x = b.Left + 28;
  // Kept in a local because the loop walks views into this string.
  std::string caption = Caption();
  for (std::string_view element : TextElide::TextElements(caption)) {
    GlyphFallback::Draw(canvas, element, x, baseline, gfx::TextAlign::Left, font, paint);
    // The advance must match TextWidth, or the caption would drift from the width measured for it.
    x += GlyphFallback::Measure(element, font) + kTracking;
  }

  if (!transitions_.empty()) {
    float x0 = b.Right - 18;
    float cy = b.MidY();
    // The sign flips the chevron: y grows downwards, so 1.5 puts the middle point lowest and -1.5
    // puts it highest while the menu is open.
    float s = isOpen_ ? -1.5f : 1.5f;
    gfx::Path chevron;
    chevron.MoveTo(x0, cy - s);
    chevron.LineTo(x0 + 3, cy + s);
    chevron.LineTo(x0 + 6, cy - s);
    canvas.DrawPath(chevron, detail::RoundStroke(ink, 1.5f));
  }
}

}  // namespace tirsane
