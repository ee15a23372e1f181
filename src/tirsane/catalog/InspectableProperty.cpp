#include "tirsane/catalog/InspectableProperty.h"

#include "base/Exceptions.h"

namespace tirsane {

InspectableProperty::InspectableProperty(const TypeDescriptor& owner, std::string name,
                                         const TypeDescriptor& propertyType,
                                         std::optional<std::string> description, GetterFunction getter,
                                         SetterFunction setter)
    : owner_(&owner),
      propertyType_(&propertyType),
      functions_(
          new Functions{{1}, std::move(name), std::move(description), std::move(getter), std::move(setter)}) {
  name_ = functions_->name;
  if (functions_->description) description_ = *functions_->description;
}

InspectableProperty::InspectableProperty(const InspectableProperty& other) noexcept
    : owner_(other.owner_),
      name_(other.name_),
      propertyType_(other.propertyType_),
      description_(other.description_),
      get_(other.get_),
      set_(other.set_),
      functions_(other.functions_) {
  if (functions_ != nullptr) functions_->references.fetch_add(1, std::memory_order_relaxed);
}

InspectableProperty& InspectableProperty::operator=(const InspectableProperty& other) noexcept {
  if (this == &other) return *this;
  if (other.functions_ != nullptr) other.functions_->references.fetch_add(1, std::memory_order_relaxed);
  if (functions_ != nullptr) Release(functions_);
  owner_ = other.owner_;
  name_ = other.name_;
  propertyType_ = other.propertyType_;
  description_ = other.description_;
  get_ = other.get_;
  set_ = other.set_;
  functions_ = other.functions_;
  return *this;
}

void InspectableProperty::Release(const Functions* functions) noexcept {
  if (functions->references.fetch_sub(1, std::memory_order_acq_rel) == 1) delete functions;
}

InspectableProperty::GetterFunction InspectableProperty::Getter() const {
  if (functions_) return functions_->getter;
  return [owner = owner_, type = propertyType_, get = get_](const DynamicValue& target) {
    return get(AccessTarget::OfValue(*owner, target), *type);
  };
}

InspectableProperty::SetterFunction InspectableProperty::Setter() const {
  if (functions_) return functions_->setter;
  if (set_ == nullptr) return {};
  return [owner = owner_, type = propertyType_, set = set_](const DynamicValue& target,
                                                            const DynamicValue& value) {
    set(AccessTarget::OfValue(*owner, target), value, *type);
  };
}

DynamicValue InspectableProperty::GetValue(const DynamicValue& target) const {
  if (functions_) return functions_->getter(target);
  return get_(AccessTarget::OfValue(*owner_, target), *propertyType_);
}

void InspectableProperty::SetValue(const DynamicValue& target, const DynamicValue& value) const {
  if (!HasSetter()) throw base::InvalidOperationException(ToString() + " has no public setter.");
  if (functions_) {
    functions_->setter(target, value);
    return;
  }
  set_(AccessTarget::OfValue(*owner_, target), value, *propertyType_);
}

std::string InspectableProperty::ToString() const {
  return owner_->Name() + "." + std::string(name_);
}

}  // namespace tirsane
