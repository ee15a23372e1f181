#pragma once

#include <functional>
#include <utility>

#include "tirsane/scene/UiElement.h"

namespace tirsane::detail {

// The scrolled content of a virtualised list: its owner lays the rows out into it each frame.
class ItemsHost final : public UiElement {
 public:
  using RowLayout = std::function<void(UiElement& host)>;

  explicit ItemsHost(RowLayout layoutRows) : layoutRows_(std::move(layoutRows)) {}

  // The scene may hold on to an element a moment past its list (hover, capture).
  void Detach() { Assign(layoutRows_, nullptr); }
  void Layout() override {
    if (layoutRows_) layoutRows_(*this);
  }
  void OnDraw(gfx::Canvas&) override {}

 private:
  RowLayout layoutRows_;
};

}  // namespace tirsane::detail
