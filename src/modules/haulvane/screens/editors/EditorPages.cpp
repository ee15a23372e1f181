/*
 * Puts the equipment list into the registry and gives it an in-place editor, both built on the
 * same query and command ports.
 */
#include "modules/haulvane/screens/editors/EditorPages.h"

#include "modules/haulvane/screens/HaulvaneHostedModule.h"
#include "modules/haulvane/screens/HaulvaneRegistry.h"
#include "modules/haulvane/screens/editors/EquipmentEditorPage.h"
#include "modules/haulvane/screens/editors/EquipmentPage.h"
#include "modules/haulvane/services/HaulvaneUseCases.h"

namespace modules::haulvane {

void RegisterEditorPages(HaulvaneRegistry& registry) {
  HaulvaneApp& app = registry.App();
  const HaulvaneUseCases& uc = registry.Ports();
  app.Equipment =
      registry.AddList("Equipment", std::make_shared<EquipmentPage>(uc.Equipment, uc.EquipmentCommands));
  // The factory holds the ports by reference, so they must outlive it. An empty unit opens the
  // editor for a new one; without a query port it returns null.
  registry.EditsInPlace(app.Equipment, [&uc](const std::optional<EquipmentUnit>& unit) {
    return uc.Equipment ? std::make_shared<EquipmentEditorPage>(uc.Equipment, unit, uc.EquipmentCommands)
                        : nullptr;
  });
}

}  // namespace modules::haulvane
