/*
 * Describes the Form class to the control catalog: its type descriptor, a factory and one
 * inspectable property, Content. The rows are built together on first use and kept in a static
 * table, and the accessors return spans into it or empty ones. ClassOf tries the markup classes
 * first and leaves other elements to the base catalog.
 */
#include "markup/loader/MarkupControlTable.h"

#include "base/InvalidCastException.h"
#include "markup/loader/Form.h"
#include "tirsane/catalog/detail/CatalogTypes.h"

namespace tirsane {

template <>
const TypeDescriptor& TypeOf<markup::Form>() {
  // The cast function returns null for an element that is no Form, which is what ClassOf tests
  // for.
  static const TypeDescriptor d = TypeDescriptor::Class(
      "Form", &TypeOf<Panel>(), [](UiElement* e) -> void* { return dynamic_cast<markup::Form*>(e); });
  return d;
}

}  // namespace tirsane

namespace markup {

namespace {

using tirsane::DynamicValue;
using tirsane::TypeDescriptor;
using tirsane::TypeOf;

std::shared_ptr<tirsane::UiElement> MakeForm() {
  return std::make_shared<Form>();
}

// The classes the markup layer adds, most derived first.
const TypeDescriptor* const* MarkupClasses(std::size_t& count) {
  // ClassOf takes the first match, so a base class placed before a class derived from it would
  // hide that class.
  static const TypeDescriptor* const classes[] = {&TypeOf<Form>()};
  count = std::size(classes);
  return classes;
}

struct Tables {
  std::vector<tirsane::ControlRow> controls;
  std::vector<tirsane::InspectableProperty> inspectable;
};

const Tables& Build() {
  // A static local is initialized once, even with several threads, and is not changed afterwards,
  // so the spans handed out stay valid.
  static const Tables tables = [] {
    Tables t;
    t.controls.push_back({"Form", &TypeOf<Form>(), &MakeForm});
    const TypeDescriptor& form = TypeOf<Form>();
    t.inspectable.emplace_back(
        form, "Content", TypeOf<tirsane::UiElement>(),
        "The authored content; stretched to the form's bounds. Setting it mounts the new content and "
        "unmounts "
        "the old.",
        [](const DynamicValue& target) {
          return DynamicValue::Reference(target.AsReference<Form>()->Content());
        },
        [](const DynamicValue& target, const DynamicValue& value) {
          auto content = value.AsElement();
          // None is allowed and clears the content; a value that is present but not an element is
          // refused before the form is touched.
          if (!value.IsNone() && !content) throw base::InvalidCastException("The value is not a UiElement.");
          target.AsReference<Form>()->SetContent(std::move(content));
        });
    return t;
  }();
  return tables;
}

}  // namespace

std::span<const tirsane::ControlRow> MarkupControlTable::Controls() {
  return Build().controls;
}

std::span<const tirsane::PropertyRow> MarkupControlTable::Properties() {
  // The form's reveal rows come with its reveal.
  return {};
}

std::span<const tirsane::InspectableProperty> MarkupControlTable::Inspectable() {
  return Build().inspectable;
}

std::span<const std::pair<const TypeDescriptor*, tirsane::InspectableTypes::Factory>>
MarkupControlTable::Models() {
  return {};
}

std::span<const std::pair<const TypeDescriptor*, std::vector<DynamicValue>>>
MarkupControlTable::EnumValues() {
  return {};
}

const TypeDescriptor& MarkupControlTable::ClassOf(const tirsane::UiElement& element) {
  std::size_t count = 0;
  const TypeDescriptor* const* classes = MarkupClasses(count);
  // CastElement takes a mutable pointer; here its result is only compared with null.
  auto* probe = const_cast<tirsane::UiElement*>(&element);
  for (std::size_t i = 0; i < count; ++i)
    if (classes[i]->CastElement(probe) != nullptr) return *classes[i];
  // Reached for elements that match no class of this layer.
  return tirsane::ClassOf(element);
}

}  // namespace markup
