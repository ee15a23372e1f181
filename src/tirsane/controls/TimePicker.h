#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "base/Event.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

class ListBox;

// A closed field showing a time of day ("HH:mm", or a placeholder) that opens hour and minute lists in
// a popup.
class TimePicker : public UiElement {
 public:
  // Time of day as minutes since midnight.
  using Time = std::chrono::minutes;

  // Picking an hour applies it; picking a minute applies it and closes the popup.
  class TimePopup : public Panel {
   public:
    explicit TimePopup(const std::shared_ptr<TimePicker>& owner);
    ListBox& Hours() const { return *hours_; }
    ListBox& Minutes() const { return *minutes_; }
    // Sets the owner's time from the two selections, when both lists have one; closes when asked.
    void Apply(bool close);
    void Layout() override;
    void OnDraw(gfx::Canvas& canvas) override;
    gfx::Color ResolveBackground(const ColorTokens& colors) const override;

   private:
    std::weak_ptr<TimePicker> owner_;
    std::shared_ptr<ListBox> hours_;
    std::shared_ptr<ListBox> minutes_;
    bool scrolledToSelection_ = false;
  };

  const std::string& Placeholder() const { return placeholder_; }
  void SetPlaceholder(std::string value) { placeholder_ = std::move(value); }
  base::Event<Time> SelectedTimeChanged;
  // The minute step of the minutes list; values below 1 count as 1.
  int MinuteIncrement() const { return minuteIncrement_; }
  void SetMinuteIncrement(int value) { minuteIncrement_ = value; }
  const std::optional<Time>& SelectedTime() const { return selectedTime_; }
  // Only stores. A time outside 00:00 .. 23:59 is an argument error.
  void SetSelectedTime(std::optional<Time> value);
  bool IsOpen() const { return open_; }
  // "HH:mm".
  static std::string FormatTime(Time time);

  void OnDraw(gfx::Canvas& canvas) override;
  void OnClick() override;

 private:
  std::string placeholder_ = "Pick a time...";
  int minuteIncrement_ = 5;
  std::optional<Time> selectedTime_;
  bool open_ = false;
};

}  // namespace tirsane
