#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "tirsane/scene/Panel.h"

namespace modules::datafactory {

// An inspector tab's body: its elements from the top down inside a 10-pixel margin, 8 apart, each at
// the full inner width and its own fixed height.
class InspectorStack : public tirsane::Panel {
 public:
  void Add(std::shared_ptr<tirsane::UiElement> element, float height);

  void Layout() override;

 private:
  std::vector<std::pair<std::shared_ptr<tirsane::UiElement>, float>> rows_;
};

}  // namespace modules::datafactory
