/*
 * Drives the Administration screens from the session's state: an opening or a sign-in yields a
 * state, ApplyOpenedAsync puts it on the shell, and for an open session the environments and then
 * the security overview are read. Page, rail, selector and settings events come in through the
 * handlers Wire subscribes, and those that start asynchronous work hand the task to the pending
 * work. Results of a superseded opening are dropped by comparing them with the state the session
 * keeps. Wire subscribes to the pages' own events, so it runs after the constructor has made them.
 */
#include "modules/administration/screens/AdministrationApp.h"

#include <utility>

#include "application/PendingWork.h"
#include "base/Exceptions.h"
#include "modules/administration/screens/AdministrationOverviewPage.h"
#include "modules/administration/screens/AdministrationShell.h"
#include "modules/administration/screens/AdministrationStubs.h"
#include "modules/administration/screens/EnvironmentsPage.h"
#include "modules/administration/screens/LockedPage.h"
#include "modules/administration/screens/SecurityPage.h"
#include "modules/administration/screens/ShellLines.h"
#include "modules/administration/screens/UnreachablePage.h"
#include "modules/administration/services/AdministrationSession.h"
#include "modules/administration/services/EnvironmentContext.h"
#include "modules/administration/services/EnvironmentsService.h"
#include "modules/administration/services/HubSources.h"
#include "modules/administration/services/SecurityService.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/HeaderBar.h"
#include "tirsane/controls/MessageBox.h"
#include "tirsane/controls/StatusBar.h"
#include "tirsane/shell/NavigationItem.h"
#include "tirsane/shell/NavigationView.h"

