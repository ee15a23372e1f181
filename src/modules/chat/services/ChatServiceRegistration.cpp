/*
 * Registers the chat module's model access, tool catalog, key store, default probe and launcher,
 * and its services as singletons. Each registration uses the TryAdd form, so one made earlier for
 * the same type stays in place and a host can supply its own beforehand. The entries given as
 * lambdas run when the service is resolved, so what they look up can be registered after this
 * call. IChatStore and ILudrinSync are not registered here; the services that use them look them
 * up as required and cannot be resolved without them.
 */
#include "modules/chat/services/ChatServiceRegistration.h"

#include "base/ServiceProvider.h"
#include "base/TimeProvider.h"
#include "modules/chat/agents/AgentChatClient.h"
#include "modules/chat/agents/AgentToolAssembly.h"
#include "modules/chat/agents/OpenAiModelClient.h"
#include "modules/chat/contracts/IApiKeyStore.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/contracts/ILudrinSync.h"
#include "modules/chat/contracts/IRunLauncher.h"
#include "modules/chat/contracts/IRunnerProbe.h"
#include "modules/chat/contracts/IWorkflowEngine.h"
#include "modules/chat/contracts/ModelClient.h"
#include "modules/chat/services/AgentService.h"
#include "modules/chat/services/ClientModelProbe.h"
#include "modules/chat/services/ConnectionProbeService.h"
#include "modules/chat/services/FileApiKeyStore.h"
#include "modules/chat/services/HomeService.h"
#include "modules/chat/services/ProjectService.h"
#include "modules/chat/services/RunService.h"
#include "modules/chat/services/RunnerRegistry.h"
#include "modules/chat/services/ScheduleService.h"
#include "modules/chat/services/SessionService.h"
#include "modules/chat/services/SettingsMaintenanceService.h"
#include "modules/chat/services/SettingsService.h"
#include "modules/chat/services/WorkflowService.h"
#include "modules/chat/workflows/WorkflowEngine.h"

namespace modules::chat {
namespace {

using Provider = base::ServiceProvider;

std::shared_ptr<IChatStore> Store(Provider& p) {
  return p.GetRequiredService<IChatStore>();
}
std::shared_ptr<ILudrinSync> Sync(Provider& p) {
  return p.GetRequiredService<ILudrinSync>();
}
// Finds the system clock registered below unless the host registered another one first, which then
// reaches the services built through this helper.
std::shared_ptr<base::TimeProvider> Clock(Provider& p) {
  return p.GetRequiredService<base::TimeProvider>();
}

// The one shared key store that keeps nothing.
std::shared_ptr<IApiKeyStore> SharedNoApiKeys() {
  // A function-local static is initialised once, even with several threads calling, so callers
  // share the same instance.
  static const auto none = std::make_shared<NoApiKeys>();
  return none;
}

}  // namespace

base::ServiceCollection& ChatServiceRegistration::AddChatServices(
    base::ServiceCollection& services, std::optional<std::filesystem::path> keyFolder) {
  // Built right away, since it needs nothing from the provider; the entries that depend on other
  // services use lambdas instead.
  services.TryAddSingleton<IModelClientFactory>(
      std::shared_ptr<IModelClientFactory>(std::make_shared<OpenAiModelClientFactory>()));
  services.TryAddSingleton<IModelProbe>([](Provider& p) -> std::shared_ptr<IModelProbe> {
    // Looked up on resolution, so the probe works with the model client factory the host chose, if
    // it registered one.
    return std::make_shared<ClientModelProbe>(p.GetService<IModelClientFactory>());
  });
  services.TryAddSingleton<IAgentChatClientFactory>(
      std::shared_ptr<IAgentChatClientFactory>(std::make_shared<OpenAiAgentChatClients>()));
  // Resolved once every module has registered its tool source; a clash of names fails here.
  services.TryAddSingleton<IAgentToolCatalog>([](Provider& p) -> std::shared_ptr<IAgentToolCatalog> {
    // Gathers the tool sources registered by then, which is why the catalog must not be resolved
    // while modules are still registering.
    return std::make_shared<AgentToolAssembly>(p.GetServices<application::IAgentToolSource>());
  });
  // Without a key folder no key store is registered here, and IApiKeyStore stays absent unless the
  // host adds one. Code that resolves it has to allow for that, as the connection probe below
  // does.
  if (keyFolder)
    services.TryAddSingleton<IApiKeyStore>(
        std::shared_ptr<IApiKeyStore>(std::make_shared<FileApiKeyStore>(std::move(*keyFolder))));
  services.TryAddSingleton<base::TimeProvider>(base::TimeProvider::System());
  // The runner probe and the run launcher default to shared do-nothing instances, so the services
  // that require them can be resolved in a host that has neither.
  services.TryAddSingleton<IRunnerProbe>(std::shared_ptr<IRunnerProbe>(NoRunnerProbe::Instance()));
  services.TryAddSingleton<IRunLauncher>(std::shared_ptr<IRunLauncher>(NoRunLauncher::Instance()));
  services.TryAddSingleton<IWorkflowEngine>(
      std::shared_ptr<IWorkflowEngine>(std::make_shared<WorkflowEngine>()));
  services.TryAddSingleton<AgentService>(
      [](Provider& p) { return std::make_shared<AgentService>(Store(p), Sync(p), Clock(p)); });
  services.TryAddSingleton<ConnectionProbeService>([](Provider& p) {
    // An optional lookup, because the key store may be unregistered. The shared store that keeps
    // nothing takes its place, so the probe service gets a store either way.
    auto keys = p.GetService<IApiKeyStore>();
    return std::make_shared<ConnectionProbeService>(p.GetRequiredService<IModelProbe>(),
                                                    keys ? keys : SharedNoApiKeys());
  });
  services.TryAddSingleton<SessionService>(
      [](Provider& p) { return std::make_shared<SessionService>(Store(p), Sync(p), Clock(p)); });
  services.TryAddSingleton<ProjectService>(
      [](Provider& p) { return std::make_shared<ProjectService>(Store(p), Sync(p), Clock(p)); });
  services.TryAddSingleton<SettingsMaintenanceService>(
      [](Provider& p) { return std::make_shared<SettingsMaintenanceService>(Store(p), Clock(p)); });
  services.TryAddSingleton<SettingsService>(
      [](Provider& p) { return std::make_shared<SettingsService>(Store(p)); });
  services.TryAddSingleton<RunService>(
      [](Provider& p) { return std::make_shared<RunService>(Store(p), Sync(p), Clock(p)); });
  services.TryAddSingleton<HomeService>(
      [](Provider& p) { return std::make_shared<HomeService>(Store(p), Clock(p)); });
  // Uses whichever runner probe is registered, which is the default one above unless the host
  // supplied its own.
  services.TryAddSingleton<RunnerRegistry>([](Provider& p) {
    return std::make_shared<RunnerRegistry>(Store(p), p.GetRequiredService<IRunnerProbe>(), Clock(p));
  });
  // The launcher is a required lookup that the default above satisfies, while the store and the
  // sync must come from the host.
  services.TryAddSingleton<ScheduleService>([](Provider& p) {
    return std::make_shared<ScheduleService>(Store(p), Sync(p), p.GetRequiredService<IRunLauncher>(),
                                             Clock(p));
  });
  services.TryAddSingleton<WorkflowService>([](Provider& p) {
    return std::make_shared<WorkflowService>(Store(p), Sync(p), p.GetRequiredService<IWorkflowEngine>(),
                                             Clock(p));
  });
  // Hands back the same collection so that calls can be chained.
  return services;
}

}  // namespace modules::chat
