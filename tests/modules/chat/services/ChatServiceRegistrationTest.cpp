/*
 * Checks what the chat module puts into a service collection and that a provider built from it can
 * create the services. The main registration is compared by service type and order, first with one
 * service already present and then when repeated. The caller has to add a store and a sync before
 * the provider is built, since the registration brings neither. The relay client registration is
 * tested apart, with a transport that throws on use.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "application/relay/IRelayTransport.h"
#include "base/ServiceProvider.h"
#include "modules/chat/agents/AgentChatClient.h"
#include "modules/chat/agents/AgentToolAssembly.h"
#include "modules/chat/agents/OpenAiModelClient.h"
#include "modules/chat/contracts/IApiKeyStore.h"
#include "modules/chat/contracts/IChatRemote.h"
#include "modules/chat/contracts/IRunLauncher.h"
#include "modules/chat/contracts/IRunnerProbe.h"
#include "modules/chat/contracts/IWorkflowEngine.h"
#include "modules/chat/contracts/ModelClient.h"
#include "modules/chat/services/AgentService.h"
#include "modules/chat/services/ChatClientRegistration.h"
#include "modules/chat/services/ChatServiceRegistration.h"
#include "modules/chat/services/ConnectionProbeService.h"
#include "modules/chat/services/FileApiKeyStore.h"
#include "modules/chat/services/HomeService.h"
#include "modules/chat/services/ProjectService.h"
#include "modules/chat/services/RunService.h"
#include "modules/chat/services/RunnerRegistry.h"
#include "modules/chat/services/ScheduleService.h"
#include "modules/chat/services/ServiceFixture.h"
#include "modules/chat/services/SessionService.h"
#include "modules/chat/services/SettingsMaintenanceService.h"
#include "modules/chat/services/SettingsService.h"
#include "modules/chat/services/WorkflowService.h"
#include "modules/chat/workflows/WorkflowEngine.h"

namespace modules::chat {
namespace {

using service_test::ServiceTest;
using ::testing::ElementsAreArray;

// Throws as soon as anything is sent, so registering the remote or opening its store cannot
// quietly depend on an answer from the relay.
class SilentTransport : public application::IRelayTransport {
 public:
  base::Task<application::RelayReply> SendAsync(application::RelayCall, base::CancellationToken) override {
    throw base::InvalidOperationException("not used");
  }
};

// Answers with an empty list of models and uses no network. It is added after the module's own
// probe to take its place.
class NoModels : public IModelProbe {
 public:
  base::Task<ModelNames> ListModelsAsync(ProviderAccount, std::optional<std::string>,
                                         base::CancellationToken) override {
    co_return ModelNames{};
  }
};

// Keeps the order and the repeats of the collection, so the caller can compare the exact sequence
// of registrations.
std::vector<std::type_index> Types(const base::ServiceCollection& services) {
  std::vector<std::type_index> types;
  for (const auto& descriptor : services.Descriptors()) types.push_back(descriptor.ServiceType);
  return types;
}

// Adds nothing to the shared fixture; it gives this suite its own name along with the ready store,
// sync and clock.
class ChatServiceRegistrationTest : public ServiceTest {};

TEST_F(ChatServiceRegistrationTest, AddChatServicesKeepsWhatIsThereAndAddsTheRestInOrder) {
  base::ServiceCollection services;
  // Registered before the module's services, to show that an existing registration is respected
  // and not added a second time.
  auto mine = std::make_shared<SessionService>(store_, sync_, clock_);
  services.AddSingleton<SessionService>(mine);
  // Compares addresses because the method must return the very collection it was given, which lets
  // calls be chained.
  EXPECT_EQ(&ChatServiceRegistration::AddChatServices(services), &services);
  // SessionService stands first just because it was there before. No key store type appears in the
  // list, since no key folder was passed.
  EXPECT_THAT(Types(services),
              ElementsAreArray(std::vector<std::type_index>{
                  typeid(SessionService), typeid(IModelClientFactory), typeid(IModelProbe),
                  typeid(IAgentChatClientFactory), typeid(IAgentToolCatalog), typeid(base::TimeProvider),
                  typeid(IRunnerProbe), typeid(IRunLauncher), typeid(IWorkflowEngine), typeid(AgentService),
                  typeid(ConnectionProbeService), typeid(ProjectService), typeid(SettingsMaintenanceService),
                  typeid(SettingsService), typeid(RunService), typeid(HomeService), typeid(RunnerRegistry),
                  typeid(ScheduleService), typeid(WorkflowService)}));
  // Repeating the call must add nothing: the count stays at the one existing service plus the
  // eighteen added before.
  ChatServiceRegistration::AddChatServices(services);
  EXPECT_EQ(services.Descriptors().size(), 19u);

  // Store and sync are not in the list above, so the host has to supply them for the services that
  // need them. The casts register them under their interface types.
  services.AddSingleton<IChatStore>(std::shared_ptr<IChatStore>(store_));
  services.AddSingleton<ILudrinSync>(std::shared_ptr<ILudrinSync>(sync_));
  services.AddSingleton<IModelProbe>(std::make_shared<NoModels>());
  const auto provider = services.BuildServiceProvider();
  // The same instance must come back, not merely another object of that type.
  EXPECT_EQ(provider->GetService<SessionService>(), mine);
  EXPECT_EQ(provider->GetService<IRunLauncher>(), NoRunLauncher::Instance());
  EXPECT_EQ(provider->GetService<IRunnerProbe>(), NoRunnerProbe::Instance());
  EXPECT_EQ(provider->GetService<base::TimeProvider>(), base::TimeProvider::System());
  EXPECT_TRUE(provider->GetService<AgentService>());
  EXPECT_TRUE(provider->GetService<ConnectionProbeService>());
  EXPECT_TRUE(provider->GetService<SettingsMaintenanceService>());
  EXPECT_TRUE(provider->GetService<RunnerRegistry>());
  EXPECT_TRUE(provider->GetService<ScheduleService>());
  // The cast looks behind the interface, so the check fails if a different engine is registered
  // under the same type.
  EXPECT_TRUE(std::dynamic_pointer_cast<WorkflowEngine>(provider->GetService<IWorkflowEngine>()));
  EXPECT_TRUE(provider->GetService<WorkflowService>());
  EXPECT_TRUE(provider->GetService<HomeService>());
  EXPECT_TRUE(
      std::dynamic_pointer_cast<OpenAiModelClientFactory>(provider->GetService<IModelClientFactory>()));
  EXPECT_TRUE(
      std::dynamic_pointer_cast<OpenAiAgentChatClients>(provider->GetService<IAgentChatClientFactory>()));
  EXPECT_TRUE(std::dynamic_pointer_cast<AgentToolAssembly>(provider->GetService<IAgentToolCatalog>()));
  // Without a key folder no key store: the composition falls back to keeping none.
  EXPECT_FALSE(provider->GetService<IApiKeyStore>());

  base::ServiceCollection withKeys;
  // Passing a folder is what turns the key store on. The assertion looks at the concrete type and
  // stores no key.
  ChatServiceRegistration::AddChatServices(withKeys,
                                           std::filesystem::temp_directory_path() / "qx-keys-unused");
  EXPECT_TRUE(std::dynamic_pointer_cast<FileApiKeyStore>(
      withKeys.BuildServiceProvider()->GetService<IApiKeyStore>()));
}

TEST(ChatClientRegistration, AddsTheRelayRemoteOrNothing) {
  base::ServiceCollection services;
  // Caught by hand because the name of the parameter is checked as well as the exception type;
  // ADD_FAILURE covers the case where nothing is thrown.
  try {
    ChatClientRegistration::AddChatClient(services, nullptr);
    ADD_FAILURE() << "a missing relay client was taken";
  } catch (const base::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "relay");
  }
  // The argument is checked before anything is registered, so a refused call leaves the collection
  // as it was.
  EXPECT_TRUE(services.Descriptors().empty());

  auto relay = std::make_shared<application::RelayClient>(std::make_shared<SilentTransport>(), "prod");
  ChatClientRegistration::AddChatClient(services, relay);
  ChatClientRegistration::AddChatClient(services, relay);
  EXPECT_EQ(services.Descriptors().size(), 2u);  // a plain add: the last one wins
  // The remote is registered as a finished object and not as a recipe for building one later.
  EXPECT_TRUE(services.IsReadyInstance<IChatRemote>());
  EXPECT_TRUE(services.BuildServiceProvider()->GetService<IChatRemote>()->OpenStore());
}

}  // namespace
}  // namespace modules::chat
