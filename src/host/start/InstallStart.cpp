/*
 * Drives the steps before the application opens. Each public operation hands a Core coroutine to
 * Guard, which runs it on the pool and turns an exception into a step with a message. The paths
 * meet in UseAsync, which makes the install's session; CheckRoleAsync then tests the token and
 * role, and EnvironmentAsync ends in Opening or asks for a choice. Progress goes through Show to
 * Apply, which writes the step and raises the events. Fields shared by overlapping operations sit
 * behind one non-recursive mutex, so a method must release it before calling another that locks.
 */
#include "host/start/InstallStart.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Text.h"
#include "host/install/CompanyDirectory.h"
#include "host/install/DirectoryUnavailableException.h"
#include "host/install/InstallConnectionStore.h"
#include "host/install/InstallEnvironments.h"
#include "host/install/InstallRoles.h"
#include "host/install/InvalidDataException.h"
#include "host/settings/HostSettingKeys.h"
#include "host/settings/ProfileHostSettings.h"
#include "host/signin/MsalSignInSession.h"

namespace host {

namespace {

constexpr std::string_view EnvironmentVariable = "TIRSANE_ENVIRONMENT";
constexpr std::string_view SignInExpired = "Your sign-in expired. Sign in again.";
constexpr std::string_view FinishInBrowser = "Finish signing in in your browser.";
constexpr std::string_view NoCompany =
    "Your organization has no Quarnix company registered yet. An admin needs to complete the company "
    "profile on your Quarnix portal.";

// A session that offers no sign-in counts as not signed in.
bool IsSignedIn(const IInstallSession& session) {
  auto signIn = session.SignInSession();
  return signIn && signIn->State() == SignInState::SignedIn;
}

std::optional<std::string> SignInError(const IInstallSession& session) {
  auto signIn = session.SignInSession();
  return signIn ? signIn->Error() : std::nullopt;
}

bool Usable(const std::optional<std::string>& token) {
  return token && !token->empty();
}

}  // namespace

InstallStart::InstallStart(bool adminEdition, HaulvaneAppOptions options,
                           std::shared_ptr<base::http::HttpClient> http, SessionFactory sessionFor,
                           std::shared_ptr<base::SynchronizationContext> context, FinderFactory finder,
                           Settings settings)
    : adminEdition_(adminEdition),
      options_(std::move(options)),
      http_(std::move(http)),
      sessionFor_(std::move(sessionFor)),
      context_(std::move(context)),
      finderFactory_(std::move(finder)),
      settings_(std::move(settings)) {
  // Tests the member, because the parameter was already emptied by the move above.
  base::ThrowIfNull(http_, "http");
  if (!sessionFor_) throw base::ArgumentNullException("sessionFor");
}

// The order of the tests decides. A wish to connect wins over everything, and an isolated run
// without remote access opens directly before the stored install is even read: connect false,
// Isolated true and AllowRemote false give OpenDirectly although an install is stored. The
// callback is asked only when nothing is stored.
InstallStart::GateAnswer InstallStart::Gate(const HaulvaneAppOptions& options, bool connect,
                                            const std::function<bool()>& namesDataApi) {
  // Checked first, so a missing callback fails on every path and not just on the last one, which
  // calls it.
  if (!namesDataApi) throw base::ArgumentNullException("namesDataApi");
  if (connect) return ShowStart;
  if (options.Isolated && !options.AllowRemote) return OpenDirectly;
  try {
    if (InstallConnectionStore::Read(options)) return ResumeStored;
  } catch (const InvalidDataException&) {
    // A damaged file: the start screen says so when it tries to resume it.
    return ShowStart;
  }
  return namesDataApi() ? OpenDirectly : ShowStart;
}

bool InstallStart::ProfileNamesDataApi(const HaulvaneAppOptions& options) {
  auto address = ProfileHostSettings::For(options)->Get(HostSettingKeys::DataApiUrl);
  // A blank address counts as none: two spaces trim to empty and give false.
  return address && !base::Trim(*address).empty();
}

StartStep InstallStart::Step() const {
  std::lock_guard lock(mutex_);
  return step_;
}

std::optional<std::string> InstallStart::Message() const {
  std::lock_guard lock(mutex_);
  return message_;
}

std::optional<InstallConnection> InstallStart::Connection() const {
  std::lock_guard lock(mutex_);
  return connection_;
}

std::shared_ptr<IInstallSession> InstallStart::Session() const {
  std::lock_guard lock(mutex_);
  return session_;
}

std::optional<std::vector<Company>> InstallStart::FoundCompanies() const {
  std::lock_guard lock(mutex_);
  return foundCompanies_;
}

std::shared_ptr<IInstallSession> InstallStart::Finder() {
  if (!finderFactory_) return nullptr;
  {
    std::lock_guard lock(mutex_);
    if (finder_) return finder_;
  }
  // The factory runs outside the lock, so two first callers may each make a session. The one
  // stored first wins and the other is dropped, so both callers get the same finder.
  auto made = finderFactory_();
  std::lock_guard lock(mutex_);
  if (!finder_) finder_ = std::move(made);
  return finder_;
}

std::vector<std::string> InstallStart::Environments() const {
  std::lock_guard lock(mutex_);
  return environments_;
}

void InstallStart::ReloadKnown() {
  // The file is read before the lock is taken, so the getters never wait for the disk.
  auto known = InstallConnectionStore::Known(options_);
  std::lock_guard lock(mutex_);
  known_ = std::move(known);
}

void InstallStart::Remember(const InstallConnection& connection) {
  // Written before the reload, so that known_ reflects the store after this change.
  InstallConnectionStore::Write(options_, connection);
  ReloadKnown();
}

std::vector<Company> InstallStart::Companies() const {
  std::vector<InstallConnection> known;
  {
    std::lock_guard lock(mutex_);
    known = known_;
  }
  // The lock is released by now, which FoundCompanies below needs because it takes the same mutex.
  // Companies are matched by exact host, and the known install wins: known a, found a and b, gives
  // a under its stored name, then b.
  std::vector<Company> companies;
  for (const auto& install : known) companies.push_back({install.Name, install.Host});
  if (auto found = FoundCompanies()) {
    for (const auto& company : *found) {
      bool isKnown =
          std::ranges::any_of(known, [&](const auto& install) { return install.Host == company.Host; });
      if (!isKnown) companies.push_back(company);
    }
  }
  return companies;
}

base::Task<void> InstallStart::BeginAsync() {
  return Guard(StartStep::ChooseCompany, [this] { return BeginCore(); });
}

base::Task<void> InstallStart::FindAsync() {
  return Guard(StartStep::FindCompany, [this] { return FindCore(); });
}

base::Task<void> InstallStart::EnterAddressAsync() {
  // Needs no Guard, as it touches no file or network. The omitted message clears any earlier one.
  Show(StartStep::ChooseCompany);
  return base::CompletedTask();
}

base::Task<void> InstallStart::PickAsync(std::string host) {
  return Guard(StartStep::ChooseCompany,
               [this, host = std::move(host)]() mutable { return PickCore(std::move(host)); });
}

base::Task<void> InstallStart::ConnectAsync(std::optional<std::string> address) {
  return Guard(StartStep::ChooseCompany,
               [this, address = std::move(address)]() mutable { return ConnectCore(std::move(address)); });
}

base::Task<void> InstallStart::SignInAsync() {
  return Guard(StartStep::SignInNeeded, [this] { return SignInCore(); });
}

base::Task<void> InstallStart::SignOutAsync() {
  return Guard(StartStep::SignInNeeded, [this] { return SignOutCore(); });
}

base::Task<void> InstallStart::ChangeInstallAsync() {
  return Guard(StartStep::ChooseCompany, [this] { return ChangeInstallCore(); });
}

base::Task<void> InstallStart::UseKnownAsync(std::string host) {
  return Guard(StartStep::ChooseCompany,
               [this, host = std::move(host)]() mutable { return UseKnownCore(std::move(host)); });
}

base::Task<void> InstallStart::ChooseEnvironmentAsync(std::string environment) {
  return Guard(StartStep::ChooseEnvironment, [this, environment = std::move(environment)]() mutable {
    return ChooseEnvironmentCore(std::move(environment));
  });
}

base::Task<void> InstallStart::RetryAsync() {
  return Guard(StartStep::OpenFailed, [this] { return RetryCore(); });
}

// Bypasses the context, unlike Show, so the step has changed by the time this returns. The event
// is raised after the lock is released, so a handler may call the getters.
void InstallStart::CouldNotOpen(std::exception_ptr error) {
  if (!error) throw base::ArgumentNullException("error");
  std::string message = base::ExceptionMessage(error);
  {
    std::lock_guard lock(mutex_);
    step_ = StartStep::OpenFailed;
    message_ = message;
  }
  changed_.Invoke(std::optional<std::string>(std::move(message)));
}

base::Task<void> InstallStart::Guard(StartStep errorStep, std::function<base::Task<void>()> body) {
  // Keeps a shared flow alive until the operation ends, as the body uses the raw pointer. It is
  // null, and holds nothing, when no shared_ptr owns the flow.
  auto keepAlive = weak_from_this().lock();
  std::optional<std::string> failure;
  try {
    // The operation reads and writes the profile's install files and sign-in cache, and a click on the
    // frame starts it: it runs on the pool, and only its steps reach the frame.
    auto running = base::Run([this, body = std::move(body)] {
      // Inside the guarded body, so a failure to read the known installs also ends in the error
      // step.
      ReloadKnown();
      return body();
    });
    co_await running;
  } catch (...) {
    failure = base::ExceptionMessage(std::current_exception());
  }
  if (failure) Show(errorStep, std::move(failure));
}

void InstallStart::Show(StartStep step, std::optional<std::string> message) {
  // Without a context the step is applied at once on the calling thread, which for most operations
  // is a pool thread.
  if (!context_) {
    Apply(step, std::move(message));
    return;
  }
  // Keeps the flow alive until the frame applies the step, when the flow is shared.
  auto keepAlive = weak_from_this().lock();
  context_->Post([this, keepAlive, step, message = std::move(message)] { Apply(step, message); });
}

// The fields are written before the events are raised, so a handler that calls Step or Message
// sees the new values. Ready follows Changed, so listeners learn of Opening before the application
// is told to open.
void InstallStart::Apply(StartStep step, std::optional<std::string> message) {
  {
    std::lock_guard lock(mutex_);
    step_ = step;
    message_ = message;
  }
  changed_.Invoke(message);
  if (step == StartStep::Opening) ready_.Invoke();
}

base::Task<void> InstallStart::BeginCore() {
  // An exception from Read is left to Guard, which shows ChooseCompany with its sentence.
  auto stored = InstallConnectionStore::Read(options_);
  if (stored)
    co_await UseAsync(std::move(*stored));
  else
    co_await ChooseAsync();
}

base::Task<void> InstallStart::ChooseAsync() {
  {
    std::lock_guard lock(mutex_);
    // Drops the previous directory answer, so Companies lists just the known installs until
    // ListAsync succeeds again.
    foundCompanies_.reset();
  }
  auto finder = Finder();
  if (!finder) {
    Show(StartStep::ChooseCompany);
    co_return;
  }
  Show(StartStep::Working, "Signing in…");
  auto initializing = finder->InitializeAsync();
  co_await initializing;
  if (!IsSignedIn(*finder)) {
    // Carries no message, since not being signed in yet is an ordinary start; FindCore, after an
    // actual attempt, passes on the session's error.
    Show(StartStep::FindCompany);
    co_return;
  }
  co_await ListAsync(finder);
}

base::Task<void> InstallStart::FindCore() {
  auto finder = Finder();
  if (!finder) co_return;
  Show(StartStep::Working, std::string(FinishInBrowser));
  if (auto signIn = finder->SignInSession()) {
    auto signingIn = signIn->SignInAsync();
    co_await signingIn;
  }
  // Judges the outcome by the session's state, so an attempt that ends without an exception but
  // without a sign-in goes back to FindCompany.
  if (!IsSignedIn(*finder)) {
    Show(StartStep::FindCompany, SignInError(*finder));
    co_return;
  }
  co_await ListAsync(finder);
}

base::Task<void> InstallStart::ListAsync(std::shared_ptr<IInstallSession> finder) {
  auto silent = finder->SilentTokenAsync({});
  std::optional<std::string> token = co_await silent;
  if (!Usable(token)) {
    Show(StartStep::FindCompany, std::string(SignInExpired));
    co_return;
  }
  Show(StartStep::Working, "Finding your companies…");
  std::vector<Company> companies;
  std::optional<std::string> unavailable;
  // Caught here and not left to Guard, because FindAsync's error step is FindCompany, while an
  // unavailable directory should lead to typing an address. Other exceptions still go to Guard.
  try {
    auto listing = CompanyDirectory::ListAsync(http_, *token, settings_.DirectoryAddress, {});
    companies = co_await listing;
  } catch (const DirectoryUnavailableException& error) {
    unavailable = error.Message() + " Enter your company's address.";
  }
  if (unavailable) {
    Show(StartStep::ChooseCompany, std::move(unavailable));
    co_return;
  }
  // Taken before the move below, which leaves the vector without its contents.
  bool none = companies.empty();
  {
    std::lock_guard lock(mutex_);
    foundCompanies_ = std::move(companies);
  }
  Show(StartStep::ChooseCompany, none ? std::optional<std::string>(std::string(NoCompany)) : std::nullopt);
}

// A host already known skips discovery and uses its stored connection; another host is discovered
// like a typed address.
base::Task<void> InstallStart::PickCore(std::string host) {
  auto known = InstallConnectionStore::Known(options_);
  if (std::ranges::any_of(known, [&](const auto& install) { return install.Host == host; }))
    co_await UseKnownCore(std::move(host));
  else
    co_await ConnectCore(std::move(host));
}

base::Task<void> InstallStart::ConnectCore(std::optional<std::string> address) {
  Show(StartStep::Working, "Connecting…");
  auto discovering = InstallConnection::DiscoverAsync(http_, address.value_or(std::string()), {});
  // A failed discovery throws here, before anything is remembered, so the stored install and the
  // current session stay as they were.
  InstallConnection connection = co_await discovering;
  // The install is remembered before any sign-in, so a failed sign-in still offers it next time.
  Remember(connection);
  co_await UseAsync(std::move(connection));
}

base::Task<void> InstallStart::UseKnownCore(std::string host) {
  // Reads the store again instead of using known_, because another operation may have changed it
  // since the list was shown.
  auto known = InstallConnectionStore::Known(options_);
  auto found = std::ranges::find_if(known, [&](const auto& install) { return install.Host == host; });
  if (found == known.end()) {
    Show(StartStep::ChooseCompany,
         host + " isn't one of this computer's installs any more. Enter its address.");
    co_return;
  }
  InstallConnection connection = *found;
  // Writes it as the current install, the one BeginCore resumes.
  Remember(connection);
  co_await UseAsync(std::move(connection));
}

base::Task<void> InstallStart::UseAsync(InstallConnection connection) {
  // Tested before the fields change, so a missing session leaves the previous connection and
  // session in place.
  auto session = sessionFor_(connection);
  if (!session)
    throw base::InvalidOperationException("No sign-in could be prepared for " + connection.Name + ".");
  {
    std::lock_guard lock(mutex_);
    // Set before the sign-in starts, since SignInCore, RetryCore and EnvironmentAsync take them
    // from these fields later.
    connection_ = connection;
    session_ = session;
  }
  Show(StartStep::Working, "Signing in to " + connection.Name + "…");
  auto initializing = session->InitializeAsync();
  co_await initializing;
  if (!IsSignedIn(*session)) {
    Show(StartStep::SignInNeeded);
    co_return;
  }
  co_await CheckRoleAsync(session);
}

base::Task<void> InstallStart::SignInCore() {
  // Works on the session UseAsync stored; without one the step stays as it is.
  auto session = Session();
  if (!session) co_return;
  Show(StartStep::Working, std::string(FinishInBrowser));
  if (auto signIn = session->SignInSession()) {
    auto signingIn = signIn->SignInAsync();
    co_await signingIn;
  }
  if (!IsSignedIn(*session)) {
    Show(StartStep::SignInNeeded, SignInError(*session));
    co_return;
  }
  co_await CheckRoleAsync(session);
}

base::Task<void> InstallStart::SignOutCore() {
  if (auto session = Session()) {
    auto signingOut = session->SignOutAsync();
    co_await signingOut;
  }
  // The connection and session are kept, so SignInAsync can sign in to the same install again.
  Show(StartStep::SignInNeeded);
}

base::Task<void> InstallStart::ChangeInstallCore() {
  // Comes first, so if it throws the current connection and session are still there. The finder is
  // kept, so a user still signed in to it gets the company list without signing in again.
  InstallConnectionStore::Forget(options_);
  {
    std::lock_guard lock(mutex_);
    connection_.reset();
    session_.reset();
  }
  co_await ChooseAsync();
}

base::Task<void> InstallStart::CheckRoleAsync(std::shared_ptr<IInstallSession> session) {
  auto silent = session->SilentTokenAsync({});
  std::optional<std::string> token = co_await silent;
  if (!Usable(token)) {
    Show(StartStep::SignInNeeded, std::string(SignInExpired));
    co_return;
  }
  // Refusal returns a sentence when the role does not fit this edition, and that sentence becomes
  // the message; no value lets the flow go on.
  if (auto refusal = InstallRoles::Refusal(InstallRoles::FromAccessToken(token), adminEdition_)) {
    Show(StartStep::Refused, std::move(refusal));
    co_return;
  }
  co_await EnvironmentAsync(std::move(*token));
}

base::Task<void> InstallStart::EnvironmentAsync(std::string token) {
  auto connection = Connection();
  // The admin edition works across environments and never picks one here.
  if (adminEdition_ || ChosenEnvironment() || !connection) {
    Show(StartStep::Opening);
    co_return;
  }
  Show(StartStep::Working, "Finding your environments…");
  auto listing = InstallEnvironments::ListAsync(http_, connection, std::move(token), {});
  std::optional<std::vector<std::string>> names = co_await listing;
  // No list or an empty one opens the application without an environment. One name, say prod, is
  // stored and opened without asking; two, say dev and prod, are offered.
  if (!names || names->empty()) {
    Show(StartStep::Opening);
    co_return;
  }
  if (names->size() == 1) {
    Choose(names->front());
    co_return;
  }
  {
    std::lock_guard lock(mutex_);
    // Stored before the step is shown, because the screen reads Environments when it hears of the
    // change.
    environments_ = std::move(*names);
  }
  Show(StartStep::ChooseEnvironment);
}

base::Task<void> InstallStart::ChooseEnvironmentCore(std::string environment) {
  bool offered = false;
  {
    std::lock_guard lock(mutex_);
    // Only a name from the last offered list is accepted, by exact match, so no other text reaches
    // the settings from here.
    offered = std::ranges::find(environments_, environment) != environments_.end();
  }
  if (!offered)
    throw base::ArgumentException(environment + " isn't one of this company's environments.", "environment");
  Choose(environment);
  co_return;
}

base::Task<void> InstallStart::RetryCore() {
  // Starts again at the role check with a token asked for anew, without repeating discovery or the
  // session's setup.
  if (auto session = Session()) co_await CheckRoleAsync(session);
}

std::optional<std::string> InstallStart::ChosenEnvironment() const {
  // Settings made without a variable reader fall back to the process's own variables.
  const auto& variables = settings_.Variables.Get ? settings_.Variables : ProcessVariables::Process();
  auto value = (*variables.Get)(EnvironmentVariable);
  // A variable that is set but invalid counts as no environment: the setting does not stand in for it.
  if (!value || value->empty()) value = ProfileHostSettings::For(options_)->Get(HostSettingKeys::Environment);
  // The variable beats the profile: variable dev and setting prod give dev; an unset or empty
  // variable gives prod. The result is trimmed.
  if (!value || !HostSettingKeys::IsValidEnvironment(*value)) return std::nullopt;
  return base::Trim(*value);
}

void InstallStart::Choose(const std::string& environment) {
  // Saved before Opening is shown, so the choice is in place when Ready is raised. If saving
  // throws, Guard shows the error and Ready is not raised.
  ProfileHostSettings::For(options_)->Set(HostSettingKeys::Environment, environment);
  {
    std::lock_guard lock(mutex_);
    environments_.clear();
  }
  Show(StartStep::Opening);
}

}  // namespace host
