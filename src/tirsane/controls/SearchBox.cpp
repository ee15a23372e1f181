/*
 * Adds a search glyph and, while there is text, a close glyph to the inherited text box, and
 * empties the text on a click in the close glyph's zone. The press decides what the click will do:
 * OnPointerDown records in pressInClearZone_ where it landed, and OnClick acts on that.
 */
#include "tirsane/controls/SearchBox.h"

#include "tirsane/gfx/Canvas.h"
#include "tirsane/icons/IconRenderer.h"
#include "tirsane/text/TextElide.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

SearchBox::SearchBox() {
  SetPlaceholder("Search...");
  // The event belongs to this box, so the subscription cannot outlive it.
  Submitted.Subscribe([this](const std::string& text) { SearchRequested.Invoke(text); });
}

std::optional<std::string> SearchBox::FittedPlaceholder() const {
  // 34 is PaddingLeft, so the cut leaves the same room as the text gets.
  return TextElide::FitAtWord(Placeholder(), MakeFont(), Bounds().Width() - 34 - PaddingRight());
}

std::optional<std::string> SearchBox::PlaceholderToDraw(const gfx::Font& font, float availableWidth) const {
  return TextElide::FitAtWord(Placeholder(), font, availableWidth);
}

void SearchBox::OnPointerDown(const PointerEvent& e) {
  // With the right edge at 300 the zone starts at 270; an empty box has no zone, so the press goes
  // to the text box.
  pressInClearZone_ = !Text().empty() && e.Position.X >= ClearZoneLeft();
  if (!pressInClearZone_) TextBox::OnPointerDown(e);
}

void SearchBox::OnClick() {
  if (!pressInClearZone_) return;
  pressInClearZone_ = false;
  SetText("");
}

void SearchBox::OnDraw(gfx::Canvas& canvas) {
  TextBox::OnDraw(canvas);
  const ColorTokens& colors = Theme::Current()->Colors;
  const gfx::Rect& b = Bounds();
  const float centre = b.MidY();
  const gfx::Color ink = IsEffectivelyEnabled() ? colors.TextMuted : colors.TextDisabled;
  IconRenderer::Draw(canvas, IconGlyph::Search,
                     gfx::Rect::FromLTRB(b.Left + 10, centre - 7.5f, b.Left + 25, centre + 7.5f), ink, 1.5f);
  if (!Text().empty()) {
    IconRenderer::Draw(canvas, IconGlyph::Close,
                       gfx::Rect::FromLTRB(b.Right - 26, centre - 7.5f, b.Right - 11, centre + 7.5f), ink,
                       1.5f);
  }
}

}  // namespace tirsane
