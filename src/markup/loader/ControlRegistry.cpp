/*
 * Maps markup type names to factories and tells which class an element belongs to, with one pair
 * of registries installed for the whole program. Table rows go in two steps, name to class and
 * class to factory, while named factories are kept apart and tried first. Registration fills these
 * tables before CreateInstance, IsRegistered and ClassOf read them; there is no locking.
 */
#include "markup/loader/ControlRegistry.h"

#include <string>

#include "base/Exceptions.h"
#include "markup/documents/MarkupException.h"
#include "tirsane/catalog/TypeDescriptor.h"
#include "tirsane/scene/UiElement.h"

namespace markup {

namespace {

struct Installed {
  std::shared_ptr<ControlRegistry> defaults;
  std::shared_ptr<ControlRegistry> platform;
};

Installed& InstalledSlots() {
  // Created on the first call, so it does not depend on the initialisation order of other statics.
  static Installed installed;
  return installed;
}

const std::shared_ptr<ControlRegistry>& RequireInstalled(const std::shared_ptr<ControlRegistry>& registry) {
  if (!registry)
    throw base::InvalidOperationException(
        "No control registry is installed; the program installs markup's catalogue at start-up.");
  // Returns the slot itself, so a reference held across a later install sees the new registry;
  // copy the pointer to keep the old one.
  return registry;
}

}  // namespace

const std::shared_ptr<ControlRegistry>& ControlRegistry::Default() {
  return RequireInstalled(InstalledSlots().defaults);
}

const std::shared_ptr<ControlRegistry>& ControlRegistry::Platform() {
  return RequireInstalled(InstalledSlots().platform);
}

void ControlRegistry::InstallDefaults(std::shared_ptr<ControlRegistry> defaults,
                                      std::shared_ptr<ControlRegistry> platform) {
  if (!defaults) throw base::ArgumentNullException("defaults");
  if (!platform) throw base::ArgumentNullException("platform");
  // Reached only when both arguments are set, so a refused install leaves the earlier pair in
  // place.
  InstalledSlots() = {std::move(defaults), std::move(platform)};
}

void ControlRegistry::RegisterTable(std::span<const tirsane::ControlRow> rows) {
  for (const auto& row : rows) {
    if (row.Type == nullptr || !row.Type->DerivesFrom(tirsane::TypeOf<tirsane::UiElement>()))
      throw base::ArgumentException(
          (row.Type ? row.Type->Name() : std::string("(none)")) + " is not a UiElement.", "rows");
    typesByName_.Set(row.Name, row.Type);
    // Keyed by class, not name: if two rows name the same class, both names create through the
    // factory of the later row.
    factoriesByType_[row.Type] = row.Factory;
  }
}

void ControlRegistry::RegisterClasses(std::span<const tirsane::TypeDescriptor* const> classes) {
  // Later calls append, so a more derived class must be registered no later than its base, across
  // calls as well.
  classes_.insert(classes_.end(), classes.begin(), classes.end());
}

void ControlRegistry::RegisterProperties(std::span<const tirsane::PropertyRow> rows) {
  // May reallocate, which invalidates spans handed out earlier by Properties().
  properties_.insert(properties_.end(), rows.begin(), rows.end());
}

void ControlRegistry::RegisterFactory(std::string_view name, Factory factory) {
  if (!factory) throw base::ArgumentNullException("factory");
  factoriesByName_.Set(name, std::move(factory));
}

std::shared_ptr<tirsane::UiElement> ControlRegistry::CreateInstance(std::string_view name) const {
  if (const Factory* factory = factoriesByName_.Find(name)) return (*factory)();
  const tirsane::TypeDescriptor* const* type = typesByName_.Find(name);
  if (type == nullptr)
    throw MarkupException(
        "Control type '" + std::string(name) +
        "' is not registered. Register it on the ControlRegistry (RegisterAssembly for a whole "
        "assembly).");
  // The lookup finds an entry because RegisterTable writes the name and the class's factory
  // together.
  return factoriesByType_.at(*type)();
}

bool ControlRegistry::IsRegistered(std::string_view name) const {
  return factoriesByName_.Contains(name) || typesByName_.Contains(name);
}

const tirsane::TypeDescriptor& ControlRegistry::ClassOf(const tirsane::UiElement& element) const {
  auto* probe = const_cast<tirsane::UiElement*>(&element);
  // The first class that accepts the element wins, which is why the order of registration matters.
  for (const auto* type : classes_)
    if (type->CastElement(probe) != nullptr) return *type;
  return tirsane::ClassOf(element);
}

}  // namespace markup
