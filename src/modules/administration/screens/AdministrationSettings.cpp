/*
 * Declares the platform address, the edition and the refresh cadence on the schema the host hands
 * in. Contribute only describes these settings: no value is read or stored here. The ids come from
 * the class's constants, so code that looks a value up should use the same constants and not
 * repeat the text.
 */
#include "modules/administration/screens/AdministrationSettings.h"

#include <memory>

#include "host/settings/SettingDefinition.h"
#include "host/settings/SettingsSchema.h"

namespace modules::administration {

void AdministrationSettings::Contribute(host::SettingsSchema& schema) {
  using host::SettingDefinition;
  using host::SettingKind;
  using host::SettingScope;
  // The address and the edition are scoped to the workspace, while the refresh cadence further
  // down belongs to the user.
  schema.Register(std::make_shared<SettingDefinition>(SettingDefinition{
      .Id = PlatformUrl,
      .Label = "Platform URL",
      .Description = "The Tirsane platform this install is administered through. https only. Settings stays "
                     "reachable when the platform does not answer, so this can be corrected without it.",
      .Category = "Administration",
      .Kind = SettingKind::String,
      .Default = std::string(),
      .Scope = SettingScope::Workspace}));
  // The default is display text, not the name of an edition, so code that reads this setting can
  // meet "Read from the platform" as its value.
  schema.Register(std::make_shared<SettingDefinition>(SettingDefinition{
      .Id = Edition,
      .Label = "Edition",
      .Description =
          "Whether this install is the factory or a customer, as the platform's /health reports it. "
          "There is no choice to make: no answer is no edition.",
      .Category = "Administration",
      .Kind = SettingKind::String,
      .Default = std::string("Read from the platform"),
      .Scope = SettingScope::Workspace,
      .ReadOnly = true}));
  // Recorded for the day a section refreshes on its own; nothing reads it yet.
  schema.Register(std::make_shared<SettingDefinition>(SettingDefinition{
      .Id = RefreshCadence,
      .Label = "Refresh",
      .Description = "How often the open section reads the platform again.",
      .Category = "Administration",
      .Kind = SettingKind::Enum,
      .Default = std::string("Every 5 minutes"),
      .Options = std::vector<std::string>{"Every 5 minutes", "Manual", "Every minute", "Every 15 minutes"},
      .Scope = SettingScope::User}));
}

}  // namespace modules::administration
