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
  app.Equipment = std::make_shared<EquipmentPage>(uc.Equipment, uc.EquipmentCommands);
  registry.Table().Add("Equipment", app.Equipment);
  registry.LoadsWithModule(app.Equipment);
  app.Equipment->EditorRequested.Subscribe([&registry](const std::optional<EquipmentUnit>& unit) {
    const HaulvaneUseCases& uc = registry.Ports();
    if (!uc.Equipment) return;
    registry.OpenEditor(
        [&] { return std::make_shared<EquipmentEditorPage>(uc.Equipment, unit, uc.EquipmentCommands); },
        registry.App().Equipment, HaulvaneRegistry::Requery(registry.App().Equipment));
  });
}

}  // namespace modules::haulvane
