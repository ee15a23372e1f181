#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "markup/documents/CaseInsensitiveMap.h"
#include "tirsane/catalog/ControlRow.h"
#include "tirsane/catalog/PropertyRow.h"

namespace tirsane {
class UiElement;
}

namespace markup {

// Where a markup type name ("Label", "stackpanel") becomes a new control: table rows by name and
// class, and factories registered by name (components), which shadow rows of the same name. It also
// knows the element classes and property rows added beside the toolkit's, so the loader and its
// readers ask it which class an element is and which properties exist. Filled before use and
// afterwards only read, on the main thread.
class ControlRegistry {
 public:
  using Factory = std::function<std::shared_ptr<tirsane::UiElement>()>;

  // The registries the program installs at start-up: Default holds the controls, Platform those and a
  // factory for each system component. Each is an invalid-operation error before the install.
  static const std::shared_ptr<ControlRegistry>& Default();
  static const std::shared_ptr<ControlRegistry>& Platform();
  // Before any use, on the main thread; a later install replaces the earlier one.
  static void InstallDefaults(std::shared_ptr<ControlRegistry> defaults,
                              std::shared_ptr<ControlRegistry> platform);

  // Registers every row in order; a row whose class is not an element is an argument error naming
  // "rows", and the rows before it stay registered.
  void RegisterTable(std::span<const tirsane::ControlRow> rows);
  // A factory under a markup name; it shadows a table row of the same name.
  void RegisterFactory(std::string_view name, Factory factory);

  // Element classes beside the toolkit's, most derived first; ClassOf tries them before the catalogue.
  void RegisterClasses(std::span<const tirsane::TypeDescriptor* const> classes);
  // Property rows beside the toolkit's, which markup reads and writes by name.
  void RegisterProperties(std::span<const tirsane::PropertyRow> rows);

  // A new element each call; an unknown name is a MarkupException.
  std::shared_ptr<tirsane::UiElement> CreateInstance(std::string_view name) const;
  bool IsRegistered(std::string_view name) const;
  // The element's nearest class among the registered classes and the catalogue's.
  const tirsane::TypeDescriptor& ClassOf(const tirsane::UiElement& element) const;
  std::span<const tirsane::PropertyRow> Properties() const { return properties_; }

 private:
  CaseInsensitiveMap<const tirsane::TypeDescriptor*> typesByName_;
  CaseInsensitiveMap<Factory> factoriesByName_;
  std::unordered_map<const tirsane::TypeDescriptor*, std::shared_ptr<tirsane::UiElement> (*)()>
      factoriesByType_;
  std::vector<const tirsane::TypeDescriptor*> classes_;
  std::vector<tirsane::PropertyRow> properties_;
};

}  // namespace markup
