#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Event.h"
#include "tirsane/controls/Calendar.h"
#include "tirsane/gfx/Font.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// A closed field showing a date (or a placeholder) that opens a calendar in a popup. A Tab stop: Enter,
// Space or Alt+Down opens the calendar on the date (or today), the arrows and PageUp/PageDown walk its
// highlight, Enter chooses, and Escape or Tab closes it unchanged while focus stays on the field.
class DatePicker : public UiElement {
 public:
  using Date = std::chrono::year_month_day;

  DatePicker();

  // The popup: a calendar on a surface, below the picker or above it when there is no room.
  class CalendarPopup : public Panel {
   public:
    // The popup keeps its picker weakly: a picker removed while open leaves it inert.
    explicit CalendarPopup(const std::shared_ptr<DatePicker>& owner);
    tirsane::Calendar& Calendar() const { return *calendar_; }
    // Sets the picker's date, tells the page and closes, as a click on a day does.
    void Choose(Date date);
    bool OnPopupKeyDown(const KeyEvent& e) override;
    void Layout() override;
    void OnDraw(gfx::Canvas& canvas) override;
    gfx::Color ResolveBackground(const ColorTokens& colors) const override;

   private:
    std::weak_ptr<DatePicker> owner_;
    std::shared_ptr<tirsane::Calendar> calendar_;
  };

  const std::string& Placeholder() const { return placeholder_; }
  void SetPlaceholder(std::string value) { Assign(placeholder_, std::move(value)); }
  // A date pattern ("ddd, MMM d, yyyy"), formatted in the invariant culture.
  const std::string& Format() const { return format_; }
  void SetFormat(std::string value) { Assign(format_, std::move(value)); }
  // Raised when the user picks a day in the popup.
  base::Event<Date> SelectedDateChanged;
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value) { Assign(autoSize_, value); }
  const std::optional<Date>& SelectedDate() const { return selectedDate_; }
  // Only stores. A date outside years 1 to 9999 is an argument error.
  void SetSelectedDate(std::optional<Date> value);
  bool IsOpen() const { return open_; }

  // The text to draw in `width`: the date in Format, else in "d MMM yyyy", else in "d MMM", else that
  // shortened with an ellipsis; without a date, the placeholder shortened.
  std::string Fit(const gfx::Font& font, float width) const;
  // The text when it fits; otherwise its longest prefix that fits with an ellipsis, or "".
  static std::string Ellipsise(std::string_view text, float width, const gfx::Font& font);

  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;
  void OnClick() override;
  bool OnKeyDown(const KeyEvent& e) override;

 private:
  std::string placeholder_ = "Pick a date...";
  std::string format_ = "ddd, MMM d, yyyy";
  bool autoSize_ = false;
  std::optional<Date> selectedDate_;
  bool open_ = false;
  std::weak_ptr<CalendarPopup> popup_;
};

}  // namespace tirsane
