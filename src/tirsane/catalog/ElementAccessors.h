#pragma once

#include "tirsane/catalog/AccessTarget.h"

namespace tirsane {

// A property-table getter: reads the property of an element after the target check.
class ElementGetter {
 public:
  constexpr ElementGetter(const TypeDescriptor& owner, const TypeDescriptor& type, GetterBody body)
      : owner_(&owner), type_(&type), body_(body) {}

  DynamicValue operator()(UiElement* target) const {
    return body_(AccessTarget::OfElement(*owner_, target), *type_);
  }
  GetterBody Body() const { return body_; }

 private:
  const TypeDescriptor* owner_;
  const TypeDescriptor* type_;
  GetterBody body_;
};

// A property-table setter, or none for a read-only row (false when tested).
class ElementSetter {
 public:
  constexpr ElementSetter() = default;
  constexpr ElementSetter(const TypeDescriptor& owner, const TypeDescriptor& type, SetterBody body)
      : owner_(&owner), type_(&type), body_(body) {}

  explicit operator bool() const { return body_ != nullptr; }
  // Converts first and assigns last, so a refused value leaves the element unchanged.
  void operator()(UiElement* target, const DynamicValue& value) const {
    body_(AccessTarget::OfElement(*owner_, target), value, *type_);
  }
  SetterBody Body() const { return body_; }

 private:
  const TypeDescriptor* owner_ = nullptr;
  const TypeDescriptor* type_ = nullptr;
  SetterBody body_ = nullptr;
};

}  // namespace tirsane