namespace modules::administration {

namespace {

// These keys double as the text of the rail's rows: OnRailSelection passes a row's Text on as the
// key, so a key that differs from its row would get a stub from PageFor instead of its page.
constexpr const char* OverviewKey = "Overview";
constexpr const char* SettingsKey = "Settings";
constexpr const char* EnvironmentsKey = "Environments";
// Administration's category on the host's Settings surface.
constexpr const char* SettingsCategory = "Administration";

}  // namespace

AdministrationApp::AdministrationApp(AdministrationEdition edition,
                                     std::shared_ptr<const tirsane::ShellDescription> description,
                                     Parts parts)
    : parts_(std::move(parts)) {
  // From here on the services are read from parts_, because the parameter has been moved from.
  shell_ = std::make_shared<AdministrationShell>(edition, std::move(description));
  overview_ = std::make_shared<AdministrationOverviewPage>(AdministrationStubs::OverviewSentence());
  environmentsPage_ = std::make_shared<EnvironmentsPage>(parts_.Environments);
  unreachable_ = std::make_shared<UnreachablePage>();
  locked_ = std::make_shared<LockedPage>();
  securityPage_ = std::make_shared<SecurityPage>();
  pending_ = std::make_shared<application::PendingWork>();
  // Pages with content are entered up front, so PageFor finds them; a key without an entry gets a
  // stub.
  pages_[OverviewKey] = overview_;
  pages_[EnvironmentsKey] = environmentsPage_;
  pages_["Security"] = securityPage_;
  // The shell's "No environment" would be untrue while the profile opens one.
  if (parts_.OpenedEnvironment) shell_->Selector()->SetPlaceholder(*parts_.OpenedEnvironment);
  ShowLines(std::nullopt);
}

// Members are destroyed in reverse order of declaration, so the subscriptions, declared last, go
// first: the handlers that hold this are dropped before the pages and services they use.
AdministrationApp::~AdministrationApp() = default;

std::shared_ptr<AdministrationApp> AdministrationApp::Compose(
    AdministrationEdition edition, std::shared_ptr<const tirsane::ShellDescription> description,
    Parts parts) {
  // The constructor is private, which rules out make_shared here.
  std::shared_ptr<AdministrationApp> app(
      new AdministrationApp(edition, std::move(description), std::move(parts)));
  // The other destinations' pages are made when first shown.
  app->Wire();
  app->shell_->ShowPage(app->overview_);
  app->shell_->SelectDestination(OverviewKey);
  return app;
}

void AdministrationApp::Wire() {
  // Page events start work nobody awaits: the pending work keeps its faults.
  auto track = [this](base::Task<> task) { pending_->Track(std::move(task)); };
  subscriptions_.push_back(shell_->Nav()->SelectionChanged().SubscribeScoped(
      [this](std::int32_t index) { OnRailSelection(index); }));
  // A click on the Settings row opens what it names; a selection made in code (the rail rebuilt for
  // no edition) shows the module's page and leaves the window where it is.
  subscriptions_.push_back(shell_->Nav()->ItemInvoked().SubscribeScoped([this](std::int32_t index) {
    const auto& items = shell_->Nav()->Items();
    if (index >= 0 && static_cast<std::size_t>(index) < items.size() &&
        items[static_cast<std::size_t>(index)]->Text == SettingsKey && parts_.OpenSettings)
      parts_.OpenSettings(SettingsCategory);
  }));
  subscriptions_.push_back(
      shell_->Selector()->SelectionChanged.SubscribeScoped([this](int index) { OnSelectorChanged(index); }));
  subscriptions_.push_back(
      unreachable_->RetryRequested.SubscribeScoped([this, track] { track(OpenAsync()); }));
  subscriptions_.push_back(unreachable_->ChangeUrlRequested.SubscribeScoped([this] { ShowSettings(); }));
  subscriptions_.push_back(
      unreachable_->SignInRequested.SubscribeScoped([this, track] { track(SignInAsync()); }));
  subscriptions_.push_back(locked_->SignInRequested.SubscribeScoped([this, track] { track(SignInAsync()); }));
  subscriptions_.push_back(parts_.Context->Changed.SubscribeScoped(
      [this](const std::optional<AdminEnvironment>&) { FillSelector(); }));
  // Taken before the first save can be reported, so that saving an unrelated setting is not
  // mistaken for a change of address.
  openedFor_ = SavedPlatformAddress();
  if (parts_.SettingsChanged)
    subscriptions_.push_back(parts_.SettingsChanged->SubscribeScoped([this, track] {
      // A platform URL just saved applies at once: the session is opened again against it.
      auto saved = SavedPlatformAddress();
      // The event does not say which setting was saved, so the address itself is compared; a save
      // that leaves it as it was stops here.
      if (saved == openedFor_) return;
      // Recorded before the opening starts: a second save during the opening finds the address
      // equal and does not open the session twice.
      openedFor_ = std::move(saved);
      track(OpenAsync());
    }));
  subscriptions_.push_back(securityPage_->EnforcementRequested.SubscribeScoped(
      [this, track](bool on) { track(SetEnforcementAsync(on)); }));
}

// Empty until the session holds a state, which is not the same as NoEdition, the mode of an
// opening that got no answer.
std::optional<SessionMode> AdministrationApp::Mode() const {
  const auto& state = parts_.Session->State();
  if (!state) return std::nullopt;
  return state->Mode;
}

base::Task<> AdministrationApp::OpenAsync(base::CancellationToken cancellation) {
  auto opening = parts_.Session->OpenAsync(cancellation);
  SessionState state = co_await std::move(opening);
  auto applying = ApplyOpenedAsync(std::move(state), cancellation);
  co_await std::move(applying);
}

base::Task<> AdministrationApp::SignInAsync(base::CancellationToken cancellation) {
  auto signingIn = parts_.Session->SignInAsync(cancellation);
  SessionState state = co_await std::move(signingIn);
  auto applying = ApplyOpenedAsync(std::move(state), cancellation);
  co_await std::move(applying);
}

std::optional<std::string> AdministrationApp::SavedPlatformAddress() const {
  return parts_.SavedPlatformAddress ? parts_.SavedPlatformAddress() : std::nullopt;
}

// Compares by value, so a caller can hold its own copy of a state and later ask whether the
// session still stands by it.
bool AdministrationApp::IsKept(const SessionState& state) const {
  const auto& kept = parts_.Session->State();
  return kept && *kept == state;
}

// Puts an opened state on the screen, then loads what an open session shows. The state is taken by
// value so that it lives in the coroutine across the waits. Another opening may finish during each
// wait, so IsKept is asked again before anything more is shown or offered.
base::Task<> AdministrationApp::ApplyOpenedAsync(SessionState state, base::CancellationToken cancellation) {
  if (!IsKept(state)) co_return;
  Apply(state);
  if (state.Mode != SessionMode::Open) co_return;
  auto refreshing = environmentsPage_->RefreshAsync(cancellation);
  co_await std::move(refreshing);
  if (!IsKept(state)) co_return;
  parts_.Context->Offer(environmentsPage_->Environments());
  // Called outright, so the selector is rebuilt even if the offer did not raise Changed.
  FillSelector();
  auto reading = parts_.Security->ReadAsync(cancellation);
  SecurityOverview overview = co_await std::move(reading);
  if (!IsKept(state)) co_return;
  securityPage_->Show(overview);
}

// Sets the sign-in and retry offers, then picks the rail and page for the mode. On the unreachable
// page the two offers exclude each other: with sign-in possible, SignedOut offers sign-in without
// retry, while Unreachable offers retry without sign-in.
void AdministrationApp::Apply(const SessionState& state) {
  const bool canSignIn = parts_.Session->CanSignIn();
  const bool signInFirst = canSignIn && state.Reach == PlatformReach::SignedOut;
  locked_->OfferSignIn(canSignIn);
  unreachable_->OfferSignIn(signInFirst);
  unreachable_->OfferRetry(!signInFirst);

  if (state.Mode == SessionMode::Locked || state.Mode == SessionMode::Open) {
    locked_->Show(state);
    std::optional<std::string> kept;
    // Read before the rail is rebuilt, so that a repeated opening leaves the user where they were.
    // Without an edition on show there is no choice to keep, and the overview is selected.
    if (shell_->ShownEdition()) kept = shell_->SelectedDestination();
    if (!state.Edition)
      throw base::InvalidOperationException("The platform named an edition but the state holds none.");
    shell_->ShowRail(*state.Edition);
    // The new rail may lack the kept destination; SelectDestination then returns false and the
    // overview takes its place.
    if (!shell_->SelectDestination(kept.value_or(OverviewKey))) shell_->SelectDestination(OverviewKey);
    ShowDestination(shell_->SelectedDestination().value_or(OverviewKey));
  } else {
    unreachable_->Show(state);
    shell_->ShowRail(std::nullopt);
    shell_->ShowPage(unreachable_);
    // An empty offer clears environments left from an earlier opening, which the selector would
    // otherwise go on listing.
    parts_.Context->Offer(AdminEnvironments{});
    FillSelector();
  }
  ShowLines(state);
}

// While the session is locked, each destination except Settings leads to the locked page. The mode
// comes from the session, not from the state being applied; the two agree because IsKept was
// checked just before Apply.
void AdministrationApp::ShowDestination(const std::string& key) {
  if (Mode() == SessionMode::Locked && key != SettingsKey)
    shell_->ShowPage(locked_);
  else
    shell_->ShowPage(PageFor(key));
}

std::shared_ptr<tirsane::UiElement> AdministrationApp::PageFor(const std::string& key) {
  // Indexing adds an empty entry for an unknown key, and the reference lets the stub be stored in
  // it, so later requests return the same page.
  auto& page = pages_[key];
  if (!page) page = AdministrationStubs::StubFor(key);
  return page;
}

void AdministrationApp::OnRailSelection(std::int32_t index) {
  const auto& items = shell_->Nav()->Items();
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return;
  ShowDestination(items[static_cast<std::size_t>(index)]->Text);
}

// A host that reports the surface as opened ends the matter; otherwise the module's own Settings
// row is selected and its page shown.
void AdministrationApp::ShowSettings() {
  if (parts_.OpenSettings && parts_.OpenSettings(SettingsCategory)) return;
  shell_->SelectDestination(SettingsKey);
  ShowDestination(SettingsKey);
}

// Maps a selector row to an action. With two environments offered, rows 0 and 1 choose one and row
// 2 is the manage entry. Changes made by FillSelector itself and a cleared selection (-1) are
// ignored.
void AdministrationApp::OnSelectorChanged(std::int32_t index) {
  if (filling_ || index < 0) return;
  const auto& offered = parts_.Context->Offered();
  if (static_cast<std::size_t>(index) < offered.size()) {
    const auto& id = offered[static_cast<std::size_t>(index)].Id;
    parts_.Context->Choose(id.value_or(""));
    // Said where it was asked: the choice stands for this window.
    if (const auto& unremembered = parts_.Context->Unremembered(); unremembered && shell_->Scene())
      tirsane::MessageBox::Show(*shell_->Scene(), "Not remembered", *unremembered, {}, {"OK"});
    return;
  }
  // "Manage environments…": the current environment stays, the environments page shows.
  FillSelector();
  // The page change follows from the rail's SelectionChanged, which arrives in OnRailSelection.
  shell_->SelectDestination(EnvironmentsKey);
}

// Rebuilds the selector from the context. The flag is up for the whole rebuild, so that
// OnSelectorChanged does not take the new index for a user's choice, and the scope lowers it on an
// exception too.
void AdministrationApp::FillSelector() {
  struct FillingScope {
    bool& flag;
    explicit FillingScope(bool& f) : flag(f) { flag = true; }
    ~FillingScope() { flag = false; }
  } scope(filling_);
  const bool open = Mode() == SessionMode::Open;
  auto& selector = *shell_->Selector();
  auto& items = selector.Items();
  items.clear();
  const auto& offered = parts_.Context->Offered();
  // The rows keep the order of Offered, because OnSelectorChanged uses the row index to look up
  // the environment.
  for (const auto& environment : offered) items.push_back(EnvironmentContext::Label(environment));
  if (open) items.push_back(ManageEnvironments);
  selector.SetIsEnabled(open);
  // Stays -1 when no environment is current or the current one is not among those offered.
  int selected = -1;
  if (const auto& current = parts_.Context->Current()) {
    for (std::size_t i = 0; i < offered.size(); ++i) {
      if (offered[i].Id == current->Id) {
        selected = static_cast<int>(i);
        break;
      }
    }
  }
  selector.SetSelectedIndex(selected);
}

base::Task<> AdministrationApp::SetEnforcementAsync(bool on, base::CancellationToken cancellation) {
  auto writing = parts_.Security->SetEnforcementAsync(on, cancellation);
  auto written = co_await std::move(writing);
  securityPage_->Show(written.second);
}

// Runs with no state from the constructor and with the applied state after each opening; the hub
// sources are read afresh each time.
void AdministrationApp::ShowLines(const std::optional<SessionState>& state) {
  shell_->Header()->SetTitle(ShellLines::Title(state));
  shell_->Header()->SetTooltip(ShellLines::TitleTooltip(state));
  shell_->Status()->SetText(ShellLines::Status(state));
  shell_->ShowHubSources(ShellLines::HubSources(parts_.Hub->Bound()));
}

}  // namespace modules::administration
