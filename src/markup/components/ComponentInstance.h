#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/JsonValue.h"
#include "markup/documents/ComponentContract.h"
#include "markup/loader/FormInstance.h"
#include "markup/loader/IDynamicMarkupProperties.h"
#include "markup/loader/PropertyAccessor.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {
class ThemeData;
}

namespace markup {

// The live control of a component document: shows the component's root and lets a host drive it
// through its contract. Inputs write into properties of named elements inside; outputs and events are
// listed for the host to read and subscribe to. Lives on the main thread like every element.
class ComponentInstance : public tirsane::UiElement, public IDynamicMarkupProperties {
 public:
  // Where an input writes: an element of the component and one of its properties.
  struct Target {
    std::shared_ptr<tirsane::UiElement> Element;
    PropertyAccessor Property;
  };
  // The answer of the writes that report instead of failing.
  struct WriteResult {
    bool Written = false;
    std::string Error;
  };

  // Appends the implicit inputs to the declared ones and applies every default that resolves; a
  // default that fails to apply fails the construction.
  ComponentInstance(std::string markupName, FormInstance component,
                    const std::optional<std::vector<ComponentInput>>& inputs,
                    const std::optional<std::vector<ComponentOutput>>& outputs,
                    const std::optional<std::vector<ComponentEvent>>& events);

  // Input writes taken; defaults do not count.
  std::int32_t Writes() const { return writes_; }
  const std::string& ComponentName() const { return componentName_; }
  const std::shared_ptr<tirsane::UiElement>& Content() const { return component_.Content(); }
  // Declared inputs in declaration order, then the implicit ones.
  const std::vector<ComponentInput>& Inputs() const { return inputs_; }
  const std::vector<ComponentOutput>& Outputs() const { return outputs_; }
  const std::vector<ComponentEvent>& Events() const { return events_; }
  const FormInstance& Component() const { return component_; }
  std::vector<std::string> EventNames() const;
  // Reports the component's own height instead of the bounds given, for an instance in a scroll view.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value) { Assign(autoSize_, value); }

  // MarkupExceptions for an unknown input and for one that does not resolve; the value's own
  // conversion failures pass through.
  void SetInput(std::string_view name, const base::JsonValue& value);
  // Converts the text by the property's type (numbers in the invariant culture); never fails.
  WriteResult TrySetInputFromText(std::string_view name, std::string_view text);
  // Sets a value of the property's type, or refills the list the property holds; never fails.
  WriteResult TrySetInputValue(std::string_view name, const tirsane::DynamicValue& value);
  // An input of that name (letter case ignored) takes the value; false when there is none.
  bool TrySetProperty(std::string_view name, const base::JsonValue& value) override;

  std::optional<Target> ResolveInput(const ComponentInput& input) const;
  // A text-only button whose text is empty is hidden rather than drawn empty.
  static void AbsentWhenEmpty(tirsane::UiElement& element, const PropertyAccessor& property);
  // Recolours every "$token:" colour of the component when the theme changed since the last call.
  void ReTheme();

  void Layout() override;
  void OnDraw(tirsane::gfx::Canvas&) override {}

 private:
  const ComponentInput* FindInput(std::string_view name) const;

  std::string componentName_;
  FormInstance component_;
  std::vector<ComponentInput> inputs_;
  std::vector<ComponentOutput> outputs_;
  std::vector<ComponentEvent> events_;
  std::shared_ptr<tirsane::ThemeData> appliedTheme_;
  std::int32_t writes_ = 0;
  bool autoSize_ = false;
};

}  // namespace markup
