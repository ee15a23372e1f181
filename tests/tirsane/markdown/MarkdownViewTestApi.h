#pragma once

#include <memory>
#include <vector>

#include "tirsane/markdown/MarkdownView.h"

namespace tirsane {

// The view's top-level block elements, in order.
class MarkdownViewTestApi {
 public:
  explicit MarkdownViewTestApi(const MarkdownView& view) : view_(view) {}

  const std::vector<std::shared_ptr<UiElement>>& Elements() const { return view_.elements_; }
  const markdown::MdBlockList& Blocks() const { return view_.blocks_; }

 private:
  const MarkdownView& view_;
};

}  // namespace tirsane
