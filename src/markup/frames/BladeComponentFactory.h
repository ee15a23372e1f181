#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "markup/frames/IBladeComponentFactory.h"

namespace markup {

// Builders of blade component sections under case-sensitive names; a later registration of a name
// replaces the earlier one.
class BladeComponentFactory final : public IBladeComponentFactory {
 public:
  using Builder = std::function<std::shared_ptr<tirsane::UiElement>(const tirsane::Item& record,
                                                                    const MainViewSection& section)>;

  // Returns the factory so that registrations chain.
  BladeComponentFactory& Register(std::string_view component, Builder build);

  bool IsRegistered(std::string_view component) const override;
  // An unregistered name is an invalid operation.
  std::shared_ptr<tirsane::UiElement> Create(std::string_view component, const tirsane::Item& record,
                                             const MainViewSection& section) const override;

 private:
  std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace markup
