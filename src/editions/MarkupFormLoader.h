#pragma once

#include <memory>
#include <string>

#include "host/home/IFormLoader.h"

namespace markup {
class ControlRegistry;
}

namespace editions {

// Home's form loader over the markup layer: documents read by the form reader, control types known to
// the default control registry, forms built by a form loader over it. Markup's own failures reach the
// host as FormMarkupExceptions with the same sentence.
class MarkupFormLoader : public host::IFormLoader {
 public:
  // Installs markup's catalogue as the default control registries (once per process).
  MarkupFormLoader();

  std::shared_ptr<host::IFormDocument> Deserialize(const std::string& text) override;
  bool IsKnownType(const std::string& typeName) const override;
  std::shared_ptr<tirsane::UiElement> Load(const host::IFormDocument& document) override;
};

}  // namespace editions
