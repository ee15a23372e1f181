#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>

#include "markup/documents/CaseInsensitiveMap.h"
#include "tirsane/catalog/ControlRow.h"

namespace tirsane {
class UiElement;
}

namespace markup {

// Where a markup type name ("Label", "stackpanel") becomes a new control: table rows by name and
// class, and factories registered by name (components), which shadow rows of the same name. Filled
// before use and afterwards only read, on the main thread.
class ControlRegistry {
 public:
  using Factory = std::function<std::shared_ptr<tirsane::UiElement>()>;

  // The toolkit's rows, then the markup layer's; built once per process on first use.
  static const std::shared_ptr<ControlRegistry>& Default();
  // A new registry with the toolkit's rows and then the markup layer's (which win a shared name);
  // hands the markup layer's inspector data over once per process.
  static std::shared_ptr<ControlRegistry> CreateDefault();
  static void RegisterInspectorTable();
  // Everything Default holds plus a factory for each system component, under its markup name. A
  // separate registry: registering on one never changes the other.
  static const std::shared_ptr<ControlRegistry>& Platform();
  // Adds (or replaces) a factory for every component the component library ships.
  static void RegisterPlatformComponents(const std::shared_ptr<ControlRegistry>& registry);

  // Registers every row in order; a row whose class is not an element is an argument error naming
  // "rows", and the rows before it stay registered.
  void RegisterTable(std::span<const tirsane::ControlRow> rows);
  // A factory under a markup name; it shadows a table row of the same name.
  void RegisterFactory(std::string_view name, Factory factory);

  // A new element each call; an unknown name is a MarkupException.
  std::shared_ptr<tirsane::UiElement> CreateInstance(std::string_view name) const;
  bool IsRegistered(std::string_view name) const;

 private:
  CaseInsensitiveMap<const tirsane::TypeDescriptor*> typesByName_;
  CaseInsensitiveMap<Factory> factoriesByName_;
  std::unordered_map<const tirsane::TypeDescriptor*, std::shared_ptr<tirsane::UiElement> (*)()>
      factoriesByType_;
};

}  // namespace markup
