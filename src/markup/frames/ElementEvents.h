#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "base/Event.h"

namespace tirsane {
class UiElement;
}

namespace markup {

// The events of toolkit elements reachable by name, so that a component's declared events
// ("commandBar.ItemInvoked") can be subscribed without knowing the element's type at compile time.
class ElementEvents {
 public:
  // How many arguments the event passes.
  struct Lookup {
    std::int32_t Arity = 0;
    std::function<base::EventSubscription(std::function<void()>)> Subscribe;
  };

  // The element's event of that name (letter case ignored), or none. Subscribing drops the
  // arguments; the subscription lasts as long as the returned object.
  static std::optional<Lookup> Find(tirsane::UiElement& element, std::string_view eventName);
};

}  // namespace markup
