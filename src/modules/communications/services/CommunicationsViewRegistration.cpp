/*
 * Registers what the communications screens read from: a clock and three services built over the
 * message store. The services are made by factories that look up their dependencies in the
 * provider, so an earlier registration of the clock by the host is the one they receive.
 */
#include "modules/communications/services/CommunicationsViewRegistration.h"

#include "base/ServiceProvider.h"
#include "modules/communications/services/MessageLogService.h"
#include "modules/communications/services/OverviewService.h"
#include "modules/communications/services/ReportingService.h"

namespace modules::communications {

base::ServiceCollection& CommunicationsViewRegistration::AddCommunicationsViews(
    base::ServiceCollection& services) {
  services.TryAddSingleton<base::TimeProvider>(base::TimeProvider::System());
  services.TryAddSingleton<OverviewService>([](base::ServiceProvider& provider) {
    // The message store is not added here; the host has to register it before this service is
    // resolved.
    return std::make_shared<OverviewService>(provider.GetRequiredService<IMessageStore>(),
                                             provider.GetRequiredService<base::TimeProvider>());
  });
  services.TryAddSingleton<MessageLogService>([](base::ServiceProvider& provider) {
    return std::make_shared<MessageLogService>(provider.GetRequiredService<IMessageStore>());
  });
  services.TryAddSingleton<ReportingService>([](base::ServiceProvider& provider) {
    return std::make_shared<ReportingService>(provider.GetRequiredService<IMessageStore>(),
                                              provider.GetRequiredService<base::TimeProvider>());
  });
  return services;
}

}  // namespace modules::communications
