#pragma once

#include <memory>
#include <string>

namespace tirsane {
class UiElement;
}

namespace markup {

class ControlRegistry;

// Inflates one system component each time it is called: reads its document from the component library,
// loads it over the registry it is registered on (so components inside it inflate the same way) and
// wraps the result in a ComponentInstance. A component that contains itself fails after 17 nested
// inflations on one thread instead of recursing without end.
class ComponentFactory {
 public:
  // The nesting count the factories of one registry share; kept per thread.
  class DepthCounter;

  ComponentFactory(std::string markupName, std::string id, std::weak_ptr<const ControlRegistry> registry,
                   std::shared_ptr<DepthCounter> depth);

  static std::shared_ptr<DepthCounter> NewDepthCounter();
  std::shared_ptr<tirsane::UiElement> operator()() const;

  static constexpr int MaxDepth = 16;

 private:
  std::string markupName_;
  std::string id_;
  std::weak_ptr<const ControlRegistry> registry_;
  std::shared_ptr<DepthCounter> depth_;
};

}  // namespace markup
