#include "host/root/HaulvaneAppComposition.h"

#include <filesystem>

#include "application/PendingWork.h"
#include "application/relay/RelayClient.h"
#include "base/ErrorSentence.h"
#include "base/Exceptions.h"
#include "base/Files.h"
#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "base/Text.h"
#include "base/http/CurlHttpHandler.h"
#include "host/composition/HaulvaneApp.h"
#include "host/composition/HostComposition.h"
#include "host/composition/IAcceleratorTarget.h"
#include "host/composition/IFormsWatcher.h"
#include "host/composition/IHostedModule.h"
#include "host/data/HaulvaneDataApi.h"
#include "host/data/OfflineRelay.h"
#include "host/home/HomeForms.h"
#include "host/home/HomeFormsWatcher.h"
#include "host/home/HomeHostedModule.h"
#include "host/home/HomeShell.h"
#include "host/install/InstallConnectionStore.h"
#include "host/launch/ProfileLock.h"
#include "host/root/ProfileWriteCheck.h"
#include "host/settings/HostSettingKeys.h"
#include "host/settings/HostSettingsContributor.h"
#include "host/settings/IHostSettingsStore.h"
#include "host/settings/ProfileHostSettings.h"
#include "host/settings/SettingsCatalog.h"
#include "host/settings/SettingsNavigator.h"
#include "host/settings/SettingsRows.h"
#include "host/settings/SettingsStore.h"
#include "host/settings/SettingsSurface.h"
#include "host/shell/HaulvaneHostServices.h"
#include "host/shell/HaulvaneHostShell.h"
#include "host/shell/NoSettingsSurface.h"
#include "host/signin/IInstallSession.h"
#include "host/signin/InstallSignIn.h"
#include "host/signin/MsalSignInSession.h"
#include "host/window/FrameDispatcherRegistration.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/FontDefaults.h"

