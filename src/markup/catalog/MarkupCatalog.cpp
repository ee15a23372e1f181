/*
 * Assembles control registries from the toolkit's tables and the markup layer's, and sets up the
 * pair the process uses. Install builds both through CreateDefault and adds the component
 * factories to one of them before handing the two over.
 */
#include "markup/catalog/MarkupCatalog.h"

#include <atomic>
#include <mutex>
#include <string>

#include "base/Exceptions.h"
#include "markup/catalog/MarkupControlTable.h"
#include "markup/components/ComponentFactory.h"
#include "markup/components/ComponentLibrary.h"
#include "markup/components/ComponentNames.h"
#include "markup/loader/ControlRegistry.h"
#include "tirsane/catalog/InspectableTypes.h"
#include "tirsane/catalog/ToolkitControlTable.h"

namespace markup {

std::shared_ptr<ControlRegistry> MarkupCatalog::CreateDefault() {
  auto registry = std::make_shared<ControlRegistry>();
  registry->RegisterTable(tirsane::ToolkitControlTable::Controls());
  registry->RegisterTable(MarkupControlTable::Controls());
  registry->RegisterClasses(MarkupControlTable::Classes());
  registry->RegisterProperties(MarkupControlTable::Properties());
  RegisterInspectorTable();
  return registry;
}

void MarkupCatalog::RegisterInspectorTable() {
  static std::atomic<bool> registered{false};
  // The exchange returns the old flag, so of several threads one gets through; the others return
  // at once, without waiting for Add to finish.
  if (registered.exchange(true)) return;
  tirsane::InspectableTypes::Add(MarkupControlTable::Inspectable(), MarkupControlTable::Models(),
                                 MarkupControlTable::EnumValues());
}

void MarkupCatalog::RegisterPlatformComponents(const std::shared_ptr<ControlRegistry>& registry) {
  if (!registry) throw base::ArgumentNullException("registry");
  // All factories share this one counter instead of each starting its own.
  auto depth = ComponentFactory::NewDepthCounter();
  // The factories hold the registry weakly: it owns them.
  std::weak_ptr<const ControlRegistry> weak = registry;
  for (const auto& id : ComponentLibrary::Shipped()) {
    std::string name = ComponentNames::For(id);
    registry->RegisterFactory(name, ComponentFactory(name, id, weak, depth));
  }
}

void MarkupCatalog::Install() {
  static std::once_flag once;
  std::call_once(once, [] {
    auto defaults = CreateDefault();
    // A second full build, so that the component factories added to it do not show up in the
    // default registry.
    auto platform = CreateDefault();
    RegisterPlatformComponents(platform);
    ControlRegistry::InstallDefaults(std::move(defaults), std::move(platform));
  });
}

}  // namespace markup
