#include "tirsane/controls/TextBox.h"

#include <algorithm>
#include <cmath>

#include "base/Utf16.h"
#include "tirsane/controls/detail/SceneClipboard.h"
#include "tirsane/controls/detail/TextMeasure.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/scene/IClipboard.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {
namespace {

constexpr float kControlHeight = 28;

using base::IsHighSurrogate;
using base::IsLowSurrogate;

// Typed and pasted text keeps no control characters and no DEL.
bool IsAccepted(char16_t c) {
  return c >= 0x20 && c != 0x7F;
}

}  // namespace

TextBox::TextBox() {
  SetIsFocusable(true);
  SetCursor(CursorType::IBeam);
}

void TextBox::SetText(std::string value) {
  if (value == text_) return;
  text16_ = base::Utf8ToUtf16(value);
  // Bytes that are not UTF-8 were read as U+FFFD; keep both forms saying the same.
  text_ = base::Utf16ToUtf8(text16_);
  caret_ = Clamp(caret_);
  anchor_ = caret_;
  TextChanged.Invoke(text_);
}

std::optional<std::string> TextBox::PlaceholderToDraw(const gfx::Font&, float) const {
  return placeholder_;
}

gfx::Font TextBox::MakeFont() const {
  return Theme::Current()->Typography.Font(fontSize_);
}

int TextBox::Clamp(int index) const {
  index = std::clamp(index, 0, Length());
  if (detail::SplitsPair(text16_, index)) --index;
  return index;
}

void TextBox::ApplyEdit(std::u16string text, int caret) {
  text16_ = std::move(text);
  text_ = base::Utf16ToUtf8(text16_);
  caret_ = anchor_ = Clamp(caret);
  RestartBlink();
  TextChanged.Invoke(text_);
}

void TextBox::MoveCaretTo(int index) {
  caret_ = anchor_ = Clamp(index);
  RestartBlink();
}

void TextBox::SetCaret(int index, bool extend) {
  caret_ = Clamp(index);
  if (!extend) anchor_ = caret_;
  RestartBlink();
}

void TextBox::MoveHorizontally(bool right, const KeyEvent& e) {
  if (e.IsShortcut()) {
    SetCaret(right ? Length() : 0, e.Shift());
    return;
  }
  if (HasSelection() && !e.Shift()) {
    SetCaret(right ? std::max(caret_, anchor_) : std::min(caret_, anchor_), false);
    return;
  }
  int index = caret_ + (right ? 1 : -1);
  if (index > 0 && index < Length() && IsLowSurrogate(text16_[static_cast<std::size_t>(index)])) {
    index += right ? 1 : -1;
  }
  SetCaret(index, e.Shift());
}

void TextBox::Insert(std::u16string_view value) {
  if (value.empty()) return;
  std::u16string text = text16_;
  int at = caret_;
  if (HasSelection()) {
    at = std::min(caret_, anchor_);
    text.erase(static_cast<std::size_t>(at), static_cast<std::size_t>(std::max(caret_, anchor_) - at));
  }
  text.insert(static_cast<std::size_t>(at), value);
  ApplyEdit(std::move(text), at + static_cast<int>(value.size()));
}

void TextBox::DeleteSelection() {
  const int from = std::min(caret_, anchor_);
  const int to = std::max(caret_, anchor_);
  std::u16string text = text16_;
  text.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
  ApplyEdit(std::move(text), from);
}

void TextBox::Backspace() {
  if (HasSelection()) return DeleteSelection();
  if (caret_ == 0) return;
  int count = 1;
  if (caret_ >= 2 && IsLowSurrogate(text16_[static_cast<std::size_t>(caret_ - 1)])) count = 2;
  std::u16string text = text16_;
  text.erase(static_cast<std::size_t>(caret_ - count), static_cast<std::size_t>(count));
  ApplyEdit(std::move(text), caret_ - count);
}

void TextBox::DeleteForward() {
  if (HasSelection()) return DeleteSelection();
  if (caret_ >= Length()) return;
  int count = 1;
  if (caret_ + 1 < Length() && IsHighSurrogate(text16_[static_cast<std::size_t>(caret_)])) count = 2;
  std::u16string text = text16_;
  text.erase(static_cast<std::size_t>(caret_), static_cast<std::size_t>(count));
  ApplyEdit(std::move(text), caret_);
}