namespace host {

namespace {

base::Task<> LoadOneAsync(std::shared_ptr<IHostedModule> module, base::CancellationToken cancellation,
                          HaulvaneAppComposition::FailureRecorder failed) {
  std::exception_ptr failure;
  try {
    base::Task<> loading = module->LoadAsync(cancellation);
    if (!loading.IsNull()) co_await loading;
  } catch (const base::OperationCanceledException&) {
    if (!cancellation.IsCancellationRequested()) failure = std::current_exception();
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) failed(module->Key(), failure);
}

// The sign-in the start initialises: the install session's, else the user sign-in's, when not signed in.
base::Task<> InitializeSignInAsync(base::ServiceProvider& services) {
  if (auto install = services.GetService<IInstallSession>()) {
    auto session = install->SignInSession();
    if (!session || session->State() != SignInState::SignedIn) return install->InitializeAsync();
    return {};
  }
  if (auto session = services.GetService<MsalSignInSession>()) {
    if (session->State() != SignInState::SignedIn) return session->InitializeAsync();
  }
  return {};
}

// A profile moved from under the window refuses every save from then on (its lock's check): the notice
// bar says so once, on the frame thread, over any other notice of the profile's.
void SayWhenTheProfileMoves(const std::shared_ptr<HaulvaneApp>& app) {
  std::weak_ptr<HaulvaneApp> weak = app;
  ProfileLock::Moved().Subscribe([weak](const std::string& profile) {
    auto running = weak.lock();
    if (!running || !running->Dispatcher()) return;
    running->Dispatcher()->Post([weak, profile] {
      auto shown = weak.lock();
      if (!shown) return;
      shown->SetProfileNotice(
          EnvironmentNotice{"This profile was moved", ProfileLock::MovedSentence(profile)});
      shown->RefreshLoadState();
    });
  });
}

}  // namespace

base::ServiceCollection HaulvaneAppComposition::BuildServices(
    const HaulvaneAppManifest& manifest, const HaulvaneAppOptions& options,
    std::shared_ptr<IHostedModule> home, std::shared_ptr<IHostSettingsStore> hostSettings,
    std::shared_ptr<IInstallSession> installSession, std::shared_ptr<application::RelayClient> relay,
    const HostExtensions& extensions) {
  if (!home) throw base::ArgumentNullException("home");
  base::ServiceCollection services;
  FrameDispatcherRegistration::AddFrameDispatcher(services);
  if (installSession) InstallSignIn::Register(services, installSession);
  CompositionContext context = HostComposition::AddHostCore(services, options, std::move(hostSettings));
  if (relay) services.AddSingleton<application::RelayClient>(relay);
  context.Relay = relay ? relay : HaulvaneDataApi::RelayFor(services, context);
  services.AddSingleton<ISettingsContributor>(
      std::make_shared<HostSettingsContributor>(context.HostSettings));
  services.AddSingleton<HaulvaneHostServices>(std::make_shared<HaulvaneHostServices>());
  services.AddSingleton<SettingsNavigator>(std::make_shared<SettingsNavigator>());
  services.AddSingleton<IHostedModule>(std::move(home));
  // Made on first use: by then every composition has added its contributor, whoever asks first.
  services.AddSingleton<SettingsCatalog>(base::ServiceCollection::Factory<SettingsCatalog>(
      [](base::ServiceProvider& provider) { return BuildSettingsCatalog(provider); }));
  services.AddSingleton<SettingsStore>(
      base::ServiceCollection::Factory<SettingsStore>([](base::ServiceProvider& provider) {
        return BuildSettingsStore(*provider.GetRequiredService<SettingsCatalog>(), provider);
      }));
  HostComposition::AddManifest(services, manifest, context);
  if (extensions.AfterCompositions) extensions.AfterCompositions(services, manifest, context);
  return services;
}

base::Task<std::shared_ptr<HaulvaneApp>> HaulvaneAppComposition::BuildAsync(
    const HaulvaneAppManifest& manifest, const HaulvaneAppOptions& options,
    std::shared_ptr<tirsane::UiScene> scene, std::shared_ptr<IInstallSession> installSession,
    std::shared_ptr<application::RelayClient> relay, HostExtensions extensions) {
  // Every composition makes HTTP handlers (the data relay, the modules' clients): the network library
  // loads while the theme's fonts are found, before the composition starts threads of its own. The
  // fonts are found on pool threads too, side by side: the Home shell's first layout needs them.
  base::http::CurlHttpHandler::Preload();
  tirsane::FontDefaults::Preload();
  // A folder named by --data-dir may be the user's own or shared (a sticky 1777 folder): it keeps its
  // mode, and only what the program makes in it is owner-only. The default profile folder is the
  // program's alone, closed even when an older version made it open.
  if (!base::IsBlank(options.DataDir)) {
    if (options.Isolated)
      base::Files::CreateFolder(options.DataDir, "profile folder");
    else
      base::Files::CreatePrivateFolder(options.DataDir, "profile folder");
  }
  auto formsFolder = HomeForms::EnsureFolder(options.DataDir);
  auto home = std::make_shared<HomeShell>(formsFolder, std::move(extensions.FormLoader));
  std::weak_ptr<HomeShell> weakHome = home;
  auto forms = std::make_shared<HomeFormsWatcher>(formsFolder, [weakHome](const std::string& path) {
    if (auto shell = weakHome.lock()) shell->Touched(path);
  });

  // Until the application owns them, a failed composition releases what it made.
  std::shared_ptr<base::ServiceProvider> provider;
  std::shared_ptr<HaulvaneApp> app;
  try {
    provider = BuildServices(manifest, options, std::make_shared<HomeHostedModule>(home), nullptr,
                             installSession, relay, extensions)
                   .BuildServiceProvider();
    auto modules = ResolveHostedModules(*provider);
    auto settings = BuildSettingsSurface(*provider, extensions.SettingsLayout);
    auto shell =
        std::make_shared<HaulvaneHostShell>(modules, modules.front()->Key(), settings, manifest.Title);

    auto dispatcher = provider->GetRequiredService<tirsane::FrameDispatcher>();
    if (!scene) scene = std::make_shared<tirsane::UiScene>();
    scene->SetRoot(shell);
    // No fixed clear colour: the scene then clears with the current theme's AppBackground every frame,
    // so the app bar's theme switch reaches the window's background too.
    scene->SetClearColor(std::nullopt);
    scene->SetDispatcher(dispatcher);
    scene->SetOnDispatchError([weakHome](std::exception_ptr error) {
      if (auto shell = weakHome.lock()) shell->ReportDispatchError(error);
    });
    scene->SetAcceleratorHandler(AcceleratorsFor(shell));
    provider->GetRequiredService<HaulvaneHostServices>()->Attach(shell->StatusBar(), scene);
    AttachSettingsNavigator(*provider, shell);

    app = std::make_shared<HaulvaneApp>(scene, dispatcher, shell, shell, options.DataDir, home, forms,
                                        provider);
    app->SetManifest(manifest);
  } catch (...) {
    forms->Dispose();
    if (provider) provider->Dispose();
    throw;
  }
  StartApplication(app, options, std::move(relay));
  return base::FromResult(std::move(app));
}

std::vector<std::shared_ptr<IHostedModule>> HaulvaneAppComposition::ResolveHostedModules(
    base::ServiceProvider& services) {
  auto modules = services.GetServices<IHostedModule>();
  if (modules.empty())
    throw base::InvalidOperationException(
        "no IHostedModule resolved \u2014 a host with no modules is an empty window. Every module registers "
        "one; if this is empty, BuildServices registered nothing.");
  return modules;
}

std::shared_ptr<SettingsCatalog> HaulvaneAppComposition::BuildSettingsCatalog(
    base::ServiceProvider& services) {
  return SettingsCatalog::From(services.GetServices<ISettingsContributor>());
}

std::shared_ptr<SettingsStore> HaulvaneAppComposition::BuildSettingsStore(const SettingsCatalog& catalog,
                                                                          base::ServiceProvider& services) {
  auto store = std::make_shared<SettingsStore>(catalog.Schema());
  if (auto hostSettings = services.GetService<IHostSettingsStore>()) {
    for (auto key : HostSettingKeys::Mirrored) {
      if (auto value = hostSettings->Get(key)) store->Set(key, SettingValue(*value), SettingScope::User);
    }
  }
  return store;
}

std::function<bool(const tirsane::KeyEvent&)> HaulvaneAppComposition::AcceleratorsFor(
    std::weak_ptr<HaulvaneHostShell> shell) {
  return [shell = std::move(shell)](const tirsane::KeyEvent& e) {
    if (!e.IsShortcut()) return false;
    auto host = shell.lock();
    if (!host) return false;
    auto target = std::dynamic_pointer_cast<IAcceleratorTarget>(host->CurrentModule());
    return target && target->HandleAccelerator(e);
  };
}

std::shared_ptr<tirsane::UiElement> HaulvaneAppComposition::BuildSettingsSurface(
    base::ServiceProvider& services, const ISettingsLayout::Factory& layout) {
  // The catalogue and store are built even while no surface is composed, so that a contribution the
  // catalogue refuses fails the composition as it will with the surface.
  auto catalog = services.GetService<SettingsCatalog>();
  if (!catalog) catalog = BuildSettingsCatalog(services);
  auto store = services.GetService<SettingsStore>();
  if (!store) store = BuildSettingsStore(*catalog, services);
  if (!layout) return std::make_shared<NoSettingsSurface>();
  auto surface = std::make_shared<SettingsSurface>(catalog, store, layout);
  if (auto hostSettings = services.GetService<IHostSettingsStore>()) {
    std::weak_ptr<SettingsStore> weakStore = store;
    SettingsSurface* page = surface.get();
    surface->Edited = [weakStore, hostSettings, page] {
      auto alive = weakStore.lock();
      if (!alive) return;
      for (const auto& [key, sentence] : WriteBackMirroredKeys(*alive, *hostSettings))
        page->ShowRefusal(key, sentence);
      // Set once per profile: once it holds a value its box is read-only, so no later value is typed
      // that a click elsewhere would drop without a word.
      if (hostSettings->Get(HostSettingKeys::Environment))
        page->Rows()->Lock(std::string(HostSettingKeys::Environment));
    };
  }
  return surface;
}

void HaulvaneAppComposition::AttachSettingsNavigator(base::ServiceProvider& services,
                                                     const std::shared_ptr<HaulvaneHostShell>& shell) {
  auto navigator = services.GetService<SettingsNavigator>();
  if (!navigator || !shell) return;
  // Only a real surface has categories to open at; without one the module keeps its own page.
  if (!std::dynamic_pointer_cast<SettingsSurface>(shell->Settings())) return;
  std::weak_ptr<HaulvaneHostShell> weak = shell;
  navigator->Attach([weak](const std::string& category) {
    auto host = weak.lock();
    auto surface = host ? std::dynamic_pointer_cast<SettingsSurface>(host->Settings()) : nullptr;
    if (!surface || !host->Show("settings")) return false;
    surface->Select(category);
    return surface->Selected() == category;
  });
}

std::map<std::string, std::string> HaulvaneAppComposition::WriteBackMirroredKeys(
    SettingsStore& store, IHostSettingsStore& hostSettings) {
  std::map<std::string, std::string> refused;
  for (auto key : HostSettingKeys::Mirrored) {
    std::string value = store.GetString(key);
    if (hostSettings.Get(key).value_or("") == base::Trim(value)) continue;
    try {
      hostSettings.Set(key, value);
    } catch (const base::ArgumentException&) {
      store.Set(key, hostSettings.Get(key), SettingScope::User);
      refused[std::string(key)] = base::ErrorSentence::Of(std::current_exception());
    } catch (const base::InvalidOperationException& e) {
      // The profile's environment is set once and is locked from then on.
      store.Set(key, hostSettings.Get(key), SettingScope::User);
      refused[std::string(key)] = e.Message();
    } catch (const base::IOException& e) {
      // The file could not be written (a full disk, a profile moved from under the window): the value
      // shows, and the row says it was not kept, rather than the window ending.
      refused[std::string(key)] = e.Message();
    }
  }
  return refused;
}

void HaulvaneAppComposition::StartApplication(const std::shared_ptr<HaulvaneApp>& app,
                                              const HaulvaneAppOptions& options,
                                              std::shared_ptr<application::RelayClient> relay) {
  if (!app) throw base::ArgumentNullException("app");
  auto services = app->Services();
  const std::optional<EnvironmentNotice> unwritable = ProfileWriteCheck::Notice(app->DataDir());
  // Below what the profile itself says: a damaged or unwritable profile matters more.
  if (const std::optional<std::string> unguarded = ProfileLock::Unguarded())
    app->SetProfileNotice(EnvironmentNotice{"A moved profile won't be noticed", *unguarded});
  if (services) {
    if (auto offline = services->GetService<OfflineRelay>()) app->SetOfflineReason(offline->Reason);
    if (auto profile =
            std::dynamic_pointer_cast<ProfileHostSettings>(services->GetService<IHostSettingsStore>()))
      if (profile->Damage()) {
        app->SetProfileNotice(
            EnvironmentNotice{"This profile's settings couldn't be read", *profile->Damage()});
        std::weak_ptr<HaulvaneApp> weak = app;
        profile->DamageChanged.Subscribe([weak, profile = profile.get()] {
          auto running = weak.lock();
          if (!running) return;
          std::optional<EnvironmentNotice> notice;
          if (profile->Damage())
            notice = EnvironmentNotice{"This profile's settings couldn't be read", *profile->Damage()};
          running->SetProfileNotice(std::move(notice));
          running->RefreshLoadState();
        });
      }
  }
  // Said over a damaged file: nothing the user changes is kept until the profile can be written.
  if (unwritable) app->SetProfileNotice(unwritable);
  SayWhenTheProfileMoves(app);
  if (!app->OfflineReason()) {
    if (!relay && services) relay = services->GetService<application::RelayClient>();
    if (relay) {
      app->SetConnectedEnvironment(relay->Environment());
      if (auto connection = InstallConnectionStore::Read(options)) app->SetInstall(connection->Host);
    }
  }

  std::weak_ptr<HaulvaneApp> weak = app;
  app->SetPending(std::make_shared<application::PendingWork>([weak](std::exception_ptr fault) {
    if (auto running = weak.lock()) running->RecordLoadFailure("app", std::move(fault));
  }));
  app->RefreshLoadState();

  if (app->Forms()) app->Pending()->Track(app->Forms()->StartAsync(app->Dispatcher()));
  app->Pending()->Track(StartModulesAsync(
      services, app->Modules(),
      [weak](const std::string& module, std::exception_ptr failure) {
        if (auto running = weak.lock()) running->RecordLoadFailure(module, std::move(failure));
      },
      app->Closing()));
}

// The manifest's window at 1280 by 820, no minimum size, the default frame-fault report.
TirsaneHostOptions HaulvaneAppComposition::HostOptions(const HaulvaneAppManifest& manifest,
                                                       std::function<std::shared_ptr<HaulvaneApp>()> app) {
  if (!app) throw base::ArgumentNullException("app");
  TirsaneHostOptions window;
  window.Title = manifest.Title;
  window.Width = 1280;
  window.Height = 820;
  window.OnFrameSize = [app = std::move(app)](float width, float height) {
    if (auto shown = app()) shown->Resize(width, height);
  };
  return window;
}

base::Task<> HaulvaneAppComposition::StartModulesAsync(std::shared_ptr<base::ServiceProvider> services,
                                                       std::vector<std::shared_ptr<IHostedModule>> modules,
                                                       FailureRecorder failed,
                                                       base::CancellationToken cancellation) {
  if (!services) throw base::ArgumentNullException("services");
  if (!failed) throw base::ArgumentNullException("failed");
  base::Task<> signIn = InitializeSignInAsync(*services);
  if (!signIn.IsNull()) {
    std::exception_ptr failure;
    try {
      co_await signIn;
    } catch (const base::OperationCanceledException&) {
      throw;
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure) failed("sign-in", failure);
  }
  base::Task<> loading = LoadModulesAsync(std::move(modules), cancellation, failed);
  co_await loading;
}

base::Task<> HaulvaneAppComposition::LoadModulesAsync(std::vector<std::shared_ptr<IHostedModule>> modules,
                                                      base::CancellationToken cancellation,
                                                      FailureRecorder failed) {
  if (!failed) throw base::ArgumentNullException("failed");
  std::vector<base::Task<>> loads;
  for (auto& module : modules) {
    if (!module) throw base::ArgumentNullException("modules");
    loads.push_back(LoadOneAsync(module, cancellation, failed));
  }
  base::Task<> all = base::Task<>::WhenAll(std::move(loads));
  co_await all;
}

}  // namespace host
