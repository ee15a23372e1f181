#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tirsane/scene/UiElement.h"

namespace tirsane {
class Grid;
namespace gfx {
class Font;
}
}  // namespace tirsane

namespace markup {

// A muted text of at most two lines in a grid cell. Its row follows the lines (16 each), so the
// meta line of a blade or a header's subhead grows to two lines and shrinks back.
class BladeSummary final : public tirsane::UiElement {
 public:
  static constexpr float LineHeight = 16;

  // The pane is the grid the summary sits in; it is not owned.
  explicit BladeSummary(tirsane::Grid* pane);

  const std::string& Text() const { return text_; }
  void SetText(std::string value) { Assign(text_, std::move(value)); }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }
  // The lines of the last layout.
  const std::vector<std::string>& Lines() const { return lines_; }

  // Whole words on the first line, the rest elided on the second; one line when the text fits.
  static std::vector<std::string> Wrap(std::string_view text, const tirsane::gfx::Font& font, float width);

  void Layout() override;
  void OnDraw(tirsane::gfx::Canvas& canvas) override;

 private:
  tirsane::Grid* pane_;
  std::string text_;
  float fontSize_ = 12;
  std::vector<std::string> lines_;
};

}  // namespace markup
