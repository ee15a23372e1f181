#include "markup/components/ComponentInstance.h"

#include "base/Exceptions.h"
#include "base/FloatParse.h"
#include "base/Text.h"
#include "markup/documents/ComponentContractRules.h"
#include "markup/documents/MarkupException.h"
#include "markup/documents/ValueSyntax.h"
#include "markup/loader/ControlRegistry.h"
#include "markup/loader/PropertyValues.h"
#include "tirsane/catalog/DynamicList.h"
#include "tirsane/catalog/detail/CatalogTypes.h"
#include "tirsane/controls/Button.h"
#include "tirsane/theme/Theme.h"

namespace markup {

namespace {

using tirsane::DynamicValue;
using tirsane::TypeDescriptor;
using tirsane::TypeOf;

std::string Unresolved(std::string_view name) {
  return "input '" + std::string(name) + "' does not resolve";
}

bool ParseBoolean(std::string_view text) {
  const std::string trimmed = base::Trim(text);
  if (base::EqualsOrdinalIgnoreCase(trimmed, "true")) return true;
  if (base::EqualsOrdinalIgnoreCase(trimmed, "false")) return false;
  throw base::FormatException("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
}

[[noreturn]] void NotANumber(std::string_view text) {
  throw base::FormatException("The input string '" + std::string(text) + "' was not in a correct format.");
}

// Text as a value of `type`: the forms a person types into a designer's input box.
DynamicValue FromText(const TypeDescriptor& type, std::string_view text) {
  if (&type == &TypeOf<std::string>()) return DynamicValue(std::string(text));
  if (&type == &TypeOf<bool>()) return DynamicValue(ParseBoolean(text));
  if (&type == &TypeOf<std::int32_t>()) {
    auto number = ValueSyntax::ParseInt32(text);
    if (!number) NotANumber(text);
    return DynamicValue(*number);
  }
  if (&type == &TypeOf<float>() || &type == &TypeOf<double>()) {
    auto number = base::ParseInvariantDouble(text);
    if (!number) NotANumber(text);
    if (&type == &TypeOf<float>()) return DynamicValue(static_cast<float>(*number));
    return DynamicValue(*number);
  }
  if (type.IsEnum()) return DynamicValue::Enum(type, ValueSyntax::ParseEnum(type, text));
  if (&type == &TypeOf<tirsane::gfx::Color>()) {
    // A theme token is a designer's value, not a colour a host computed.
    if (base::Trim(text).starts_with(ValueSyntax::TokenPrefix))
      throw MarkupException("'" + std::string(text) + "' is not a color (expected #AARRGGBB hex).");
    return DynamicValue::Boxed(ValueSyntax::ParseColor(text));
  }
  throw MarkupException("inputs of type " + type.Name() + " need JSON, not text");
}

bool IsInstanceOf(const DynamicValue& value, const TypeDescriptor& type) {
  if (type.Kind() == tirsane::TypeKind::Any) return true;
  const TypeDescriptor& wanted = type.IsNullable() ? *type.ElementType() : type;
  const TypeDescriptor* given = value.Type();
  return given != nullptr && (given == &wanted || given->DerivesFrom(wanted));
}

std::string TypeNameOf(const DynamicValue& value) {
  return value.IsNone() ? std::string("null") : value.Type()->Name();
}

}  // namespace

ComponentInstance::ComponentInstance(std::string markupName, FormInstance component,
                                     const std::optional<std::vector<ComponentInput>>& inputs,
                                     const std::optional<std::vector<ComponentOutput>>& outputs,
                                     const std::optional<std::vector<ComponentEvent>>& events)
    : componentName_(std::move(markupName)),
      component_(std::move(component)),
      inputs_(inputs.value_or(std::vector<ComponentInput>{})),
      outputs_(outputs.value_or(std::vector<ComponentOutput>{})),
      events_(events.value_or(std::vector<ComponentEvent>{})) {
  if (Content()) AddChild(Content());
  std::vector<ComponentContractRules::NamedElement> named;
  for (const auto& [name, element] : component_.Named())
    named.push_back({name, ControlRegistry::Default()->ClassOf(*element).Name()});
  for (auto& input : ComponentContractRules::ImplicitInputs(named, inputs))
    inputs_.push_back(std::move(input));
  for (const auto& input : inputs_) {
    if (!input.Default) continue;
    auto target = ResolveInput(input);
    if (!target) continue;
    PropertyValues::ApplyTo(DynamicValue::Reference(target->Element), target->Property, *input.Default);
    AbsentWhenEmpty(*target->Element, target->Property);
  }
}

std::vector<std::string> ComponentInstance::EventNames() const {
  std::vector<std::string> names;
  for (const auto& event : events_) names.push_back(event.Name);
  return names;
}

const ComponentInput* ComponentInstance::FindInput(std::string_view name) const {
  for (const auto& input : inputs_)
    if (base::EqualsOrdinalIgnoreCase(input.Name, name)) return &input;
  return nullptr;
}

std::optional<ComponentInstance::Target> ComponentInstance::ResolveInput(const ComponentInput& input) const {
  const std::string& bindsTo = input.BindsTo;
  const auto dot = bindsTo.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 >= bindsTo.size()) return std::nullopt;
  const auto* element = component_.Named().Find(std::string_view(bindsTo).substr(0, dot));
  if (element == nullptr) return std::nullopt;
  auto property = PropertyAccessor::Find(ControlRegistry::Default()->ClassOf(**element),
                                         std::string_view(bindsTo).substr(dot + 1));
  if (!property) return std::nullopt;
  return Target{*element, std::move(*property)};
}

void ComponentInstance::SetInput(std::string_view name, const base::JsonValue& value) {
  CheckDrawThread();
  const ComponentInput* input = FindInput(name);
  if (input == nullptr) throw MarkupException(componentName_ + " has no input '" + std::string(name) + "'.");
  auto target = ResolveInput(*input);
  if (!target)
    throw MarkupException(componentName_ + "." + std::string(name) + " binds to '" + input->BindsTo +
                          "', which does not resolve.");
  PropertyValues::ApplyTo(DynamicValue::Reference(target->Element), target->Property, value);
  ++writes_;
}

ComponentInstance::WriteResult ComponentInstance::TrySetInputFromText(std::string_view name,
                                                                      std::string_view text) {
  CheckDrawThread();
  try {
    const ComponentInput* input = FindInput(name);
    auto target = input != nullptr ? ResolveInput(*input) : std::nullopt;
    if (!target) return {false, Unresolved(name)};
    const TypeDescriptor& type = *target->Property.Type;
    DynamicValue value = FromText(type.IsNullable() ? *type.ElementType() : type, text);
    if (!target->Property.Set) return {false, "'" + target->Property.Name + "' is read-only."};
    target->Property.Set(DynamicValue::Reference(target->Element), value);
    AbsentWhenEmpty(*target->Element, target->Property);
    ++writes_;
    return {true, {}};
  } catch (const std::exception& e) {
    return {false, e.what()};
  }
}

ComponentInstance::WriteResult ComponentInstance::TrySetInputValue(std::string_view name,
                                                                   const DynamicValue& value) {
  CheckDrawThread();
  try {
    const ComponentInput* input = FindInput(name);
    auto target = input != nullptr ? ResolveInput(*input) : std::nullopt;
    if (!target) return {false, Unresolved(name)};
    const PropertyAccessor& property = target->Property;
    const DynamicValue owner = DynamicValue::Reference(target->Element);
    if (property.Set && (value.IsNone() || IsInstanceOf(value, *property.Type))) {
      property.Set(owner, value);
    } else {
      const DynamicValue current = property.Get(owner);
      const auto* list = current.AsList();
      if (list == nullptr)
        return {false, "input '" + std::string(name) + "' takes " + property.Type->Name() + ", not " +
                           TypeNameOf(value)};
      const auto* items = value.AsList();
      if (items == nullptr)
        return {false, "input '" + std::string(name) + "' is a list; " + TypeNameOf(value) + " is not"};
      (*list)->Clear();
      for (std::size_t i = 0; i < (*items)->Count(); ++i) (*list)->Append((*items)->ItemAt(i));
    }
    ++writes_;
    return {true, {}};
  } catch (const std::exception& e) {
    return {false, e.what()};
  }
}

bool ComponentInstance::TrySetProperty(std::string_view name, const base::JsonValue& value) {
  CheckDrawThread();
  if (FindInput(name) == nullptr) return false;
  SetInput(name, value);
  return true;
}

void ComponentInstance::AbsentWhenEmpty(tirsane::UiElement& element, const PropertyAccessor& property) {
  auto* button = dynamic_cast<tirsane::Button*>(&element);
  if (button == nullptr || button->Glyph() != tirsane::IconGlyph::None || property.Name != "Text") return;
  button->SetIsVisible(!button->Text().empty());
}

void ComponentInstance::ReTheme() {
  CheckDrawThread();
  auto theme = tirsane::Theme::Current();
  if (theme == appliedTheme_) return;
  appliedTheme_ = std::move(theme);
  for (const auto& [element, tokens] : component_.TokenProperties()) {
    auto* target = const_cast<tirsane::UiElement*>(element);
    const TypeDescriptor& type = ControlRegistry::Default()->ClassOf(*target);
    for (const auto& [name, token] : tokens) {
      auto colour = FormInstance::TokenColor(token);
      if (!colour) continue;
      auto property = PropertyAccessor::Find(type, name);
      if (!property || property->Name != name || !property->Set) continue;
      property->Set(DynamicValue::Reference(target->shared_from_this()), DynamicValue::Boxed(*colour));
    }
  }
}

void ComponentInstance::Layout() {
  ReTheme();
  const auto& content = Content();
  if (content) {
    Place(*content, AlignInSlot(*content, Bounds()));
    content->SetPlacedThisFrame(true);
  }
  UiElement::Layout();
  if (autoSize_ && content) {
    const tirsane::gfx::Rect b = Bounds();
    SelfSize(*this, tirsane::gfx::Rect::FromXYWH(b.Left, b.Top, b.Width(), content->Bounds().Height()));
  }
}

}  // namespace markup
