/*
 * Gives element properties and model object properties one shape, so callers read and write both
 * through functions that take a DynamicValue target.
 */
#include "markup/loader/PropertyAccessor.h"

#include "base/Text.h"
#include "markup/loader/MarkupProperties.h"
#include "tirsane/catalog/InspectableTypes.h"
#include "tirsane/scene/UiElement.h"

namespace markup {

std::optional<PropertyAccessor> PropertyAccessor::Find(const tirsane::TypeDescriptor& type,
                                                       std::string_view name) {
  // Describe throws on an empty name, so that case is answered here as not found.
  if (name.empty()) return std::nullopt;
  if (type.IsElementClass()) {
    if (const MarkupProperty* property = MarkupProperties::Describe(&type, name)) {
      PropertyAccessor accessor{property->Name(), &property->OwnerType(), &property->PropertyType(), {}, {}};
      // Capturing the bare pointer relies on the table's cached lists staying in place once made.
      accessor.Get = [property](const tirsane::DynamicValue& target) {
        return property->GetValue(target.AsElement().get());
      };
      if (property->Setter())
        accessor.Set = [property](const tirsane::DynamicValue& target, const tirsane::DynamicValue& value) {
          property->SetValue(target.AsElement().get(), value);
        };
      return accessor;
    }
  }
  // Reached by types that are not element classes and by element classes whose table lacks the
  // name; the class's own rows are tried before its bases'.
  for (const tirsane::TypeDescriptor* level = &type; level != nullptr; level = level->Base()) {
    const auto* declared = tirsane::InspectableTypes::DeclaredBy(*level);
    if (declared == nullptr) continue;
    for (const auto& row : *declared) {
      if (!base::EqualsOrdinalIgnoreCase(row.Name(), name)) continue;
      PropertyAccessor accessor{std::string(row.Name()), &row.Owner(), &row.PropertyType(), row.Getter(), {}};
      // An empty Set is what sends PropertyValues::ApplyTo to its list handling.
      if (row.HasSetter()) accessor.Set = row.Setter();
      return accessor;
    }
  }
  return std::nullopt;
}

}  // namespace markup
