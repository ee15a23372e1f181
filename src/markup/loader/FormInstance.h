#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "markup/documents/CaseInsensitiveMap.h"
#include "tirsane/catalog/TypeDescriptor.h"
#include "tirsane/gfx/Color.h"

namespace tirsane {
class UiElement;
}

namespace markup {

class Form;

// A loaded form: the control made from the root node, the form hosting it, and what callers need
// afterwards: named elements (names compared without regard to case), each element's bindings and the
// properties it was given as theme colour tokens.
class FormInstance {
 public:
  using NamedMap = CaseInsensitiveMap<std::shared_ptr<tirsane::UiElement>>;
  using ElementMap = std::unordered_map<const tirsane::UiElement*, CaseInsensitiveMap<std::string>>;

  FormInstance(std::shared_ptr<tirsane::UiElement> content, std::shared_ptr<Form> form, NamedMap named = {},
               ElementMap bindings = {}, ElementMap tokenProperties = {});

  const NamedMap& Named() const { return named_; }
  const ElementMap& Bindings() const { return *bindings_; }
  const ElementMap& TokenProperties() const { return *tokenProperties_; }
  const std::shared_ptr<tirsane::UiElement>& Content() const { return content_; }
  const std::shared_ptr<Form>& GetForm() const { return form_; }

  // The named element as `type` (or a class derived from it); MarkupExceptions for a missing name and
  // for an element of another class.
  std::shared_ptr<tirsane::UiElement> Find(std::string_view name, const tirsane::TypeDescriptor& type) const;
  template <class T>
  std::shared_ptr<T> Find(std::string_view name) const {
    return std::static_pointer_cast<T>(Find(name, tirsane::TypeOf<T>()));
  }

  // The current theme's colour for "$token:Name" (exact case); none for anything else. Never fails.
  static std::optional<tirsane::gfx::Color> TokenColor(std::string_view text);

 private:
  friend class FormLoader;
  // The loader's own maps, shared with the cell templates of its line grids: cells made later add
  // their bindings and token properties to them.
  FormInstance(std::shared_ptr<tirsane::UiElement> content, std::shared_ptr<Form> form, NamedMap named,
               std::shared_ptr<ElementMap> bindings, std::shared_ptr<ElementMap> tokenProperties);

  NamedMap named_;
  std::shared_ptr<ElementMap> bindings_;
  std::shared_ptr<ElementMap> tokenProperties_;
  std::shared_ptr<tirsane::UiElement> content_;
  std::shared_ptr<Form> form_;
};

}  // namespace markup
