#include "host/composition/HostComposition.h"

#include "base/DateTime.h"
#include "base/ServiceCollection.h"
#include "host/composition/TimeProvider.h"
#include "host/settings/IHostSettingsStore.h"
#include "host/settings/ProfileHostSettings.h"

namespace host {

CompositionContext HostComposition::AddHostCore(base::ServiceCollection& services,
                                                const HaulvaneAppOptions& options,
                                                std::shared_ptr<IHostSettingsStore> hostSettings,
                                                std::optional<ProcessVariables> variables) {
  // The modules ask for local times as they load.
  base::DateTime::PreloadTimeZones();
  if (!hostSettings) hostSettings = ProfileHostSettings::For(options);
  services.AddSingleton<IHostSettingsStore>(hostSettings);
  services.AddSingleton<TimeProvider>(TimeProvider::System());
  return CompositionContext{options, std::move(hostSettings), std::move(variables), nullptr};
}

base::ServiceCollection& HostComposition::AddManifest(base::ServiceCollection& services,
                                                      const HaulvaneAppManifest& manifest,
                                                      const CompositionContext& context) {
  manifest.Validate();
  for (const auto* list : {&manifest.Modules, &manifest.HeadlessModules()}) {
    for (const auto& composition : *list) {
      if (composition.Register) (*composition.Register)(services, context);
    }
  }
  return services;
}

bool HostComposition::ReportsFaults(const HaulvaneAppManifest& manifest) {
  for (const auto* list : {&manifest.Modules, &manifest.HeadlessModules()}) {
    for (const auto& composition : *list) {
      if (composition.Key == "monitor") return true;
    }
  }
  return false;
}

}  // namespace host
