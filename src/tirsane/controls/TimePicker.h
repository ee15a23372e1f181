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
// a popup. A Tab stop: Enter, Space or Alt+Down opens the lists on the time (or 00:00), Left and Right
// go between them, Up, Down, Home and End walk one, Enter chooses what they show, and Escape or Tab
// closes them unchanged while focus stays on the field.
class TimePicker : public UiElement {
 public:
  // Time of day as minutes since midnight.
  using Time = std::chrono::minutes;

  TimePicker();

  // Picking an hour applies it; picking a minute applies it and closes the popup.
  class TimePopup : public Panel {
   public:
    explicit TimePopup(const std::shared_ptr<TimePicker>& owner);
    ListBox& Hours() const { return *hours_; }
    ListBox& Minutes() const { return *minutes_; }
    // Sets the owner's time from the two selections, when both lists have one; closes when asked.
    void Apply(bool close);
    // Starts the keys' walk: both lists show a selection (the time's, else the first) and the walk
    // changes nothing until Enter or a click.
    void BeginKeyWalk();
    // The list the arrows walk: 0 hours, 1 minutes; −1 before the keys are used.
    int WalkedColumn() const { return walking_ ? column_ : -1; }
    bool OnPopupKeyDown(const KeyEvent& e) override;
    void Layout() override;
    void OnDraw(gfx::Canvas& canvas) override;
    gfx::Color ResolveBackground(const ColorTokens& colors) const override;

   private:
    void SelectByKey(ListBox& list, int index);

    std::weak_ptr<TimePicker> owner_;
    std::shared_ptr<ListBox> hours_;
    std::shared_ptr<ListBox> minutes_;
    bool scrolledToSelection_ = false;
    bool walking_ = false;
    bool keyMove_ = false;
    int column_ = 0;
  };

  const std::string& Placeholder() const { return placeholder_; }
  void SetPlaceholder(std::string value) { Assign(placeholder_, std::move(value)); }
  base::Event<Time> SelectedTimeChanged;
  // The minute step of the minutes list; values below 1 count as 1.
  int MinuteIncrement() const { return minuteIncrement_; }
  void SetMinuteIncrement(int value) { Assign(minuteIncrement_, value); }
  const std::optional<Time>& SelectedTime() const { return selectedTime_; }
  // Only stores. A time outside 00:00 .. 23:59 is an argument error.
  void SetSelectedTime(std::optional<Time> value);
  bool IsOpen() const { return open_; }
  // "HH:mm".
  static std::string FormatTime(Time time);

  void OnDraw(gfx::Canvas& canvas) override;
  void OnClick() override;
  bool OnKeyDown(const KeyEvent& e) override;

 private:
  std::string placeholder_ = "Pick a time...";
  int minuteIncrement_ = 5;
  std::optional<Time> selectedTime_;
  bool open_ = false;
  std::weak_ptr<TimePopup> popup_;
};

}  // namespace tirsane
