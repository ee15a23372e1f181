#pragma once

#include <memory>

namespace markup {

class ControlRegistry;

// Fills control registries with everything markup documents may name: the toolkit's controls, the
// markup layer's own classes, property rows and inspector rows, and (for the platform registry) the
// system components. The program installs its registries from here at start-up.
class MarkupCatalog {
 public:
  MarkupCatalog() = delete;

  // A new registry with the toolkit's rows and then the markup layer's (which win a shared name);
  // hands the markup layer's inspector data over once per process.
  static std::shared_ptr<ControlRegistry> CreateDefault();
  static void RegisterInspectorTable();
  // Adds (or replaces) a factory for every component the component library ships.
  static void RegisterPlatformComponents(const std::shared_ptr<ControlRegistry>& registry);
  // Installs the default registry and, as a separate registry, the platform one (the default's
  // content and the system components) as ControlRegistry's defaults; once per process, later
  // calls change nothing.
  static void Install();
};

}  // namespace markup
