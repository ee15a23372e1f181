#pragma once

#include <memory>

namespace tirsane {
class Grid;
class Separator;
class UiElement;
}  // namespace tirsane

namespace modules::haulvane {

// A page header with a one-pixel rule under it.
class HeaderRule {
 public:
  // A gapless grid: the header in a star row, the rule (handed back through `rule`) in a 1 px row.
  static std::shared_ptr<tirsane::Grid> Under(std::shared_ptr<tirsane::UiElement> header,
                                              std::shared_ptr<tirsane::Separator>& rule);
};

}  // namespace modules::haulvane
