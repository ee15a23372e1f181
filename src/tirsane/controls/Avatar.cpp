/*
 * Draws a circle holding the picture or, without one, the initials on a colour, and puts the
 * presence dot on top. The colour comes from a hash of the name, so it needs no storage and stays
 * the same between runs.
 */
#include "tirsane/controls/Avatar.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "base/Text.h"
#include "base/Utf16.h"
#include "tirsane/controls/detail/ControlVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Path.h"
#include "tirsane/text/TextElide.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

namespace {

// The length must match the 6 in PaletteColor. Reordering the entries changes the colour of
// existing names.
constexpr std::array<std::uint32_t, 6> kPalette = {0xFF3574F0, 0xFF7C3AED, 0xFF0F8A65,
                                                   0xFFC2410C, 0xFFB91C6C, 0xFF0E7490};

// Takes a whole text element rather than a byte, so a letter keeps its combining accent.
std::string FirstLetterUpper(std::string_view word) {
  auto elements = TextElide::TextElements(word);
  if (elements.empty()) return {};
  return base::ToUpperInvariant(elements.front());
}

}  // namespace

std::int32_t Avatar::StableHash(std::string_view text) {
  std::uint32_t h = 17;
  // Unsigned arithmetic makes the wrap well defined. "A" gives 17 × 31 + 65 = 592, and 592 % 6
  // picks palette entry 4.
  for (char16_t unit : base::Utf8ToUtf16(text)) h = h * 31u + unit;
  return static_cast<std::int32_t>(h);
}

gfx::Color Avatar::PaletteColor(std::string_view name) {
  // The remainder comes first, so even the most negative hash lands in 0..5.
  int index = std::abs(StableHash(name) % 6);
  return kPalette[static_cast<std::size_t>(index)];
}

std::string Avatar::ResolveInitials() const {
  // Initials that were set are used whole, whatever their length.
  if (!initials_.empty()) return base::ToUpperInvariant(initials_);
  std::vector<std::string_view> parts;
  std::string_view rest = name_;
  while (!rest.empty()) {
    auto space = rest.find(' ');
    std::string_view part = rest.substr(0, space);
    // Skips the empty parts that leading, trailing or doubled spaces produce; "one two  three"
    // gives "OT".
    if (!part.empty()) parts.push_back(part);
    if (space == std::string_view::npos) break;
    rest.remove_prefix(space + 1);
  }
  if (parts.empty()) return {};
  if (parts.size() == 1) return FirstLetterUpper(parts.front());
  return FirstLetterUpper(parts.front()) + FirstLetterUpper(parts.back());
}

void Avatar::OnDraw(gfx::Canvas& canvas) {
  auto theme = Theme::Current();
  const gfx::Rect& b = Bounds();
  float cx = b.MidX();
  float cy = b.MidY();
  float g = std::min(b.Width(), b.Height()) / 2;
  if (g <= 0) return;

  if (picture_) {
    canvas.Save();
    gfx::Path circle;
    circle.AddCircle(cx, cy, g);
    canvas.ClipPath(circle, true);
    canvas.DrawImage(*picture_, gfx::Rect::FromLTRB(cx - g, cy - g, cx + g, cy + g),
                     {gfx::FilterMode::Linear, gfx::MipmapMode::Linear});
    // The clip must end here, because the dot drawn below reaches beyond the circle.
    canvas.Restore();
  } else {
    canvas.DrawCircle(cx, cy, g, detail::FillPaint(background_.value_or(PaletteColor(name_))));
    std::string initials = ResolveInitials();
    if (!initials.empty()) {
      gfx::Font font = theme->Typography.Font(0.85f * g);
      detail::DrawText(canvas, initials, cx, detail::CentredBaseline(cy, font), font, gfx::Colors::White,
                       gfx::TextAlign::Center);
    }
  }

  if (presence_ == PresenceStatus::None) return;
  // In a 40 wide avatar g is 20, so the dot has radius 5.6 and sits 13.6 right of and below the
  // centre. The larger disc under it leaves a ring of 2 in the background colour.
  float r = 0.28f * g;
  float dx = cx + 0.68f * g;
  float dy = cy + 0.68f * g;
  canvas.DrawCircle(dx, dy, r + 2, detail::FillPaint(theme->Colors.AppBackground));
  switch (presence_) {
    case PresenceStatus::Offline:
      // A stroke of 2 at r - 1 ends at r, so the hollow dot is as large as the filled ones.
      canvas.DrawCircle(dx, dy, r - 1, detail::StrokePaint(theme->Colors.TextMuted, 2));
      break;
    case PresenceStatus::Online:
      canvas.DrawCircle(dx, dy, r, detail::FillPaint(0xFF22A55A));
      break;
    case PresenceStatus::Away:
      canvas.DrawCircle(dx, dy, r, detail::FillPaint(0xFFE0A800));
      break;
    default:
      canvas.DrawCircle(dx, dy, r, detail::FillPaint(0xFFD2354B));
      break;
  }
}

}  // namespace tirsane
