/*
 * Drives HostComposition through a real ServiceCollection and checks both what it returns and what
 * a provider built from that collection resolves. AddHostCore yields a CompositionContext, and
 * AddManifest hands such a context to the compositions of a manifest in order. The frame
 * dispatcher's registration is checked the same way, including the refusal of a second one.
 * Profiles live under a TestFolder, so file effects can be asserted on disk.
 */
#include "host/composition/HostComposition.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/Exceptions.h"
#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "host/TestFolder.h"
#include "host/composition/TimeProvider.h"
#include "host/settings/ProfileHostSettings.h"
#include "host/window/FrameDispatcherRegistration.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace host {
namespace {

// Registered once per composition under one service type, so the order of the resolved instances
// shows the order of registration.
struct Marker {
  std::string Name;
};

TEST(HostCompositionTest, AddHostCoreRegistersTheProfileStoreAndTheClock) {
  host_tests::TestFolder folder;
  HaulvaneAppOptions options{folder / "profile", false, true};
  base::ServiceCollection services;
  auto context = HostComposition::AddHostCore(services, options);
  auto provider = services.BuildServiceProvider();

  auto settings = provider->GetRequiredService<IHostSettingsStore>();
  // The context and the provider must share one store object; two stores over the same file could
  // disagree after a Set.
  EXPECT_EQ(settings, context.HostSettings);
  // Set alone has to reach the disk: the next line looks for the file with no flush or disposal in
  // between.
  settings->Set("host.theme", std::string("light"));
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "profile" / "host-settings.json"));
  EXPECT_EQ(provider->GetRequiredService<TimeProvider>(), TimeProvider::System());
  EXPECT_EQ(context.Options, options);
  EXPECT_EQ(context.Variables, std::nullopt);
  EXPECT_EQ(context.Relay, nullptr);
}

TEST(HostCompositionTest, AddHostCoreKeepsAGivenStoreAndVariables) {
  host_tests::TestFolder folder;
  auto given = ProfileHostSettings::For({folder / "elsewhere", false, true});
  auto variables = ProcessVariables::From([](std::string_view) { return std::nullopt; },
                                          [](std::string_view, const std::optional<std::string>&) {});
  base::ServiceCollection services;
  auto context = HostComposition::AddHostCore(services, {folder / "profile", false, true}, given, variables);
  EXPECT_EQ(context.HostSettings, given);
  EXPECT_EQ(context.Variables, variables);
  EXPECT_EQ(services.BuildServiceProvider()->GetService<IHostSettingsStore>(), given);
  // With a store given, the options' own profile folder must not even be created as a side effect.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "profile"));
}

TEST(HostCompositionTest, AddManifestRunsModulesThenHeadlessOverOneContext) {
  std::vector<std::string> ran;
  CompositionContext seen;
  // Each composition notes its key, keeps a copy of the context it got and registers a Marker, so
  // a single run shows order, context and registration.
  auto record = [&](const char* key) {
    return ModuleComposition::Of(key,
                                 [&, key](base::ServiceCollection& services, const CompositionContext& c) {
                                   ran.push_back(key);
                                   seen = c;
                                   services.AddSingleton<Marker>(std::make_shared<Marker>(Marker{key}));
                                 });
  };
  // The keys are out of alphabetical order, so sorting would show. "later" has a null callback and
  // must be passed over without an error, leaving three runs from four entries.
  HaulvaneAppManifest manifest{"T",
                               "p",
                               {record("b"), record("a"), ModuleComposition::Of("later", nullptr)},
                               std::vector{record("c")}};
  host_tests::TestFolder folder;
  CompositionContext context{{folder / "p", true, true}, nullptr, std::nullopt, nullptr};
  base::ServiceCollection services;
  // The same collection comes back by reference, which lets calls be chained.
  EXPECT_EQ(&HostComposition::AddManifest(services, manifest, context), &services);
  EXPECT_EQ(ran, (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(seen, context);
  auto markers = services.BuildServiceProvider()->GetServices<Marker>();
  ASSERT_EQ(markers.size(), 3u);
  EXPECT_EQ(markers[2]->Name, "c");
}

TEST(HostCompositionTest, AnInvalidManifestRegistersNothing) {
  bool ran = false;
  auto composition =
      ModuleComposition::Of("chat", [&](base::ServiceCollection&, const CompositionContext&) { ran = true; });
  base::ServiceCollection services;
  // The list holds the key "chat" twice. The throw has to come before the first callback, or a
  // rejected manifest would leave the collection half filled.
  EXPECT_THROW(HostComposition::AddManifest(services, {"T", "p", {composition, composition}, {}}, {}),
               base::ArgumentException);
  EXPECT_FALSE(ran);
  EXPECT_TRUE(services.Descriptors().empty());
}

TEST(FrameDispatcherRegistrationTest, OneDispatcherOwnedByTheRegisteringThread) {
  base::ServiceCollection services;
  auto dispatcher = FrameDispatcherRegistration::AddFrameDispatcher(services);
  EXPECT_TRUE(dispatcher->IsOwnerThread());
  EXPECT_EQ(services.BuildServiceProvider()->GetService<tirsane::FrameDispatcher>(), dispatcher);
  // The refusal is caught by hand because EXPECT_THROW alone would not compare the message.
  try {
    FrameDispatcherRegistration::AddFrameDispatcher(services);
    ADD_FAILURE() << "registered twice";
  } catch (const base::InvalidOperationException& e) {
    EXPECT_EQ(e.Message(),
              "A FrameDispatcher is already registered. A scene drains exactly one; register it once, in the "
              "host.");
  }
}

}  // namespace
}  // namespace host
