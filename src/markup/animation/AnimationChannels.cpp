/*
 * Connects animation channels named "prop:<name>" to properties of UI elements, with float as the
 * one type the animation side deals in. Bind parses the channel, resolves the property on the
 * element's class, picks its ChannelKind and reads its present value; Apply later converts each
 * animated float back to the property's type and sets it. A channel that fails at one of these
 * steps yields no binding rather than an error.
 */
#include "markup/animation/AnimationChannels.h"

#include <cmath>
#include <limits>

#include "base/Text.h"
#include "markup/loader/ControlRegistry.h"
#include "markup/loader/MarkupProperties.h"
#include "markup/loader/MarkupPropertyTable.h"
#include "tirsane/catalog/InspectableTypes.h"
#include "tirsane/scene/UiElement.h"

namespace markup {

namespace {

using tirsane::DynamicValue;
using tirsane::TypeOf;

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// NaN becomes 0 and values outside the range stop at its ends, since casting them to an integer
// would be undefined. For example, 2.5 gives 3, -2.5 gives -3 and 3e9 gives 2147483647.
std::int32_t RoundToInt32(float value) {
  if (std::isnan(value)) return 0;
  // Halves away from zero, as the animation format rounds, not the half-to-even default.
  const double rounded = std::round(static_cast<double>(value));
  if (rounded >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (rounded <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(rounded);
}

}  // namespace

// The prefix matches in any case and blanks around the name are cut: "PROP: Width " gives "Width".
// A bare "prop:" is refused, and name is left empty whenever the answer is false.
bool AnimationChannels::IsProperty(std::string_view channel, std::string& name) {
  name.clear();
  if (channel.size() < 5 || !base::EqualsOrdinalIgnoreCase(channel.substr(0, 4), "prop") || channel[4] != ':')
    return false;
  name = std::string(Trim(channel.substr(5)));
  return !name.empty();
}

std::optional<ChannelKind> AnimationChannels::KindOf(const tirsane::TypeDescriptor& propertyType) {
  // Descriptors are compared by address, so this depends on TypeOf returning the same object for a
  // type each time.
  if (&propertyType == &TypeOf<float>()) return ChannelKind::Single;
  if (&propertyType == &TypeOf<double>()) return ChannelKind::Double;
  if (&propertyType == &TypeOf<std::int32_t>()) return ChannelKind::Int32;
  if (&propertyType == &TypeOf<bool>()) return ChannelKind::Boolean;
  return std::nullopt;
}

// A value that does not hold the kind's exact type reads as 0; nothing is converted between types
// here.
float AnimationChannels::ToFloat(const DynamicValue& value, ChannelKind kind) {
  switch (kind) {
    case ChannelKind::Single:
      if (const float* f = value.TryGet<float>()) return *f;
      return 0;
    case ChannelKind::Double:
      if (const double* d = value.TryGet<double>()) return static_cast<float>(*d);
      return 0;
    case ChannelKind::Int32:
      if (const std::int32_t* i = value.TryGet<std::int32_t>()) return static_cast<float>(*i);
      return 0;
    case ChannelKind::Boolean:
      if (const bool* b = value.TryGet<bool>()) return *b ? 1.0f : 0.0f;
      return 0;
  }
  return 0;
}

DynamicValue AnimationChannels::Convert(float value, ChannelKind kind) {
  switch (kind) {
    case ChannelKind::Double:
      return DynamicValue(static_cast<double>(value));
    case ChannelKind::Int32:
      return DynamicValue(RoundToInt32(value));
    case ChannelKind::Boolean:
      // Booleans flip halfway: an animation from 0 to 1 turns the property true once it reaches
      // 0.5.
      return DynamicValue(value >= 0.5f);
    default:
      return DynamicValue(value);
  }
}

void AnimationChannels::Apply(tirsane::UiElement& element, const PropertyBinding& binding, float value) {
  binding.Property.SetValue(&element, Convert(value, binding.Kind));
}

std::optional<MarkupProperty> AnimationChannels::Resolve(const tirsane::TypeDescriptor& type,
                                                         std::string_view name) {
  if (const MarkupProperty* property = MarkupProperties::Describe(&type, name)) return *property;
  // A class the table lists keeps to its rows; only classes it does not know are inspected.
  if (MarkupPropertyTable::Knows(type)) return std::nullopt;
  // Goes from the class itself up through its bases, so the nearest declaration of a name wins. If
  // that one has no setter the search ends there, and a writable base property of the same name is
  // not used instead.
  for (const tirsane::TypeDescriptor* level = &type; level != nullptr; level = level->Base()) {
    const auto* declared = tirsane::InspectableTypes::DeclaredBy(*level);
    if (declared == nullptr) continue;
    for (const auto& row : *declared) {
      if (!base::EqualsOrdinalIgnoreCase(row.Name(), name)) continue;
      if (!row.HasSetter()) return std::nullopt;
      auto getter = row.Getter();
      auto setter = row.Setter();
      // The accessors are captured by value, so the property does not depend on the row. Both
      // lambdas call shared_from_this, which requires the element to be owned by a shared_ptr.
      return MarkupProperty(
          row.Owner(), std::string(row.Name()), row.PropertyType(), std::nullopt,
          [getter](tirsane::UiElement* e) { return getter(DynamicValue::Reference(e->shared_from_this())); },
          [setter](tirsane::UiElement* e, const DynamicValue& v) {
            setter(DynamicValue::Reference(e->shared_from_this()), v);
          });
    }
  }
  return std::nullopt;
}

std::optional<PropertyBinding> AnimationChannels::Bind(tirsane::UiElement& element,
                                                       std::string_view channel) {
  std::string name;
  if (!IsProperty(channel, name)) return std::nullopt;
  auto property = Resolve(ControlRegistry::Default()->ClassOf(element), name);
  // Resolve may return a property from the markup descriptions that has no setter, and Apply could
  // not write to it.
  if (!property || !property->Setter()) return std::nullopt;
  const auto kind = KindOf(property->PropertyType());
  if (!kind) return std::nullopt;
  // Read before the property is moved into the binding, and before this binding has written
  // anything, so it is the value the element had without it.
  const float authored = ToFloat(property->GetValue(&element), *kind);
  return PropertyBinding{std::move(*property), *kind, authored};
}

}  // namespace markup
