/*
 * Draws a field with the chosen time and, on a click or an opening key, hands over to a popup with
 * an hour list and a minute list. The popup refers to its picker weakly and writes selectedTime_
 * through Apply, which also raises SelectedTimeChanged. keyMove_ tells selections made by keys
 * from the others, which apply at once. open_ is set before the popup opens and cleared by the
 * close callback, so a picker opens one popup at a time.
 */
#include "tirsane/controls/TimePicker.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "base/Exceptions.h"
#include "tirsane/controls/ListBox.h"
#include "tirsane/controls/detail/InputVisuals.h"
#include "tirsane/controls/detail/ListChrome.h"
#include "tirsane/controls/detail/PickerField.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/scene/KeyEvent.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

namespace {

// Accepts a text only if all of it is a number: "07" gives 7, while "7x" and an empty text give
// nothing.
std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

TimePicker::TimePopup::TimePopup(const std::shared_ptr<TimePicker>& owner)
    : owner_(owner), hours_(std::make_shared<ListBox>()), minutes_(std::make_shared<ListBox>()) {
  SetCornerRadius(Theme::Current()->CornerRadius.Control);
  for (int h = 0; h < 24; ++h) hours_->Items().push_back(fmt::format("{:02}", h));
  // At least 1, or the loop below would not advance. A step of 25 lists 00, 25 and 50.
  const int step = std::max(1, owner->MinuteIncrement());
  for (int m = 0; m < 60; m += step) minutes_->Items().push_back(fmt::format("{:02}", m));
  // The stored time is selected before the handlers below are subscribed, so opening the popup
  // does not apply it again. 13:35 is 815 minutes, which selects hour row 13 and, with a step of
  // 5, minute row 7.
  if (const auto& time = owner->SelectedTime()) {
    const int minutes = static_cast<int>(time->count());
    hours_->SetSelectedIndex(minutes / 60);
    const std::string minute = fmt::format("{:02}", minutes % 60);
    auto it = std::find(minutes_->Items().begin(), minutes_->Items().end(), minute);
    // A minute off the step selects nothing.
    if (it != minutes_->Items().end()) {
      minutes_->SetSelectedIndex(static_cast<std::int32_t>(it - minutes_->Items().begin()));
    }
  }
  AddChild(hours_);
  AddChild(minutes_);
  // A key moves a selection without applying it, so that Escape leaves the time as it was; a click
  // still applies at once.
  hours_->SelectionChanged.Subscribe([this](std::int32_t) {
    if (!keyMove_) Apply(false);
  });
  minutes_->SelectionChanged.Subscribe([this](std::int32_t) {
    if (!keyMove_) Apply(true);
  });
}

// The flag is up just for the duration of the call, so the handlers that run inside it skip Apply.
void TimePicker::TimePopup::SelectByKey(ListBox& list, int index) {
  keyMove_ = true;
  list.SetSelectedIndex(index);
  keyMove_ = false;
}

void TimePicker::TimePopup::BeginKeyWalk() {
  CheckDrawThread();
  // The key handler calls this repeatedly; later calls must not send the walk back to the hours.
  if (walking_) return;
  walking_ = true;
  column_ = 0;
  if (hours_->SelectedIndex() < 0) SelectByKey(*hours_, 0);
  // A stored minute off the step has no row, so 13:37 with a step of 5 walks from 13 and 00, and
  // Enter then stores 13:00.
  if (minutes_->SelectedIndex() < 0) SelectByKey(*minutes_, 0);
}

bool TimePicker::TimePopup::OnPopupKeyDown(const KeyEvent& e) {
  UiScene* scene = Scene();
  if (!scene) return false;
  if (inputs::ClosedByTab(*this, e)) return false;
  if (e.Modifiers != KeyModifiers::None) return false;
  switch (e.Key) {
    case Key::Left:
    case Key::Right:
      BeginKeyWalk();
      // The column is set outright rather than toggled, so Right on the minutes stays there.
      column_ = e.Key == Key::Left ? 0 : 1;
      return true;
    case Key::Enter:
    case Key::Space: {
      BeginKeyWalk();
      // Apply closes the popup, which may drop the last other reference to it; this one keeps the
      // object alive until the method returns.
      auto keep = shared_from_this();
      Apply(true);
      return true;
    }
    default:
      break;
  }
  // Started before the target is worked out, because the target depends on the list's current
  // selection.
  BeginKeyWalk();
  ListBox& list = column_ == 0 ? *hours_ : *minutes_;
  const auto target =
      detail::ListKeyTarget(e.Key, static_cast<int>(list.Items().size()), list.SelectedIndex());
  if (!target) return false;
  SelectByKey(list, *target);
  return true;
}

void TimePicker::TimePopup::Apply(bool close) {
  CheckDrawThread();
  const auto hourText = hours_->SelectedItem();
  const auto minuteText = minutes_->SelectedItem();
  // Until both lists have a selection nothing is stored, and the popup stays open even if asked to
  // close. With no time set, clicking a minute first has no effect; the hour clicked next applies
  // both.
  if (!hourText || !minuteText) return;
  const auto hour = ParseInt(*hourText);
  const auto minute = ParseInt(*minuteText);
  if (!hour || !minute || *hour < 0 || *hour >= 24 || *minute < 0 || *minute >= 60) return;
  const Time time{*hour * 60 + *minute};
  if (auto picker = owner_.lock()) {
    // Stored before the event, so a handler that reads SelectedTime sees the new value. Choosing
    // the same time again raises the event too.
    picker->selectedTime_ = time;
    picker->SelectedTimeChanged.Invoke(time);
  }
  if (close) {
    if (UiScene* scene = Scene()) scene->ClosePopup(this);
  }
}

void TimePicker::TimePopup::Layout() {
  SetCornerRadius(Theme::Current()->CornerRadius.Control);
  auto picker = owner_.lock();
  // If the picker is gone, the popup keeps the bounds it has.
  const gfx::Rect rect = picker ? inputs::PlaceBelowOrAbove(picker->Bounds(), 160, 220, Scene()) : Bounds();
  Place(*this, rect);
  // Two columns of 68 with gaps of 8 around and between them fill the width of 160, and 204 plus
  // two gaps fills the height of 220.
  Place(*hours_, gfx::Rect::FromXYWH(rect.Left + 8, rect.Top + 8, 68, 204));
  Place(*minutes_, gfx::Rect::FromXYWH(rect.Left + 84, rect.Top + 8, 68, 204));
  hours_->SetPlacedThisFrame(true);
  minutes_->SetPlacedThisFrame(true);
  Panel::Layout();
  if (!scrolledToSelection_) {
    // The lists build their rows at their first layout, so only now can they show the stored time.
    scrolledToSelection_ = true;
    hours_->EnsureSelectedVisible(true);
    minutes_->EnsureSelectedVisible(true);
  }
}

void TimePicker::TimePopup::OnDraw(gfx::Canvas& canvas) {
  inputs::DrawPopupFrame(canvas, *this);
  if (!walking_) return;
  // The walked list is outlined in the gap around it, where the other list's outline would be.
  const ListBox& walked = column_ == 0 ? *hours_ : *minutes_;
  const float radius = Theme::Current()->CornerRadius.Control;
  canvas.DrawRoundRect(walked.Bounds().Inflate(2, 2), radius, radius,
                       gfx::StrokePaint(Theme::Current()->Colors.Accent, 2));
}

gfx::Color TimePicker::TimePopup::ResolveBackground(const ColorTokens& colors) const {
  return Background().value_or(colors.Surface);
}

TimePicker::TimePicker() {
  SetIsFocusable(true);
}

void TimePicker::SetSelectedTime(std::optional<Time> value) {
  CheckDrawThread();
  // No value passes the check and clears the time; 24:00 is already out of range.
  if (value && (*value < Time{0} || *value >= std::chrono::hours{24})) {
    throw base::ArgumentOutOfRangeException("value", "Pick a time of day between 00:00 and 23:59.");
  }
  selectedTime_ = value;
}

std::string TimePicker::FormatTime(Time time) {
  const auto minutes = time.count();
  // 485 minutes gives "08:05".
  return fmt::format("{:02}:{:02}", minutes / 60, minutes % 60);
}

void TimePicker::OnDraw(gfx::Canvas& canvas) {
  const auto& theme = *Theme::Current();
  const ColorTokens& c = theme.Colors;
  const bool enabled = IsEffectivelyEnabled();
  inputs::DrawPickerField(canvas, *this, open_);
  const std::string text = selectedTime_ ? FormatTime(*selectedTime_) : placeholder_;
  inputs::DrawCentredText(canvas, text, Bounds().Left + 12, Bounds().MidY(), theme.Typography.Font(14),
                          !enabled        ? c.TextDisabled
                          : selectedTime_ ? c.Text
                                          : c.TextMuted);
}

void TimePicker::OnClick() {
  UiScene* scene = Scene();
  if (open_ || !scene) return;
  open_ = true;
  auto popup = std::make_shared<TimePopup>(std::static_pointer_cast<TimePicker>(shared_from_this()));
  popup_ = popup;
  // Held weakly so that the close callback does not keep the picker alive; if the picker is gone,
  // it does nothing.
  std::weak_ptr<UiElement> weak = weak_from_this();
  scene->OpenPopup(popup, [weak] {
    if (auto self = weak.lock()) static_cast<TimePicker*>(self.get())->open_ = false;
  });
}

bool TimePicker::OnKeyDown(const KeyEvent& e) {
  if (!e.IsPickerOpenKey() || open_) return false;
  OnClick();
  // OnClick opens nothing without a scene, so the walk starts only if a popup really opened. The
  // key counts as handled either way.
  if (auto popup = popup_.lock(); popup && open_) popup->BeginKeyWalk();
  return true;
}

}  // namespace tirsane