void TextBox::Copy() {
  if (!HasSelection()) return;
  IClipboard* clipboard = detail::SceneClipboard(*this);
  if (!clipboard) return;
  const int from = std::min(caret_, anchor_);
  clipboard->SetText(base::Utf16ToUtf8(std::u16string_view(text16_).substr(
      static_cast<std::size_t>(from), static_cast<std::size_t>(std::max(caret_, anchor_) - from))));
}

void TextBox::Paste() {
  IClipboard* clipboard = detail::SceneClipboard(*this);
  if (!clipboard) return;
  std::optional<std::string> pasted = clipboard->GetText();
  if (!pasted) return;
  std::u16string kept;
  for (char16_t c : base::Utf8ToUtf16(*pasted)) {
    if (IsAccepted(c)) kept.push_back(c);
  }
  Insert(kept);
}

void TextBox::Cut() {
  // Without a clipboard the selection would be lost for good, so a cut there leaves the text alone.
  if (!HasSelection() || !detail::SceneClipboard(*this)) return;
  Copy();
  DeleteSelection();
}

bool TextBox::OnKeyDown(const KeyEvent& e) {
  if (keyFilter_ && keyFilter_(e)) return true;
  switch (e.Key) {
    case Key::Left:
    case Key::Right:
      MoveHorizontally(e.Key == Key::Right, e);
      return true;
    case Key::Up:
    case Key::Home:
      SetCaret(0, e.Shift());
      return true;
    case Key::Down:
    case Key::End:
      SetCaret(Length(), e.Shift());
      return true;
    case Key::Backspace:
      Backspace();
      return true;
    case Key::Delete:
      DeleteForward();
      return true;
    case Key::Enter:
      Submitted.Invoke(text_);
      return true;
    case Key::A:
      if (!e.IsShortcut()) return false;
      anchor_ = 0;
      caret_ = Length();
      RestartBlink();
      return true;
    case Key::C:
      if (!e.IsShortcut()) return false;
      Copy();
      return true;
    case Key::V:
      if (!e.IsShortcut()) return false;
      Paste();
      return true;
    case Key::X:
      if (!e.IsShortcut()) return false;
      Cut();
      return true;
    default:
      return false;
  }
}

void TextBox::OnTextInput(char16_t character) {
  const char16_t high = std::exchange(pendingHigh_, 0);
  if (!IsAccepted(character)) return;
  if (IsHighSurrogate(character)) {
    pendingHigh_ = character;
    return;
  }
  if (IsLowSurrogate(character)) {
    // A low half without its high half is not text.
    if (high == 0) return;
    const char16_t pair[] = {high, character};
    Insert(std::u16string_view(pair, 2));
    return;
  }
  Insert(std::u16string_view(&character, 1));
}

void TextBox::Update(float elapsedSeconds) {
  blink_ += elapsedSeconds;
  UiElement::Update(elapsedSeconds);
}

void TextBox::Layout() {
  if (autoSize_ && !IsStowed()) {
    const gfx::Rect& b = Bounds();
    SelfSize(*this, gfx::Rect::FromLTRB(b.Left, b.Top, b.Right, b.Top + kControlHeight));
  }
  UiElement::Layout();
}

void TextBox::OnFocusGained() {
  RestartBlink();
}

void TextBox::OnFocusLost() {
  pendingHigh_ = 0;
  CollapseSelection();
}

