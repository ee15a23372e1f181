#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Event.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// A line of clickable crumbs separated by chevrons; the last crumb is the current location and not a
// link.
class Breadcrumb : public UiElement {
 public:
  const std::vector<std::string>& Items() const { return items_; }
  // Editable in place, so markup and hosts can fill the trail like any list property.
  std::vector<std::string>& Items() {
    CheckDrawThread();
    return items_;
  }
  void SetItems(std::vector<std::string> value) { Assign(items_, std::move(value)); }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }
  base::Event<std::int32_t>& ItemClicked() { return itemClicked_; }

  // The horizontal extent [left, right) of each crumb, as drawn and hit-tested.
  std::vector<std::pair<float, float>> CrumbSpans() const;

  void OnDraw(gfx::Canvas& canvas) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnClick() override;

 private:
  std::vector<std::string> items_;
  float fontSize_ = 13.5f;
  base::Event<std::int32_t> itemClicked_;
  gfx::Point pressedAt_;
};

}  // namespace tirsane
