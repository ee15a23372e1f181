#include "modules/chat/screens/settings/ProviderTile.h"

#include <algorithm>

#include "modules/chat/screens/ChatTextWidth.h"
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
  // Two labels for the title's lines: a narrow tile wraps the name by words, and only a word wider than
  // the tile is shortened, rather than breaking onto the note below it.
  for (int i = 0; i < 2; ++i) {
    auto line = std::make_shared<tirsane::Label>();
    line->SetFontSize(13);
    AddChild(line);
    titleLines_.push_back(std::move(line));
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

std::vector<std::string> ProviderTile::WrapTitle(const std::string& title, float width) {
  // Break points: each line break of the title, and the spaces where the words no longer fit.
  std::vector<std::string> lines;
  std::string line;
  std::string word;
  const auto fits = [width](const std::string& text) { return ChatTextWidth(text, 13) <= width; };
  const auto addWord = [&] {
    if (word.empty()) return;
    const std::string joined = line.empty() ? word : line + " " + word;
    if (line.empty() || fits(joined)) {
      line = joined;
    } else {
      lines.push_back(line);
      line = word;
    }
    word.clear();
  };
  for (char c : title) {
    if (c != ' ' && c != '\n') {
      word += c;
      continue;
    }
    addWord();
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    }
  }
  addWord();
  lines.push_back(line);
  // Two lines show: the second holds the rest, shortened by its label.
  while (lines.size() > 2) {
    lines[lines.size() - 2] += (lines[lines.size() - 2].ends_with('-') ? "" : " ") + lines.back();
    lines.pop_back();
  }
  return lines;
}

void ProviderTile::Layout() {
  const auto& colors = tirsane::Theme::Current()->Colors;
  const Rect& b = Bounds();
  const float width = std::max(0.0f, b.Width() - 28);
  // The title may run nearer the right border than the glyph stands from the left one.
  const float titleWidth = std::max(0.0f, b.Width() - 14 - TitleRightInset);
  const std::vector<std::string> lines = WrapTitle(TitleFor(preset_.Name), titleWidth);
  float lineTop = b.Top + 40;
  for (std::size_t i = 0; i < titleLines_.size(); ++i) {
    tirsane::Label& line = *titleLines_[i];
    const std::string text = i < lines.size() ? lines[i] : std::string();
    if (line.Text() != text) line.SetText(text);
    line.SetColor(colors.Text);
    if (text.empty()) {
      Place(line, Rect{});
      continue;
    }
    Place(line, Rect::FromXYWH(b.Left + 14, lineTop, titleWidth, TitleLineHeight));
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
  tirsane::Card::OnDraw(canvas);
  const Rect& b = Bounds();
  tirsane::IconRenderer::Draw(canvas, preset_.Glyph, Rect::FromXYWH(b.Left + 14, b.Top + 14, 20, 20),
                              tirsane::Theme::Current()->Colors.TextMuted, 1.6f);
}

void ProviderTile::OnPointerDown(const tirsane::PointerEvent& e) {
  tirsane::Card::OnPointerDown(e);
  Picked.Invoke();
}

tirsane::gfx::Color ProviderTile::ResolveBorderColor(const tirsane::ColorTokens& colors) const {
  return isSelected_ ? colors.Accent : colors.Border;
}

}  // namespace modules::chat
