/*
 * Edits a number through a text field and two repeating spin buttons. Typed text goes through
 * Commit and ParseNumber, button presses through StepBy, and both end in SetValue, which clamps,
 * raises ValueChanged and rewrites the text. The children point back to the control with plain
 * pointers that its destructor clears.
 */
#include "tirsane/controls/NumericUpDown.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "base/NumberFormat.h"
#include "tirsane/controls/detail/InputVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

namespace {

constexpr float kRepeatDelay = 0.4f;
constexpr float kRepeatInterval = 1.0f / 15;

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDecimalDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

NumericUpDown::InnerBox::InnerBox(NumericUpDown* owner) : owner_(owner) {
  Submitted.Subscribe([this](const std::string&) {
    if (owner_) owner_->Commit();
  });
}

void NumericUpDown::InnerBox::OnFocusLost() {
  // The base class finishes first, because Commit may replace the text.
  TextBox::OnFocusLost();
  if (owner_) owner_->Commit();
}

void NumericUpDown::SpinButton::Update(float elapsedSeconds) {
  if (IsPressed() && owner_) {
    held_ += elapsedSeconds;
    if (held_ >= kRepeatDelay) {
      accumulator_ += elapsedSeconds;
      while (accumulator_ >= kRepeatInterval) {
        accumulator_ -= kRepeatInterval;
        owner_->StepBy(direction_);
      }
    }
  }
  UiElement::Update(elapsedSeconds);
}

// Steps once at the press itself; clearing both timers makes each press wait the full delay before
// repeating.
void NumericUpDown::SpinButton::OnPointerDown(const PointerEvent&) {
  held_ = 0;
  accumulator_ = 0;
  if (owner_) owner_->StepBy(direction_);
}

void NumericUpDown::SpinButton::OnDraw(gfx::Canvas& canvas) {
  const ColorTokens& c = Theme::Current()->Colors;
  const bool enabled = IsEffectivelyEnabled();
  gfx::Color fill = c.Surface;
  if (!enabled) {
    fill = c.ControlDisabled;
  } else if (IsPressed()) {
    fill = inputs::PressOf(c.Surface, c.SurfacePressed, c.Text);
  } else if (IsHovered()) {
    fill = inputs::HoverOf(c.Surface, c.SurfaceHover, c.Text);
  }
  gfx::Paint paint = gfx::FillPaint(fill);
  canvas.DrawRoundRect(Bounds(), 4, 4, paint);
  inputs::DrawChevron(canvas, Bounds().MidX(), Bounds().MidY(), direction_ > 0,
                      enabled ? c.TextMuted : c.TextDisabled);
}

NumericUpDown::NumericUpDown()
    : textField_(std::make_shared<InnerBox>(this)),
      up_(std::make_shared<SpinButton>(this, +1)),
      down_(std::make_shared<SpinButton>(this, -1)) {
  AddChild(textField_);
  AddChild(up_);
  AddChild(down_);
  RefreshText();
}

// The children are shared and may outlive the control, so their way back is cut; their handlers
// test owner_ before using it.
NumericUpDown::~NumericUpDown() {
  textField_->owner_ = nullptr;
  up_->owner_ = nullptr;
  down_->owner_ = nullptr;
}

// With crossed limits the maximum wins. NaN fails each comparison with the limits and passes
// through unchanged.
float NumericUpDown::Clamp(float x) const {
  if (maximum_ < minimum_) return maximum_;
  if (x < minimum_) return minimum_;
  if (x > maximum_) return maximum_;
  return x;
}

void NumericUpDown::SetValue(float value) {
  CheckDrawThread();
  value = Clamp(value);
  if (value != value_ || std::isnan(value) || std::isnan(value_)) {
    value_ = value;
    // value_ is already stored, so a handler reads the new number and may call SetValue itself;
    // the refresh below then shows whichever value came last.
    ValueChanged.Invoke(value);
  }
  // Runs even when the value is unchanged. With a maximum of 100 already held, typing 150 clamps
  // to 100 and raises no event, yet the field must go back from 150.
  RefreshText();
}

void NumericUpDown::SetMinimum(float value) {
  CheckDrawThread();
  minimum_ = value;
  // Setting the current value again pulls it inside the new limit, which can raise ValueChanged.
  SetValue(value_);
}

void NumericUpDown::SetMaximum(float value) {
  CheckDrawThread();
  maximum_ = value;
  SetValue(value_);
}

void NumericUpDown::SetDecimals(int value) {
  CheckDrawThread();
  decimals_ = value;
  RefreshText();
}

void NumericUpDown::StepBy(int steps) {
  CheckDrawThread();
  SetValue(value_ + static_cast<float>(steps) * step_);
}

void NumericUpDown::RefreshText() {
  CheckDrawThread();
  std::string pattern = "0";
  // Two decimals give the pattern "0.##". The test also keeps a negative count from becoming a
  // huge string length in the cast.
  if (decimals_ > 0) pattern += "." + std::string(static_cast<size_t>(decimals_), '#');
  textField_->SetText(base::Format(value_, pattern));
}

// Accepts blanks around one optional sign, digits with an optional point, and an optional
// exponent. "5." and ".5" pass; ".", "1e" and "inf" do not. "-1.5e2" loses its sign, reads as 150
// and returns -150.
std::optional<float> NumericUpDown::ParseNumber(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    // The sign is taken off by hand because from_chars does not accept a leading plus.
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // The shape is checked here; from_chars then reads exactly what was checked.
  size_t i = 0;
  size_t digits = 0;
  while (i < text.size() && IsDecimalDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDecimalDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t exponentDigits = 0;
    while (i < text.size() && IsDecimalDigit(text[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;

  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Too large becomes infinity (and is then clamped); too small becomes zero.
    bool huge = false;
    for (char c : text) {
      if (c == 'e' || c == 'E') break;
      if (c >= '1' && c <= '9') huge = true;
    }
    const size_t e = text.find_first_of("eE");
    const bool negativeExponent = e != std::string_view::npos && e + 1 < text.size() && text[e + 1] == '-';
    value = huge && !negativeExponent ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  const float result = static_cast<float>(value);
  return negative ? -result : result;
}

// Text that does not parse is dropped and the last value shown again. A second commit of the same
// number, as when focus leaves after a submit, raises no event.
void NumericUpDown::Commit() {
  CheckDrawThread();
  if (auto parsed = ParseNumber(textField_->Text())) {
    SetValue(*parsed);
  } else {
    RefreshText();
  }
}

void NumericUpDown::Layout() {
  if (autoSize_ && !IsStowed()) {
    const gfx::Rect& b = Bounds();
    SelfSize(*this, gfx::Rect::FromXYWH(b.Left, b.Top, b.Width(), 28));
  }
  // Read again, since SelfSize may just have changed the height.
  const gfx::Rect& b = Bounds();
  const float h = b.Height();
  Place(*textField_, gfx::Rect::FromLTRB(b.Left, b.Top, b.Right - spinnerWidth_ - 4, b.Bottom));
  // The halves leave a gap of 2 between them: at a height of 28, the upper button covers 0 to 13
  // and the lower 15 to 28.
  Place(*up_, gfx::Rect::FromLTRB(b.Right - spinnerWidth_, b.Top, b.Right, b.Top + h / 2 - 1));
  Place(*down_, gfx::Rect::FromLTRB(b.Right - spinnerWidth_, b.Top + h / 2 + 1, b.Right, b.Bottom));
  textField_->SetPlacedThisFrame(true);
  up_->SetPlacedThisFrame(true);
  down_->SetPlacedThisFrame(true);
  UiElement::Layout();
}

// Empty because the control has no look of its own; the field and the buttons draw themselves.
void NumericUpDown::OnDraw(gfx::Canvas&) {}

}  // namespace tirsane
