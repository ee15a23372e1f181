/*
 * Wraps a catalogue row's getter and setter so that a null element or a missing setter raises an
 * exception before the wrapped function runs.
 */
#include "markup/loader/MarkupProperty.h"

#include "base/Exceptions.h"
#include "markup/documents/ValueSyntax.h"
#include "tirsane/catalog/PropertyRow.h"

namespace markup {

// Fields initialise in declaration order, and markupName_ is declared before name_, so CamelCase
// reads the parameter before std::move takes its text. Swapping those two fields would derive the
// markup name from a moved-from string.
MarkupProperty::MarkupProperty(const tirsane::TypeDescriptor& owner, std::string name,
                               const tirsane::TypeDescriptor& type, std::optional<std::string> description,
                               GetterFunction getter, SetterFunction setter)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      markupName_(ValueSyntax::CamelCase(name)),
      name_(std::move(name)),
      type_(&type),
      owner_(&owner),
      description_(std::move(description)) {}

MarkupProperty MarkupProperty::FromRow(const tirsane::PropertyRow& row) {
  SetterFunction setter;
  // Both the flag and a non-empty setter are needed; otherwise setter_ stays empty, which SetValue
  // and PropertyAccessor::Find take to mean read-only.
  if (row.Settable && row.Setter) setter = row.Setter;
  return MarkupProperty(
      *row.Owner, std::string(row.Name), *row.PropertyType,
      row.Description ? std::optional<std::string>(std::string(*row.Description)) : std::nullopt, row.Getter,
      std::move(setter));
}

tirsane::DynamicValue MarkupProperty::GetValue(tirsane::UiElement* element) const {
  if (element == nullptr) throw base::ArgumentNullException("element");
  return getter_(element);
}

void MarkupProperty::SetValue(tirsane::UiElement* element, const tirsane::DynamicValue& value) const {
  if (element == nullptr) throw base::ArgumentNullException("element");
  if (!setter_) throw base::InvalidOperationException(ToString() + " has no public setter.");
  setter_(element, value);
}

std::string MarkupProperty::ToString() const {
  return owner_->Name() + "." + name_;
}

}  // namespace markup