int TextBox::IndexAtX(float x) const {
  const float relative = x - (Bounds().Left + PaddingLeft()) + scroll_;
  const std::string display = DisplayText();
  const std::vector<float> widths = detail::PrefixWidths(display, MakeFont());
  const std::u16string display16 = base::Utf8ToUtf16(display);
  const int length = static_cast<int>(widths.size()) - 1;
  int best = 0;
  float bestDistance = std::abs(relative);
  for (int i = 1; i <= length; ++i) {
    // Neither the drawn text nor the real one may be split (a mask has no pairs of its own).
    if (detail::SplitsPair(display16, i) || detail::SplitsPair(text16_, i)) continue;
    const float distance = std::abs(widths[static_cast<std::size_t>(i)] - relative);
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

void TextBox::OnPointerDown(const PointerEvent& e) {
  MoveCaretTo(IndexAtX(e.Position.X));
}

void TextBox::OnPointerMove(const PointerEvent& e) {
  if (!IsPressed()) return;
  caret_ = Clamp(IndexAtX(e.Position.X));
  RestartBlink();
}

void TextBox::UpdateScroll(const gfx::Font& font, const std::string& display) {
  const gfx::Rect& b = Bounds();
  const float available = (b.Right - PaddingRight()) - (b.Left + PaddingLeft());
  const float caretX = detail::PrefixWidth(display, caret_, font);
  if (caretX - scroll_ < 0) {
    scroll_ = caretX;
  } else if (caretX - scroll_ > available) {
    scroll_ = caretX - available;
  }
  const float total = font.MeasureText(display);
  scroll_ = std::clamp(scroll_, 0.0f, std::max(0.0f, total - available + 2));
}

void TextBox::OnDraw(gfx::Canvas& canvas) {
  auto theme = Theme::Current();
  const ColorTokens& colors = theme->Colors;
  const gfx::Rect& b = Bounds();
  const bool enabled = IsEffectivelyEnabled();
  const float radius = cornerRadius_.value_or(theme->CornerRadius.Medium);

  if (DrawChrome()) {
    gfx::Paint fill =
        gfx::FillPaint(enabled ? background_.value_or(colors.AppBackground) : colors.ControlDisabled);
    canvas.DrawRoundRect(b, radius, radius, fill);
    gfx::Paint stroke = gfx::StrokePaint(!enabled      ? colors.BorderDisabled
                                         : IsFocused() ? colors.Accent
                                         : IsHovered() ? colors.AccentHover
                                                       : colors.Border,
                                         IsFocused() ? 2.0f : 1.5f);
    canvas.DrawRoundRect(b, radius, radius, stroke);
  }

  gfx::Font font = MakeFont();
  const gfx::FontMetrics metrics = font.Metrics();
  const float baseline = b.MidY() - (metrics.Ascent + metrics.Descent) / 2;
  const float textX = b.Left + PaddingLeft();
  const gfx::Rect region = gfx::Rect::FromLTRB(textX, b.Top, b.Right - PaddingRight(), b.Bottom);
  const bool caretVisible = IsFocused() && std::fmod(blink_, 1.0f) < 0.5f;
  auto drawCaret = [&](float x) {
    gfx::Paint paint = gfx::FillPaint(colors.Text);
    paint.StrokeWidth = 1.5f;
    canvas.DrawLine(x, b.Top + 6, x, b.Bottom - 6, paint);
  };

  if (!text_.empty()) {
    const std::string display = DisplayText();
    UpdateScroll(font, display);
    canvas.Save();
    canvas.ClipRect(region);
    canvas.Translate(-scroll_, 0);
    if (IsFocused() && HasSelection()) {
      gfx::Paint band;
      band.Color = colors.Selection;
      const float x0 = textX + detail::PrefixWidth(display, std::min(caret_, anchor_), font);
      const float x1 = textX + detail::PrefixWidth(display, std::max(caret_, anchor_), font);
      canvas.DrawRect(gfx::Rect::FromLTRB(x0, b.Top + 5, x1, b.Bottom - 5), band);
    }
    if (highlightSpans_) {
      gfx::Paint band = gfx::FillPaint(highlightColor_.value_or(colors.Accent.WithAlpha(56)));
      const int length = base::Utf16Length(display);
      for (auto [start, count] : highlightSpans_(display)) {
        if (count < 1 || start < 0 || start >= length) continue;
        const int end = start + std::min(count, length - start);
        const float x0 = textX + detail::PrefixWidth(display, start, font) - 2;
        const float x1 = textX + detail::PrefixWidth(display, end, font) + 2;
        canvas.DrawRoundRect(gfx::Rect::FromLTRB(x0, b.Top + 4, x1, b.Bottom - 4), 4, 4, band);
      }
    }
    gfx::Paint ink = gfx::FillPaint(enabled ? textColor_.value_or(colors.Text) : colors.TextDisabled);
    canvas.DrawText(display, textX, baseline, font, ink);
    if (caretVisible && !HasSelection()) drawCaret(textX + detail::PrefixWidth(display, caret_, font));
    canvas.Restore();
  } else if (IsFocused()) {
    if (caretVisible) drawCaret(textX);
  } else if (!placeholder_.empty()) {
    std::optional<std::string> shown = PlaceholderToDraw(font, region.Width());
    if (shown && !shown->empty()) {
      canvas.Save();
      canvas.ClipRect(region);
      gfx::Paint muted = gfx::FillPaint(colors.TextMuted);
      canvas.DrawText(*shown, textX, baseline, font, muted);
      canvas.Restore();
    }
  }
}

}  // namespace tirsane
