#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tirsane {
class UiElement;
}

namespace markup {

// Supplies the element of a pattern's code region by its mount name. `raise` reports a user gesture
// of the mounted element by event name.
class IMountProvider {
 public:
  using Inputs = std::map<std::string, std::string>;
  using Raise = std::function<void(const std::string& eventName)>;
  virtual ~IMountProvider() = default;
  // Null when the provider has nothing for the name.
  virtual std::shared_ptr<tirsane::UiElement> Mount(std::string_view name, const Inputs& inputs,
                                                    const Raise& raise) = 0;
};

}  // namespace markup
