#pragma once

#include <memory>

namespace markup {
class PatternFrameV2;
}

namespace tirsane {
class UiElement;
}

namespace modules::haulvane {

// The embedded "page" pattern the Today page and the boards stand in: built once, with the page's own
// grid in its "content" slot (left out when the pattern has no such slot).
class PageFrame {
 public:
  static std::shared_ptr<markup::PatternFrameV2> Around(std::shared_ptr<tirsane::UiElement> content);
};

}  // namespace modules::haulvane
