#include "modules/chat/screens/settings/ProviderTile.h"

#include <algorithm>

#include "tirsane/controls/Label.h"
#include "tirsane/icons/IconRenderer.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {

using tirsane::gfx::Rect;

ProviderTile::ProviderTile(ChatProviderPreset preset)
    : preset_(std::move(preset)), note_(std::make_shared<tirsane::Label>()) {
  SetPadding(14);
  SetCornerRadius(8);
  SetBorderWidth(1);
  SetElevated(false);
  // One eliding label per title line: a narrow tile shortens a line rather than breaking a word onto the
  // note below it.
  const std::string title = TitleFor(preset_.Name);
  for (std::size_t start = 0; start <= title.size() && titleLines_.size() < 2;) {
    const std::size_t end =
        titleLines_.empty() ? std::min(title.find('\n', start), title.size()) : title.size();
    auto line = std::make_shared<tirsane::Label>();
    line->SetText(title.substr(start, end - start));
    line->SetFontSize(13);
    AddChild(line);
    titleLines_.push_back(std::move(line));
    start = end + 1;
  }
  note_->SetFontSize(11.5f);
  AddChild(note_);
}

std::string ProviderTile::TitleFor(const std::string& name) {
  // Counted in characters as the user reads them; the preset names are ASCII.
  if (name.size() <= 12 || name.find('-') == std::string::npos) return name;
  std::string title;
  for (char c : name) {
    title += c;
    if (c == '-') title += '\n';
  }
  return title;
}

void ProviderTile::Layout() {
  CheckDrawThread();
  const auto& colors = tirsane::Theme::Current()->Colors;
  const Rect& b = Bounds();
  const float width = std::max(0.0f, b.Width() - 28);
  float lineTop = b.Top + 40;
  for (const auto& line : titleLines_) {
    line->SetColor(colors.Text);
    Place(*line, Rect::FromXYWH(b.Left + 14, lineTop, width, TitleLineHeight));
    lineTop += TitleLineHeight;
  }
  note_->SetText(isSelected_ ? "selected" : preset_.Note);
  note_->SetColor(isSelected_ ? colors.AccentText : colors.TextMuted);
  const float noteTop = std::min(b.Bottom - 18, lineTop + 2);
  Place(*note_, Rect::FromXYWH(b.Left + 14, noteTop, width, 16));
  // The card would place the children inside its padding; the tile keeps the rectangles given above.
  tirsane::Panel::Layout();
}

void ProviderTile::OnDraw(tirsane::gfx::Canvas& canvas) {
  CheckDrawThread();
  tirsane::Card::OnDraw(canvas);
  const Rect& b = Bounds();
  tirsane::IconRenderer::Draw(canvas, preset_.Glyph, Rect::FromXYWH(b.Left + 14, b.Top + 14, 20, 20),
                              tirsane::Theme::Current()->Colors.TextMuted, 1.6f);
}

void ProviderTile::OnPointerDown(const tirsane::PointerEvent& e) {
  CheckDrawThread();
  tirsane::Card::OnPointerDown(e);
  Picked.Invoke();
}

tirsane::gfx::Color ProviderTile::ResolveBorderColor(const tirsane::ColorTokens& colors) const {
  return isSelected_ ? colors.Accent : colors.Border;
}

}  // namespace modules::chat
