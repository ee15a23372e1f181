#include "tirsane/controls/TextBox.h"

#include <algorithm>
#include <cmath>

#include "base/Utf16.h"
#include "tirsane/animation/FrameRequests.h"
#include "tirsane/controls/detail/TextEditShortcuts.h"
#include "tirsane/controls/detail/TextMeasure.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {
namespace {

constexpr float kControlHeight = 28;

}  // namespace

TextBox::TextBox()
    : model_([this] {
        RestartBlink();
        TextChanged.Invoke(model_.Text());
      }) {
  SetIsFocusable(true);
  SetCursor(CursorType::IBeam);
}

void TextBox::SetText(std::string value) {
  if (model_.SetText(std::move(value))) TextChanged.Invoke(model_.Text());
}

std::optional<std::string> TextBox::PlaceholderToDraw(const gfx::Font&, float) const {
  return placeholder_;
}

gfx::Font TextBox::MakeFont() const {
  return Theme::Current()->Typography.Font(fontSize_);
}

void TextBox::MoveCaretTo(int index) {
  SetCaret(index, false);
}

void TextBox::SetCaret(int index, bool extend) {
  model_.SetCaret(index, extend);
  RestartBlink();
}

bool TextBox::OnKeyDown(const KeyEvent& e) {
  if (keyFilter_ && keyFilter_(e)) return true;
  switch (e.Key) {
    case Key::Left:
    case Key::Right:
      if (e.IsShortcut()) {
        SetCaret(e.Key == Key::Right ? model_.Length() : 0, e.Shift());
      } else {
        model_.MoveHorizontally(e.Key == Key::Right, e.Shift());
        RestartBlink();
      }
      return true;
    case Key::Up:
    case Key::Home:
      SetCaret(0, e.Shift());
      return true;
    case Key::Down:
    case Key::End:
      SetCaret(model_.Length(), e.Shift());
      return true;
    case Key::Backspace:
      model_.Backspace();
      return true;
    case Key::Delete:
      model_.DeleteForward();
      return true;
    case Key::Enter:
      Submitted.Invoke(model_.Text());
      return true;
    default:
      return detail::TextEditShortcuts{.CaretMoved = [this] { RestartBlink(); }}.Handle(*this, model_, e);
  }
}

void TextBox::OnTextInput(char16_t character) {
  model_.Insert(model_.TakeTyped(character));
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
  model_.Leave();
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
    if (detail::SplitsPair(display16, i) || detail::SplitsPair(model_.Text16(), i)) continue;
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
  SetCaret(IndexAtX(e.Position.X), true);
}

void TextBox::UpdateScroll(const gfx::Font& font, const std::string& display) {
  const gfx::Rect& b = Bounds();
  const float available = (b.Right - PaddingRight()) - (b.Left + PaddingLeft());
  const float caretX = detail::PrefixWidth(display, model_.Caret(), font);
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
  // The caret blinks every half second: the next frame is due when it turns.
  if (IsFocused()) FrameRequests::Within(0.5 - std::fmod(blink_, 0.5f));
  auto drawCaret = [&](float x) {
    gfx::Paint paint = gfx::FillPaint(colors.Text);
    paint.StrokeWidth = 1.5f;
    canvas.DrawLine(x, b.Top + 6, x, b.Bottom - 6, paint);
  };

  if (!model_.Text().empty()) {
    const std::string display = DisplayText();
    UpdateScroll(font, display);
    canvas.Save();
    canvas.ClipRect(region);
    canvas.Translate(-scroll_, 0);
    if (IsFocused() && HasSelection()) {
      gfx::Paint band;
      band.Color = colors.Selection;
      const float x0 = textX + detail::PrefixWidth(display, model_.SelectionStart(), font);
      const float x1 = textX + detail::PrefixWidth(display, model_.SelectionEnd(), font);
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
    if (caretVisible && !HasSelection())
      drawCaret(textX + detail::PrefixWidth(display, model_.Caret(), font));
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
