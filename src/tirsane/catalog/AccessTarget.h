#pragma once

#include <memory>

#include "tirsane/catalog/DynamicValue.h"

namespace tirsane {

class UiElement;

// The object an accessor works on, already checked against the row's owner class, with the way it was
// reached so that a list handed out can keep its owner alive.
struct AccessTarget {
  void* Object = nullptr;
  UiElement* Element = nullptr;
  const DynamicValue* Value = nullptr;

  std::shared_ptr<void> KeepAlive() const;

  // The accessor contract's target check: none fails with the null failure, an object that is not of
  // `owner` (or derived from it) with the cast failure.
  static AccessTarget OfElement(const TypeDescriptor& owner, UiElement* element);
  static AccessTarget OfValue(const TypeDescriptor& owner, const DynamicValue& value);
};

using GetterBody = DynamicValue (*)(const AccessTarget& target, const TypeDescriptor& type);
using SetterBody = void (*)(const AccessTarget& target, const DynamicValue& value,
                            const TypeDescriptor& type);

}  // namespace tirsane
