#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/SynchronizationContext.h"
#include "base/Task.h"
#include "host/install/Company.h"
#include "host/install/InstallConnection.h"
#include "host/launch/HaulvaneAppOptions.h"
#include "host/launch/ProcessVariables.h"
#include "host/signin/IInstallSession.h"
#include "host/signin/SignInSettings.h"
#include "host/start/StartStep.h"

namespace base::http {
class HttpClient;
}

namespace host {

// What the start flow reads besides its inputs; the defaults are the host's own.
struct InstallStartSettings {
  // The company directory's address.
  std::string DirectoryAddress = SignInSettings{}.DirectoryAddress;
  ProcessVariables Variables = ProcessVariables::Process();
};

// Takes the user to an install before the application opens: find the company (directory sign-in,
// a known install or a typed address), sign in to the install, check the account's role, choose an
// environment, then raise Ready. Every change of step goes through the given context, so the start
// screen sees Step, Message, Changed and Ready on its own thread in the order they happened; no
// operation throws to its caller, each ends in a step with a sentence.
class InstallStart : public std::enable_shared_from_this<InstallStart> {
 public:
  using SessionFactory = std::function<std::shared_ptr<IInstallSession>(const InstallConnection&)>;
  using FinderFactory = std::function<std::shared_ptr<IInstallSession>()>;

  // The gate's answers.
  enum class GateAnswer { OpenDirectly, ShowStart, ResumeStored };
  using enum GateAnswer;

  using Settings = InstallStartSettings;

  // `http` serves discovery, the directory and the environments; `sessionFor` makes the sign-in of
  // an install; `context` (may be null) is where steps are applied; `finder` (may be empty) makes
  // the company finder's sign-in.
  InstallStart(bool adminEdition, HaulvaneAppOptions options, std::shared_ptr<base::http::HttpClient> http,
               SessionFactory sessionFor, std::shared_ptr<base::SynchronizationContext> context = nullptr,
               FinderFactory finder = nullptr, Settings settings = {});

  // Whether the start screen must show first: OpenDirectly, ShowStart or ResumeStored.
  static GateAnswer Gate(const HaulvaneAppOptions& options, bool connect,
                         const std::function<bool()>& namesDataApi);
  // The profile's host settings name a local data API.
  static bool ProfileNamesDataApi(const HaulvaneAppOptions& options);

  bool AdminEdition() const { return adminEdition_; }
  StartStep Step() const;
  std::optional<std::string> Message() const;
  std::optional<InstallConnection> Connection() const;
  std::shared_ptr<IInstallSession> Session() const;
  std::optional<std::vector<Company>> FoundCompanies() const;
  // Made on first use; null without a finder factory.
  std::shared_ptr<IInstallSession> Finder();
  std::vector<std::string> Environments() const;
  // The known installs in their stored order (as the last operation read them), then the directory's
  // companies no known install already names.
  std::vector<Company> Companies() const;

  // Raised after every change of step, with the new message.
  base::Event<std::optional<std::string>>& Changed() { return changed_; }
  // Raised when the step becomes Opening.
  base::Event<>& Ready() { return ready_; }

  base::Task<void> BeginAsync();
  base::Task<void> FindAsync();
  base::Task<void> EnterAddressAsync();
  base::Task<void> PickAsync(std::string host);
  base::Task<void> ConnectAsync(std::optional<std::string> address);
  base::Task<void> SignInAsync();
  base::Task<void> SignOutAsync();
  base::Task<void> ChangeInstallAsync();
  base::Task<void> UseKnownAsync(std::string host);
  base::Task<void> ChooseEnvironmentAsync(std::string environment);
  base::Task<void> RetryAsync();

  // Composing or opening the application failed; applied at once, on the caller's (UI) thread.
  void CouldNotOpen(std::exception_ptr error);

 private:
  // Runs the operation `body` makes on the pool; a failure becomes `errorStep` with its sentence.
  base::Task<void> Guard(StartStep errorStep, std::function<base::Task<void>()> body);
  // Pool only: the known installs read again, and after the current install is stored.
  void ReloadKnown();
  void Remember(const InstallConnection& connection);
  void Show(StartStep step, std::optional<std::string> message = std::nullopt);
  void Apply(StartStep step, std::optional<std::string> message);

  base::Task<void> BeginCore();
  base::Task<void> ChooseAsync();
  base::Task<void> FindCore();
  base::Task<void> ListAsync(std::shared_ptr<IInstallSession> finder);
  base::Task<void> PickCore(std::string host);
  base::Task<void> ConnectCore(std::optional<std::string> address);
  base::Task<void> UseKnownCore(std::string host);
  base::Task<void> UseAsync(InstallConnection connection);
  base::Task<void> SignInCore();
  base::Task<void> SignOutCore();
  base::Task<void> ChangeInstallCore();
  base::Task<void> CheckRoleAsync(std::shared_ptr<IInstallSession> session);
  base::Task<void> EnvironmentAsync(std::string token);
  base::Task<void> ChooseEnvironmentCore(std::string environment);
  base::Task<void> RetryCore();
  std::optional<std::string> ChosenEnvironment() const;
  void Choose(const std::string& environment);

  const bool adminEdition_;
  const HaulvaneAppOptions options_;
  const std::shared_ptr<base::http::HttpClient> http_;
  const SessionFactory sessionFor_;
  const std::shared_ptr<base::SynchronizationContext> context_;
  const FinderFactory finderFactory_;
  const Settings settings_;

  base::Event<std::optional<std::string>> changed_;
  base::Event<> ready_;

  // Operations overlap (a second click while one runs) and continue on pool threads; the lock keeps
  // each field whole. It is never held across a wait or while raising an event.
  mutable std::mutex mutex_;
  StartStep step_ = StartStep::Working;
  std::optional<std::string> message_;
  std::optional<InstallConnection> connection_;
  std::shared_ptr<IInstallSession> session_;
  std::optional<std::vector<Company>> foundCompanies_;
  std::shared_ptr<IInstallSession> finder_;
  std::vector<std::string> environments_;
  std::vector<InstallConnection> known_;
};

}  // namespace host
