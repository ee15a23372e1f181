#include "modules/monitor/screens/MonitorSettingsContributor.h"

#include <memory>

#include "host/settings/SettingDefinition.h"
#include "host/settings/SettingsSchema.h"

namespace modules::monitor {

void MonitorSettingsContributor::Contribute(host::SettingsSchema& schema) {
  // A workspace setting by its definition, though the binding keeps the install's value in the User
  // layer: the install, not the workspace, is where it lives.
  schema.Register(std::make_shared<host::SettingDefinition>(host::SettingDefinition{
      .Id = RetentionKey,
      .Label = "Occurrences kept for (days)",
      .Description = "How long a fault occurrence and its stack trace are kept before the database drops it. "
                     "Shortening this deletes every occurrence older than the new window. Fault groups are "
                     "kept forever, so a group's count outlives the occurrences it counted.",
      .Category = Category,
      .Kind = host::SettingKind::Int,
      .Default = host::SettingValue(std::int32_t{DefaultDays}),
      .Scope = host::SettingScope::Workspace}));
}

}  // namespace modules::monitor
