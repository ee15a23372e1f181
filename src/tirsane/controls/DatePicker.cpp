#include "tirsane/controls/DatePicker.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Utf16.h"
#include "tirsane/controls/detail/CalendarText.h"
#include "tirsane/controls/detail/InputVisuals.h"
#include "tirsane/controls/detail/PickerField.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/icons/IconRenderer.h"
#include "tirsane/scene/KeyEvent.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

namespace {

constexpr std::string_view kFallbackFormats[] = {"d MMM yyyy", "d MMM"};

bool Fits(std::string_view text, const gfx::Font& font, float width) {
  return GlyphFallback::Measure(text, font) <= width;
}

bool IsWhiteSpace(char16_t c) {
  return c == u' ' || (c >= u'\t' && c <= u'\r') || c == u'\u00A0' || c == u'\u2028' || c == u'\u2029' ||
         c == u'\u3000' || (c >= u'\u2000' && c <= u'\u200A') || c == u'\u1680' || c == u'\u202F' ||
         c == u'\u205F' || c == u'\u0085';
}

}  // namespace

DatePicker::CalendarPopup::CalendarPopup(const std::shared_ptr<DatePicker>& owner)
    : owner_(owner), calendar_(std::make_shared<tirsane::Calendar>()) {
  SetCornerRadius(Theme::Current()->CornerRadius.Control);
  calendar_->SetSelectedDate(owner->SelectedDate());
  if (owner->SelectedDate()) calendar_->SetDisplayMonth(*owner->SelectedDate());
  AddChild(calendar_);
  calendar_->SelectedDateChanged.Subscribe([this](Date date) { Choose(date); });
}

void DatePicker::CalendarPopup::Choose(Date date) {
  CheckDrawThread();
  if (auto picker = owner_.lock()) {
    picker->selectedDate_ = date;
    picker->SelectedDateChanged.Invoke(date);
  }
  if (UiScene* scene = Scene()) scene->ClosePopup(this);
}

bool DatePicker::CalendarPopup::OnPopupKeyDown(const KeyEvent& e) {
  UiScene* scene = Scene();
  if (!scene) return false;
  if (inputs::ClosedByTab(*this, e)) return false;
  if (e.Modifiers != KeyModifiers::None) return false;
  if (e.Key == Key::Enter || e.Key == Key::Space) {
    auto keep = shared_from_this();
    if (const auto& day = calendar_->HighlightedDate()) {
      Choose(*day);
    } else {
      scene->ClosePopup(this);
    }
    return true;
  }
  return calendar_->MoveHighlight(e.Key);
}

void DatePicker::CalendarPopup::Layout() {
  SetCornerRadius(Theme::Current()->CornerRadius.Control);
  auto picker = owner_.lock();
  const gfx::Rect rect = picker ? inputs::PlaceBelowOrAbove(picker->Bounds(), 264, 264, Scene()) : Bounds();
  Place(*this, rect);
  Place(*calendar_, gfx::Rect::FromXYWH(rect.Left + 8, rect.Top + 4, 248, 252));
  calendar_->SetPlacedThisFrame(true);
  Panel::Layout();
}

void DatePicker::CalendarPopup::OnDraw(gfx::Canvas& canvas) {
  inputs::DrawPopupFrame(canvas, *this);
}

gfx::Color DatePicker::CalendarPopup::ResolveBackground(const ColorTokens& colors) const {
  return Background().value_or(colors.Surface);
}

DatePicker::DatePicker() {
  SetIsFocusable(true);
}

void DatePicker::SetSelectedDate(std::optional<Date> value) {
  CheckDrawThread();
  if (value && !inputs::IsCalendarDate(*value)) {
    throw base::ArgumentOutOfRangeException("value", "Pick a date of the years 1 to 9999.");
  }
  selectedDate_ = value;
}

std::string DatePicker::Ellipsise(std::string_view text, float width, const gfx::Font& font) {
  if (text.empty() || Fits(text, font, width)) return std::string(text);
  const std::u16string units = base::Utf8ToUtf16(text);
  for (size_t n = units.size() - 1; n >= 1; --n) {
    // Never cut a surrogate pair in half.
    if (n < units.size() && base::IsLowSurrogate(units[n])) continue;
    size_t end = n;
    while (end > 0 && IsWhiteSpace(units[end - 1])) --end;
    std::string candidate = base::Utf16ToUtf8(std::u16string_view(units).substr(0, end)) + "…";
    if (Fits(candidate, font, width)) return candidate;
  }
  return "";
}

std::string DatePicker::Fit(const gfx::Font& font, float width) const {
  if (!selectedDate_) return Ellipsise(placeholder_, width, font);
  std::string text = inputs::FormatDate(*selectedDate_, format_);
  if (Fits(text, font, width)) return text;
  for (std::string_view fallback : kFallbackFormats) {
    text = inputs::FormatDate(*selectedDate_, fallback);
    if (Fits(text, font, width)) return text;
  }
  return Ellipsise(text, width, font);
}

void DatePicker::Layout() {
  if (autoSize_ && !IsStowed()) {
    const gfx::Rect& b = Bounds();
    SelfSize(*this, gfx::Rect::FromXYWH(b.Left, b.Top, b.Width(), 28));
  }
  UiElement::Layout();
}

void DatePicker::OnDraw(gfx::Canvas& canvas) {
  const auto& theme = *Theme::Current();
  const ColorTokens& c = theme.Colors;
  const bool enabled = IsEffectivelyEnabled();
  const gfx::Rect& b = Bounds();
  inputs::DrawPickerField(canvas, *this, open_);
  IconRenderer::Draw(canvas, IconGlyph::Calendar, gfx::Rect::FromXYWH(b.Left + 10, b.MidY() - 8, 16, 16),
                     enabled ? c.TextMuted : c.TextDisabled, 1.4f);

  const float band = std::max(0.0f, b.Width() - 44);
  const gfx::Font font = theme.Typography.Font(14);
  const std::string text = Fit(font, band);
  if (text.empty()) return;
  canvas.Save();
  canvas.ClipRect(gfx::Rect::FromXYWH(b.Left + 34, b.Top, band, b.Height()));
  inputs::DrawCentredText(canvas, text, b.Left + 34, b.MidY(), font,
                          !enabled        ? c.TextDisabled
                          : selectedDate_ ? c.Text
                                          : c.TextMuted);
  canvas.Restore();
}

void DatePicker::OnClick() {
  UiScene* scene = Scene();
  if (open_ || !scene) return;
  open_ = true;
  auto popup = std::make_shared<CalendarPopup>(std::static_pointer_cast<DatePicker>(shared_from_this()));
  popup_ = popup;
  std::weak_ptr<UiElement> weak = weak_from_this();
  scene->OpenPopup(popup, [weak] {
    if (auto self = weak.lock()) static_cast<DatePicker*>(self.get())->open_ = false;
  });
}

bool DatePicker::OnKeyDown(const KeyEvent& e) {
  if (!e.IsPickerOpenKey() || open_) return false;
  OnClick();
  // Opened by the keys, the calendar starts on the date, or today, where the arrows go on from.
  if (auto popup = popup_.lock(); popup && open_) {
    tirsane::Calendar& calendar = popup->Calendar();
    calendar.SetHighlightedDate(selectedDate_.value_or(calendar.Today()));
  }
  return true;
}

}  // namespace tirsane
