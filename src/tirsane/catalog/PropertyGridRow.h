#pragma once

#include <memory>
#include <string>

#include "tirsane/scene/UiElement.h"

namespace tirsane {

class DynamicValue;
class InspectableProperty;
class PropertyGrid;
class TypeDescriptor;

// One property of a property grid: its name in the name column and, in the value column, its editor
// or, without one, the value as text read on every draw. A click shows the property's description.
class PropertyGridRow : public UiElement {
 public:
  static constexpr float kHeight = 34;
  static constexpr float kFontSize = 12.5f;

  PropertyGridRow(PropertyGrid& grid, std::shared_ptr<const InspectableProperty> property,
                  std::shared_ptr<UiElement> editor);

  const InspectableProperty& Property() const { return *property_; }
  // The row's only child, or null.
  const std::shared_ptr<UiElement>& Editor() const { return editor_; }
  float NameWidth() const;
  // What a row without editor shows: "null", the value's text form, or "List<T> (count)" for a list.
  static std::string FormatReadOnly(const DynamicValue& value, const TypeDescriptor& propertyType);

  void Layout() override;
  void OnClick() override;
  void OnDraw(gfx::Canvas& canvas) override;

 private:
  std::string ReadOnlyText() const;

  PropertyGrid& grid_;
  std::shared_ptr<const InspectableProperty> property_;
  std::shared_ptr<UiElement> editor_;
};

}  // namespace tirsane
