#include "tirsane/catalog/InspectableProperty.h"

#include "base/Exceptions.h"

namespace tirsane {

InspectableProperty::InspectableProperty(const TypeDescriptor& owner, std::string name,
                                         const TypeDescriptor& propertyType,
                                         std::optional<std::string> description, GetterFunction getter,
                                         SetterFunction setter)
    : owner_(&owner),
      name_(std::move(name)),
      propertyType_(&propertyType),
      description_(std::move(description)),
      getter_(std::move(getter)),
      setter_(std::move(setter)) {}

void InspectableProperty::SetValue(const DynamicValue& target, const DynamicValue& value) const {
  if (!setter_) throw base::InvalidOperationException(ToString() + " has no public setter.");
  setter_(target, value);
}

std::string InspectableProperty::ToString() const {
  return owner_->Name() + "." + name_;
}

}  // namespace tirsane
