#pragma once

#include <optional>
#include <string>

#include "base/Event.h"
#include "tirsane/controls/TextBox.h"

namespace tirsane {

// A text box with a search glyph, a clear button while it holds text, and SearchRequested on Enter.
class SearchBox : public TextBox {
 public:
  SearchBox();

  // Presses from here to the right edge clear the text, while there is text.
  float ClearZoneLeft() const { return Bounds().Right - 30; }
  // The placeholder cut at a word boundary to the width beside the glyphs.
  std::optional<std::string> FittedPlaceholder() const;

  // Raised with the query when Enter is pressed.
  base::Event<std::string> SearchRequested;

  float PaddingLeft() const override { return 34; }
  float PaddingRight() const override { return Text().empty() ? 10.0f : 32.0f; }
  std::optional<std::string> PlaceholderToDraw(const gfx::Font& font, float availableWidth) const override;

  void OnDraw(gfx::Canvas& canvas) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnClick() override;

 private:
  bool pressInClearZone_ = false;
};

}  // namespace tirsane
