#pragma once

#include <memory>
#include <string_view>

#include "tirsane/data/Item.h"

namespace tirsane {
class UiElement;
}

namespace markup {

struct MainViewSection;

// Builds the elements of the blade's component sections, by component name.
class IBladeComponentFactory {
 public:
  virtual ~IBladeComponentFactory() = default;
  virtual bool IsRegistered(std::string_view component) const = 0;
  // The element the named builder makes for the record and its section.
  virtual std::shared_ptr<tirsane::UiElement> Create(std::string_view component, const tirsane::Item& record,
                                                     const MainViewSection& section) const = 0;
};

}  // namespace markup
