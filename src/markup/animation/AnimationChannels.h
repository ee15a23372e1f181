#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "markup/loader/ChannelKind.h"
#include "markup/loader/PropertyBinding.h"
#include "tirsane/catalog/DynamicValue.h"

namespace tirsane {
class UiElement;
}

namespace markup {

// Property channels ("prop:<Name>") of animation tracks: which property of a live element a channel
// names, and how a channel value is written into it. Stateless.
class AnimationChannels {
 public:
  AnimationChannels() = delete;

  // True with the trimmed property name for "prop:<Name>" (prefix in any case, colon exact, a name
  // that is not blank). `name` is empty without the prefix and the blank remainder with it.
  static bool IsProperty(std::string_view channel, std::string& name);
  // The binding of a property channel to the element, or none when the channel is not a property
  // channel or names no writable property of an animatable type.
  static std::optional<PropertyBinding> Bind(tirsane::UiElement& element, std::string_view channel);
  // The markup property table's descriptor; for a class the table has no rows of, its inspectable
  // properties that can be read and written.
  static std::optional<MarkupProperty> Resolve(const tirsane::TypeDescriptor& type, std::string_view name);
  static std::optional<ChannelKind> KindOf(const tirsane::TypeDescriptor& propertyType);
  // A property value read as a channel value; 0 when it is missing or not of the kind's type.
  static float ToFloat(const tirsane::DynamicValue& value, ChannelKind kind);
  // Converts by the binding's kind and writes, every call, changed or not.
  static void Apply(tirsane::UiElement& element, const PropertyBinding& binding, float value);
  // The value a kind carries into its property.
  static tirsane::DynamicValue Convert(float value, ChannelKind kind);
};

}  // namespace markup
