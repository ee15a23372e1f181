#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "tirsane/controls/Card.h"

namespace markup {

// One section of a record form. Cells as wide as their section shrink with the card when the column
// narrows, down from the width they first had.
class SectionCard : public tirsane::Card {
 public:
  SectionCard() { SetPadding(13); }

  // The cells that span the section; their natural width is taken at their first layout.
  void SetSectionWide(std::vector<std::shared_ptr<tirsane::UiElement>> cells);
  const std::vector<std::pair<std::shared_ptr<tirsane::UiElement>, std::optional<float>>>& SectionWide()
      const {
    return wide_;
  }

  void Layout() override;

 private:
  std::vector<std::pair<std::shared_ptr<tirsane::UiElement>, std::optional<float>>> wide_;
};

}  // namespace markup
