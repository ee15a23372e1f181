#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "tirsane/gfx/Rect.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {
class TextBlock;
}

namespace markup {

// What the blade shows while nothing is selected: a bold title, a count line and a body, centred as
// one block over the whole blade region, whatever grid cell the element sits in.
class BladeEmptyState final : public tirsane::UiElement {
 public:
  // The rectangle to cover, or none (then the element keeps the cell it was given).
  using RegionFunction = std::function<std::optional<tirsane::gfx::Rect>()>;

  static constexpr float Gap = 4;
  static constexpr float Inset = 16;

  explicit BladeEmptyState(RegionFunction region);

  const std::shared_ptr<tirsane::TextBlock>& Title() const { return title_; }
  const std::shared_ptr<tirsane::TextBlock>& Count() const { return count_; }
  const std::shared_ptr<tirsane::TextBlock>& Body() const { return body_; }

  // The line-height factor that advances one line by the font's own height, rounded.
  static float LineSpacing(const tirsane::TextBlock& block);

  void Layout() override;
  void OnDraw(tirsane::gfx::Canvas&) override {}

 private:
  RegionFunction region_;
  std::shared_ptr<tirsane::TextBlock> title_;
  std::shared_ptr<tirsane::TextBlock> count_;
  std::shared_ptr<tirsane::TextBlock> body_;
};

}  // namespace markup
