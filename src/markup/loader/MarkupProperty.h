#pragma once

#include <functional>
#include <optional>
#include <string>

#include "tirsane/catalog/DynamicValue.h"

namespace tirsane {
struct PropertyRow;
class UiElement;
}  // namespace tirsane

namespace markup {

// One property markup can see on a control class: its declared and markup names, value type, owner
// and the functions that read and (when it has a public setter) write it on a live element.
class MarkupProperty {
 public:
  using GetterFunction = std::function<tirsane::DynamicValue(tirsane::UiElement*)>;
  using SetterFunction = std::function<void(tirsane::UiElement*, const tirsane::DynamicValue&)>;

  MarkupProperty(const tirsane::TypeDescriptor& owner, std::string name, const tirsane::TypeDescriptor& type,
                 std::optional<std::string> description, GetterFunction getter, SetterFunction setter);
  // The setter only when the row is writable.
  static MarkupProperty FromRow(const tirsane::PropertyRow& row);

  const GetterFunction& Getter() const { return getter_; }
  // Empty when the property cannot be written.
  const SetterFunction& Setter() const { return setter_; }
  const std::string& MarkupName() const { return markupName_; }
  const std::string& Name() const { return name_; }
  const tirsane::TypeDescriptor& PropertyType() const { return *type_; }
  const tirsane::TypeDescriptor& OwnerType() const { return *owner_; }
  const std::optional<std::string>& Description() const { return description_; }

  // Argument error naming "element" for null.
  tirsane::DynamicValue GetValue(tirsane::UiElement* element) const;
  // Argument error naming "element" for null; "<Owner>.<Name> has no public setter." without a setter.
  void SetValue(tirsane::UiElement* element, const tirsane::DynamicValue& value) const;
  // "Owner.Name".
  std::string ToString() const;

 private:
  GetterFunction getter_;
  SetterFunction setter_;
  std::string markupName_;
  std::string name_;
  const tirsane::TypeDescriptor* type_;
  const tirsane::TypeDescriptor* owner_;
  std::optional<std::string> description_;
};

}  // namespace markup
