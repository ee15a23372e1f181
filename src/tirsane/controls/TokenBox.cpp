/*
 * Keeps a list of tokens and mirrors it as wrapped chips with a text entry after them. Typed text
 * goes from the entry through Commit to AddToken, and a chip's remove event goes to RemoveToken;
 * the operations that change tokens_ then call SyncChips and raise TokensChanged, in that order,
 * so listeners find the chips already matching the list. The entry is one object kept across
 * rebuilds and points back to the box, a link the box's destructor cuts. Layout takes the box's
 * height from the chips.
 */
#include "tirsane/controls/TokenBox.h"

#include <algorithm>

#include "base/Text.h"
#include "tirsane/controls/Chip.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/layout/WrapPanel.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

bool TokenBox::InlineEntry::OnKeyDown(const KeyEvent& e) {
  // With the box gone the entry acts as a plain text box. Commit uses owner_ directly and relies
  // on its callers for this test.
  if (!owner_) return TextBox::OnKeyDown(e);
  if (e.Key == Key::Enter) {
    Commit();
    return true;
  }
  if (e.Key == Key::Backspace && Text().empty()) {
    owner_->RemoveLast();
    return true;
  }
  return TextBox::OnKeyDown(e);
}

void TokenBox::InlineEntry::OnTextInput(char16_t character) {
  if (owner_ && (character == u',' || character == u';')) {
    Commit();
    return;
  }
  TextBox::OnTextInput(character);
}

void TokenBox::InlineEntry::Commit() {
  // Copied first: adding a token rebuilds the chips around this entry.
  const std::string text = Text();
  owner_->AddToken(text);
  // Cleared even when AddToken ignored the text as empty or a duplicate.
  SetText("");
}

TokenBox::TokenBox() : chips_(std::make_shared<WrapPanel>()), entry_(std::make_shared<InlineEntry>(this)) {
  chips_->SetItemSpacing(6);
  chips_->SetRowSpacing(6);
  chips_->SetPadding(6);
  entry_->SetPlaceholder("Add...");
  AddChild(chips_);
  SyncChips();
}

TokenBox::~TokenBox() {
  entry_->owner_ = nullptr;
}

bool TokenBox::Contains(std::string_view token) const {
  return std::any_of(tokens_.begin(), tokens_.end(),
                     [&](const std::string& t) { return base::EqualsOrdinalIgnoreCase(t, token); });
}

void TokenBox::AddToken(std::string_view text) {
  CheckDrawThread();
  std::string token = base::Trim(text);
  if (token.empty() || Contains(token)) return;
  tokens_.push_back(std::move(token));
  SyncChips();
  TokensChanged.Invoke();
}

void TokenBox::SetTokens(std::vector<std::string> tokens) {
  CheckDrawThread();
  // Taken by value: the caller may hand in this box's own list.
  tokens_.clear();
  for (const std::string& text : tokens) {
    std::string token = base::Trim(text);
    // Contains looks at the tokens kept so far, so the first spelling wins: " Red", "red", "Blue"
    // becomes Red, Blue.
    if (!token.empty() && !Contains(token)) tokens_.push_back(std::move(token));
  }
  SyncChips();
  TokensChanged.Invoke();
}

void TokenBox::RemoveToken(std::string_view text) {
  CheckDrawThread();
  const auto removed =
      std::erase_if(tokens_, [&](const std::string& t) { return base::EqualsOrdinalIgnoreCase(t, text); });
  if (removed == 0) return;
  SyncChips();
  TokensChanged.Invoke();
}

void TokenBox::RemoveLast() {
  CheckDrawThread();
  if (tokens_.empty()) return;
  tokens_.pop_back();
  SyncChips();
  TokensChanged.Invoke();
}

void TokenBox::SyncChips() {
  CheckDrawThread();
  chips_->ClearChildren();
  for (const std::string& token : tokens_) {
    auto chip = std::make_shared<Chip>();
    chip->SetText(token);
    chip->SetFontSize(12.5f);
    chip->SetPillHeight(28);
    chip->SetPaddingX(12);
    chip->SetFilled(true);
    chip->SetIsRemovable(true);
    chip->Removed.Subscribe([this, token] { RemoveToken(token); });
    chips_->AddChild(chip);
  }
  // ClearChildren took the entry out as well; entry_ kept it alive, and it goes back last with its
  // text untouched.
  if (allowsEntry_) {
    entry_->SetBounds(gfx::Rect::FromXYWH(0, 0, 140, 28));
    chips_->AddChild(entry_);
  }
}

void TokenBox::Layout() {
  const gfx::Rect& b = Bounds();
  // The panel starts from its current height, and the box reads it again after chips_->Layout(),
  // so a height settled in this pass counts at once. The floor is 40: a panel 34 high gives 40,
  // one 74 high gives 74.
  Place(*chips_, gfx::Rect::FromLTRB(b.Left, b.Top, b.Right, b.Top + chips_->Bounds().Height()));
  chips_->SetPlacedThisFrame(true);
  chips_->Layout();
  const gfx::Rect now = Bounds();
  SelfSize(*this, gfx::Rect::FromLTRB(now.Left, now.Top, now.Right,
                                      now.Top + std::max(40.0f, chips_->Bounds().Height())));
}

void TokenBox::OnDraw(gfx::Canvas& canvas) {
  const auto& theme = *Theme::Current();
  const ColorTokens& c = theme.Colors;
  const bool enabled = IsEffectivelyEnabled();
  const float radius = theme.CornerRadius.Control;
  gfx::Paint paint = gfx::FillPaint(enabled ? c.AppBackground : c.ControlDisabled);
  canvas.DrawRoundRect(Bounds(), radius, radius, paint);
  paint.Style = gfx::PaintStyle::Stroke;
  paint.StrokeWidth = 1.5f;
  if (!enabled) {
    paint.Color = c.BorderDisabled;
  } else if (entry_->IsFocused()) {
    paint.StrokeWidth = 2;
    paint.Color = c.Accent;
  } else {
    paint.Color = IsHovered() ? c.AccentHover : c.Border;
  }
  canvas.DrawRoundRect(Bounds(), radius, radius, paint);
}

}  // namespace tirsane
