#pragma once

#include <memory>

#include "tirsane/scene/Panel.h"

namespace tirsane {
class StackPanel;
}

namespace tirsane {

// A quote: its blocks stacked 12 pixels in from an accent bar down the left edge.
class QuoteBlock : public Panel {
 public:
  static constexpr float Indent = 12;

  explicit QuoteBlock(std::shared_ptr<StackPanel> content);

  StackPanel& Content() const { return *content_; }

  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;

 private:
  std::shared_ptr<StackPanel> content_;
};

}  // namespace tirsane
