#include "markup/loader/ControlRegistry.h"

#include <atomic>
#include <string>

#include "base/Exceptions.h"
#include "markup/components/ComponentFactory.h"
#include "markup/components/ComponentLibrary.h"
#include "markup/components/ComponentNames.h"
#include "markup/documents/MarkupException.h"
#include "markup/loader/MarkupControlTable.h"
#include "tirsane/catalog/InspectableTypes.h"
#include "tirsane/catalog/ToolkitControlTable.h"
#include "tirsane/scene/UiElement.h"

namespace markup {

const std::shared_ptr<ControlRegistry>& ControlRegistry::Default() {
  static const std::shared_ptr<ControlRegistry> registry = CreateDefault();
  return registry;
}

const std::shared_ptr<ControlRegistry>& ControlRegistry::Platform() {
  static const std::shared_ptr<ControlRegistry> registry = [] {
    Default();
    auto platform = CreateDefault();
    RegisterPlatformComponents(platform);
    return platform;
  }();
  return registry;
}

void ControlRegistry::RegisterPlatformComponents(const std::shared_ptr<ControlRegistry>& registry) {
  if (!registry) throw base::ArgumentNullException("registry");
  auto depth = ComponentFactory::NewDepthCounter();
  // The factories hold the registry weakly: it owns them.
  std::weak_ptr<const ControlRegistry> weak = registry;
  for (const auto& id : ComponentLibrary::Shipped()) {
    std::string name = ComponentNames::For(id);
    registry->RegisterFactory(name, ComponentFactory(name, id, weak, depth));
  }
}

std::shared_ptr<ControlRegistry> ControlRegistry::CreateDefault() {
  auto registry = std::make_shared<ControlRegistry>();
  registry->RegisterTable(tirsane::ToolkitControlTable::Controls());
  registry->RegisterTable(MarkupControlTable::Controls());
  RegisterInspectorTable();
  return registry;
}

void ControlRegistry::RegisterInspectorTable() {
  static std::atomic<bool> registered{false};
  if (registered.exchange(true)) return;
  tirsane::InspectableTypes::Add(MarkupControlTable::Inspectable(), MarkupControlTable::Models(),
                                 MarkupControlTable::EnumValues());
}

void ControlRegistry::RegisterTable(std::span<const tirsane::ControlRow> rows) {
  for (const auto& row : rows) {
    if (row.Type == nullptr || !row.Type->DerivesFrom(tirsane::TypeOf<tirsane::UiElement>()))
      throw base::ArgumentException(
          (row.Type ? row.Type->Name() : std::string("(none)")) + " is not a UiElement.", "rows");
    typesByName_.Set(row.Name, row.Type);
    factoriesByType_[row.Type] = row.Factory;
  }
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
  return factoriesByType_.at(*type)();
}

bool ControlRegistry::IsRegistered(std::string_view name) const {
  return factoriesByName_.Contains(name) || typesByName_.Contains(name);
}

}  // namespace markup
