/*
 * Holds the result of a load and looks up its named elements with a class check. The binding and
 * token maps sit behind shared pointers, so entries that grid cells add after the load show up
 * through the accessors too.
 */
#include "markup/loader/FormInstance.h"

#include "markup/documents/MarkupException.h"
#include "markup/documents/ValueSyntax.h"
#include "markup/loader/ControlRegistry.h"
#include "markup/loader/Form.h"

namespace markup {

// Wraps plain maps in shared ones of its own, so nobody else can add to them.
FormInstance::FormInstance(std::shared_ptr<tirsane::UiElement> content, std::shared_ptr<Form> form,
                           NamedMap named, ElementMap bindings, ElementMap tokenProperties)
    : FormInstance(std::move(content), std::move(form), std::move(named),
                   std::make_shared<ElementMap>(std::move(bindings)),
                   std::make_shared<ElementMap>(std::move(tokenProperties))) {}

// Both map pointers must be non-null, since the accessors dereference them untested.
FormInstance::FormInstance(std::shared_ptr<tirsane::UiElement> content, std::shared_ptr<Form> form,
                           NamedMap named, std::shared_ptr<ElementMap> bindings,
                           std::shared_ptr<ElementMap> tokenProperties)
    : named_(std::move(named)),
      bindings_(std::move(bindings)),
      tokenProperties_(std::move(tokenProperties)),
      content_(std::move(content)),
      form_(std::move(form)) {}

std::shared_ptr<tirsane::UiElement> FormInstance::Find(std::string_view name,
                                                       const tirsane::TypeDescriptor& type) const {
  const auto* element = named_.Find(name);
  if (element == nullptr)
    throw MarkupException("This form has no element named '" + std::string(name) + "'.");
  // The typed Find casts statically, so this check is what keeps a wrong class from reaching the
  // caller. The message takes the element's class name from the default registry.
  if (type.CastElement(element->get()) == nullptr)
    throw MarkupException("Element '" + std::string(name) + "' is a " +
                          ControlRegistry::Default()->ClassOf(**element).Name() + ", not a " + type.Name() +
                          ".");
  return *element;
}

std::optional<tirsane::gfx::Color> FormInstance::TokenColor(std::string_view text) {
  return ValueSyntax::TokenColor(text);
}

}  // namespace markup
