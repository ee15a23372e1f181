#pragma once

#include <functional>
#include <optional>
#include <string>

#include "tirsane/catalog/DynamicValue.h"

namespace tirsane {

// One property the inspector may show of one declaring type: a getter and an optional setter over
// targets of any kind (elements and list items alike).
class InspectableProperty {
 public:
  using GetterFunction = std::function<DynamicValue(const DynamicValue& target)>;
  using SetterFunction = std::function<void(const DynamicValue& target, const DynamicValue& value)>;

  InspectableProperty(const TypeDescriptor& owner, std::string name, const TypeDescriptor& propertyType,
                      std::optional<std::string> description, GetterFunction getter, SetterFunction setter);

  const TypeDescriptor& Owner() const { return *owner_; }
  const std::string& Name() const { return name_; }
  const TypeDescriptor& PropertyType() const { return *propertyType_; }
  const std::optional<std::string>& Description() const { return description_; }
  const GetterFunction& Getter() const { return getter_; }
  // Empty for a read-only property.
  const SetterFunction& Setter() const { return setter_; }
  bool HasSetter() const { return static_cast<bool>(setter_); }

  DynamicValue GetValue(const DynamicValue& target) const { return getter_(target); }
  // Fails with an invalid-operation error naming the property when it has no setter.
  void SetValue(const DynamicValue& target, const DynamicValue& value) const;
  // "Owner.Name".
  std::string ToString() const;

 private:
  const TypeDescriptor* owner_;
  std::string name_;
  const TypeDescriptor* propertyType_;
  std::optional<std::string> description_;
  GetterFunction getter_;
  SetterFunction setter_;
};

}  // namespace tirsane
