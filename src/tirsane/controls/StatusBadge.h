#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "tirsane/controls/StatusOption.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Font.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

class ThemeData;

// A record's lifecycle status as a pill; with transitions, pressing it opens a menu of the allowed
// moves (Enter, Space or Down do the same while it has focus). What the record does with a chosen move
// is the owning page's business: it handles TransitionRequested.
class StatusBadge : public UiElement {
 public:
  StatusBadge() { SetIsFocusable(true); }

  const std::shared_ptr<StatusOption>& Current() const { return current_; }
  void SetCurrent(std::shared_ptr<StatusOption> value) { Assign(current_, std::move(value)); }
  // The states the record may move to, in menu order.
  std::vector<std::shared_ptr<StatusOption>>& Transitions() {
    CheckDrawThread();
    return transitions_;
  }
  const std::vector<std::shared_ptr<StatusOption>>& Transitions() const { return transitions_; }
  base::Event<std::shared_ptr<StatusOption>> TransitionRequested;
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }
  bool IsOpen() const { return isOpen_; }
  float HoverValue() const { return hover_; }

  // The current text upper-cased, or an em dash without a current status.
  std::string Caption() const;
  float MeasuredWidth() const;
  float ContentWidth(const gfx::Font& font) const;
  static float TextWidth(const gfx::Font& font, std::string_view text);
  // (tone colour, text colour)
  static std::pair<gfx::Color, gfx::Color> ToneColors(const ThemeData& theme, StatusTone tone);
  static gfx::Color RestFill(const ThemeData& theme, StatusTone tone);

  void Layout() override;
  void Update(float elapsedSeconds) override;
  void OnPointerDown(const PointerEvent& e) override;
  bool OnKeyDown(const KeyEvent& e) override;
  void OnDraw(gfx::Canvas& canvas) override;

 private:
  void OpenMenu();

  std::shared_ptr<StatusOption> current_;
  std::vector<std::shared_ptr<StatusOption>> transitions_;
  float fontSize_ = 12;
  float hover_ = 0;
  bool isOpen_ = false;
};

}  // namespace tirsane
