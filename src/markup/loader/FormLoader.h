#pragma once

#include <memory>

#include "markup/loader/FormInstance.h"

namespace tirsane {
class LineGrid;
}

namespace markup {

class ControlRegistry;
struct FormDocument;
struct MarkupNode;

// Turns a form document into live controls: each node's control from the registry, its properties
// applied by name (case ignored), its children added, names recorded once per form. Keeps nothing
// between loads; a failure leaves no partial result.
class FormLoader {
 public:
  // Without a registry the loader uses ControlRegistry::Default().
  explicit FormLoader(std::shared_ptr<const ControlRegistry> registry = nullptr);

  const ControlRegistry& Registry() const { return *registry_; }
  FormInstance Load(const FormDocument& document) const;

  // Controls that size themselves when the node gives no bounds.
  static void SetAutoSize(tirsane::UiElement& element);
  static bool StatesItsOwnBounds(const MarkupNode& node);

 private:
  struct Maps;
  std::shared_ptr<tirsane::UiElement> LoadNode(const MarkupNode& node, tirsane::UiElement* parent,
                                               Maps& maps) const;
  void LoadColumns(tirsane::LineGrid& grid, const MarkupNode& node, const Maps& maps) const;

  std::shared_ptr<const ControlRegistry> registry_;
};

}  // namespace markup
