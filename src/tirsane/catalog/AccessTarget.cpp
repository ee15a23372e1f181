/*
 * Turns an element or a dynamic value into the raw pointer an accessor works on, checked against
 * the owner class. Both factories test for none before they cast, so a missing target and a wrong
 * one fail with different exceptions. The result only borrows its pointers; KeepAlive gives an
 * owning one to code that must hold the object longer.
 */
#include "tirsane/catalog/AccessTarget.h"

#include "base/InvalidCastException.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

namespace {
[[noreturn]] void WrongTarget(const TypeDescriptor& owner) {
  throw base::InvalidCastException("The target is not a " + owner.Name() + ".");
}
}  // namespace

std::shared_ptr<void> AccessTarget::KeepAlive() const {
  // weak_from_this gives an empty pointer for an element that no shared_ptr owns, where
  // shared_from_this would throw.
  if (Element != nullptr) return Element->weak_from_this().lock();
  if (Value != nullptr) {
    if (auto element = Value->AsElement()) return element;
    return Value->AsObject(*Value->Type());
  }
  return nullptr;
}

AccessTarget AccessTarget::OfElement(const TypeDescriptor& owner, UiElement* element) {
  if (element == nullptr) throw base::ArgumentNullException("target");
  void* object = owner.CastElement(element);
  if (object == nullptr) WrongTarget(owner);
  return {object, element, nullptr};
}

AccessTarget AccessTarget::OfValue(const TypeDescriptor& owner, const DynamicValue& value) {
  if (value.IsNone()) throw base::ArgumentNullException("target");
  if (owner.IsElementClass()) {
    auto element = value.AsElement();
    void* object = element ? owner.CastElement(element.get()) : nullptr;
    if (object == nullptr) WrongTarget(owner);
    // The local element handle ends with this return, so the target is valid only while the value,
    // whose address it stores, and the element both live on.
    return {object, element.get(), &value};
  }
  auto object = value.AsObject(owner);
  if (!object) WrongTarget(owner);
  return {object.get(), nullptr, &value};
}

}  // namespace tirsane
