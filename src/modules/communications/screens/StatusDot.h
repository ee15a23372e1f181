#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "modules/communications/contracts/MessageState.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {
class Item;
class ItemTemplate;
class ThemeData;
}  // namespace tirsane

namespace modules::communications {

// A coloured dot followed by a state's name, for the status cells of the module's grids. Tone 0 is
// pass, 1 warning, 2 mismatch, anything else fail.
class StatusDot : public tirsane::UiElement {
 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string value) { Assign(text_, std::move(value)); }
  int Tone() const { return tone_; }
  void SetTone(int value) { Assign(tone_, value); }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }

  // Delivered 0, Queued 1, Bounced 2, Failed and any state the install adds later 3.
  static int ToneFor(MessageState state);
  static tirsane::gfx::Color ColorFor(int tone, const tirsane::ThemeData& theme);

  // A grid cell of one dot per row: the row's text and tone, not hit-testable so a click selects the row.
  static std::shared_ptr<const tirsane::ItemTemplate> Cell(
      std::function<std::pair<std::string, int>(const tirsane::Item& item)> textAndTone);

  void OnDraw(tirsane::gfx::Canvas& canvas) override;

 private:
  std::string text_;
  int tone_ = 0;
  float fontSize_ = 12.5f;
};

}  // namespace modules::communications
