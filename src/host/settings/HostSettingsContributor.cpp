/*
 * Describes the environment setting and registers it in the schema it is handed. The host settings
 * store is consulted only to decide whether the definition is read-only, never for the value
 * itself.
 */
#include "host/settings/HostSettingsContributor.h"

#include "base/Exceptions.h"
#include "host/settings/HostSettingKeys.h"
#include "host/settings/IHostSettingsStore.h"
#include "host/settings/SettingsSchema.h"

namespace host {

HostSettingsContributor::HostSettingsContributor(std::shared_ptr<IHostSettingsStore> hostSettings)
    : hostSettings_(std::move(hostSettings)) {
  // Tests the member, not the parameter: the initialiser list has already moved from the
  // parameter, which is null by now.
  if (!hostSettings_) throw base::ArgumentNullException("hostSettings");
}

void HostSettingsContributor::Contribute(SettingsSchema& schema) {
  auto environment = std::make_shared<SettingDefinition>();
  environment->Id = std::string(HostSettingKeys::Environment);
  environment->Kind = SettingKind::String;
  environment->Category = "Quarnix";
  environment->Label = "Environment";
  // String is a value kind and needs a default, so "no environment" is an empty string rather than
  // an absent Default.
  environment->Default = std::string();
  environment->Scope = SettingScope::User;
  // Fixed when the catalogue is built: the profile's environment is set once.
  environment->ReadOnly = hostSettings_->Get(HostSettingKeys::Environment).has_value();
  environment->Description =
      "The environment this app opens \u2014 dev, stg2, prod. Every database is "
      "<environment>_quarnix_<module>. Lower-case letters and digits; set once per profile \u2014 open a "
      "different profile (--data-dir) for another environment. TIRSANE_ENVIRONMENT, when set, wins. Read "
      "at launch.";
  schema.Register(std::move(environment));
}

}  // namespace host
