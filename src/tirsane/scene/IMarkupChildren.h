#pragma once

#include <memory>
#include <vector>

namespace tirsane {

class UiElement;

// A container that takes children from markup; the loader adds them here instead of to Children, as
// such containers wrap what they are given.
class IMarkupChildren {
 public:
  virtual ~IMarkupChildren() = default;
  virtual void AddMarkupChild(std::shared_ptr<UiElement> child) = 0;
  // The children markup placed, in the order they were added.
  virtual std::vector<std::shared_ptr<UiElement>> MarkupChildren() const = 0;
};

}  // namespace tirsane
