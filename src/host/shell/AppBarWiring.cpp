/*
 * Copies the sign-in, the environment and the saved theme onto the host shell's app bar, then
 * subscribes to the bar's requests. The start-flow overload only reduces the flow to an
 * AppBarSignIn; the other overload does the work. The bar is filled before its handlers are
 * subscribed, so the initial theme is not written back to the settings. A second call on the same
 * bar would subscribe the handlers a second time.
 */
#include "host/shell/AppBarWiring.h"

#include <new>
#include <optional>
#include <string>

#include "base/Exceptions.h"
#include "base/ServiceProvider.h"
#include "base/Text.h"
#include "host/composition/CompositionContext.h"
#include "host/composition/HaulvaneApp.h"
#include "host/data/HaulvaneDataApi.h"
#include "host/settings/IHostSettingsStore.h"
#include "host/shell/HaulvaneHostShell.h"
#include "host/signin/IInstallSession.h"
#include "host/signin/MsalSignInSession.h"
#include "host/start/InstallStart.h"
#include "tirsane/controls/AccountMenu.h"
#include "tirsane/controls/AppBar.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/MessageBox.h"
#include "tirsane/scene/UiScene.h"

namespace host {

namespace {

constexpr const char* ThemeKey = "host.theme";

}  // namespace

std::shared_ptr<tirsane::AppBar> AppBarWiring::Attach(const std::shared_ptr<HaulvaneApp>& app,
                                                      const std::shared_ptr<InstallStart>& start,
                                                      const HaulvaneAppOptions& options) {
  if (!app) throw base::ArgumentNullException("app");
  if (!start) throw base::ArgumentNullException("start");
  // The sign-out handler ends up stored in the bar, so it only looks at the flow; a shared pointer
  // would keep the flow alive as long as the bar. Once the flow is gone, the request does nothing.
  std::weak_ptr<InstallStart> weakStart = start;
  return Attach(app,
                AppBarSignIn{start->AdminEdition(), start->Connection(), start->Session(),
                             [weakStart] {
                               if (auto flow = weakStart.lock()) flow->SignOutAsync();
                             }},
                options);
}

std::shared_ptr<tirsane::AppBar> AppBarWiring::Attach(const std::shared_ptr<HaulvaneApp>& app,
                                                      const AppBarSignIn& signIn,
                                                      const HaulvaneAppOptions& options) {
  if (!app) throw base::ArgumentNullException("app");
  // The cast gives null both for a missing shell and for a root of another type, so one check
  // covers both.
  auto shell = std::dynamic_pointer_cast<HaulvaneHostShell>(app->Shell());
  if (!shell) throw base::InvalidOperationException("the application's root is not the host shell.");
  auto bar = shell->AppBar();
  // May stay null: the bar then starts as not light, and theme changes are not kept.
  std::shared_ptr<IHostSettingsStore> settings;
  if (app->Services()) settings = app->Services()->GetService<IHostSettingsStore>();

  std::optional<std::string> environment;
  // The admin edition leaves the environment empty, which hides the picker further down.
  if (!signIn.AdminEdition)
    environment = HaulvaneDataApi::Environment(CompositionContext{options, settings, std::nullopt, nullptr});

  if (signIn.Connection && !signIn.Connection->Name.empty()) bar->SetInstallName(signIn.Connection->Name);

  const auto& session = signIn.Session;
  std::optional<std::string> account = session ? session->AccountName() : std::nullopt;
  // Without a session nobody signed in: the bar must not claim an account.
  if (!session)
    bar->SetUserStatus("Not signed in");
  else if (account && !account->empty())
    bar->SetUserName(*account);
  else
    bar->SetUserStatus("Signed in");
  std::string email;
  // This signIn hides the parameter only within the if; the sign-out lines below read the
  // parameter again.
  if (auto signIn = session ? session->SignInSession() : nullptr)
    if (auto signedIn = signIn->Account()) email = signedIn->Upn;
  bar->SetUserEmail(email);

  std::optional<std::string> theme = settings ? settings->Get(ThemeKey) : std::nullopt;
  // An unset theme compares unequal to "light", so a missing value or any other text, "Light"
  // included, gives the dark theme.
  bar->SetIsLight(theme == "light");
  bar->ApplyTheme();

  bar->EnvironmentPicker()->SetIsVisible(environment.has_value());
  if (environment)
    bar->ShowEnvironments({tirsane::AppEnvironment{*environment, KindOf(*environment)}}, environment);

  // The bar hangs in the application's shell, so a strong pointer in its handler could keep the
  // application alive through itself.
  std::weak_ptr<HaulvaneApp> weakApp = app;
  bar->ThemeChanged.Subscribe([settings, weakApp](bool isLight) {
    if (!settings) return;
    try {
      settings->Set(ThemeKey, isLight ? "light" : "dark");
    } catch (const std::bad_alloc&) {
      throw;
    } catch (const std::exception&) {
      // The switch stays as clicked for this window; the bar says it will not be remembered.
      if (auto running = weakApp.lock())
        running->SayNotSaved("The light or dark theme", std::current_exception());
    }
  });
  bar->Menu()->SignOut()->SetIsEnabled(static_cast<bool>(signIn.SignOut));
  bar->Menu()->SignOut()->SetCursor(signIn.SignOut ? tirsane::CursorType::Hand : tirsane::CursorType::Arrow);
  // An empty function is not subscribed, because calling it would throw.
  if (signIn.SignOut) bar->SignOutRequested.Subscribe(signIn.SignOut);
  // A raw pointer is enough, since the handler lives inside the bar; a shared one would make the
  // bar own itself and never be freed.
  tirsane::AppBar* self = bar.get();
  bar->CompanyProfileRequested.Subscribe([self] {
    if (auto* scene = self->Scene())
      tirsane::MessageBox::Show(
          *scene, "Company profile",
          "Your company's profile is kept by your administrator, in the Quarnix admin app and the portal.",
          {}, {"OK"});
  });
  return bar;
}

tirsane::EnvironmentKind AppBarWiring::KindOf(std::string_view environment) {
  // For example, " PROD " becomes "prod" and is production, "Dev-2" is development, and "de",
  // "preprod" or an empty name is staging.
  std::string name = base::ToLowerInvariant(base::Trim(environment));
  if (name == "prod" || name == "production") return tirsane::EnvironmentKind::Production;
  if (name.size() >= 3 && name.starts_with("dev")) return tirsane::EnvironmentKind::Development;
  return tirsane::EnvironmentKind::Staging;
}

}  // namespace host
