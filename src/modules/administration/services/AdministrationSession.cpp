/*
 * Runs an opening as a chain of reads, one after another: the edition first, then the account,
 * then the security configuration. Each opening takes a number when it is requested, and that
 * number decides whether its outcome may replace the stored state. Callers get the state of their
 * own opening either way.
 */
#include "modules/administration/services/AdministrationSession.h"

#include <utility>

#include "base/DateTimeOffset.h"
#include "base/Exceptions.h"

namespace modules::administration {
namespace {

// The first refusal wins, the account's before the configuration's and a sign-out before a refusal;
// an unreachable or failed read neither locks nor stops the opening.
std::pair<PlatformReach, std::optional<std::string>> Decide(const PlatformAnswer<SignedInAccount>& account,
                                                            const PlatformAnswer<SecurityState>& config) {
  // The outer loop goes by reach, so a sign-out from either read beats a refusal from the other.
  // With the account Refused and the configuration SignedOut, the first pass returns SignedOut
  // with the configuration's detail.
  for (const PlatformReach reach : {PlatformReach::SignedOut, PlatformReach::Refused}) {
    if (account.Reach == reach) return {reach, account.Detail};
    if (config.Reach == reach) return {reach, config.Detail};
  }
  return {PlatformReach::Answered, std::nullopt};
}

}  // namespace

AdministrationSession::AdministrationSession(std::shared_ptr<IPlatformStatus> status,
                                             std::shared_ptr<ISecurityAdmin> security,
                                             std::shared_ptr<base::TimeProvider> time,
                                             std::shared_ptr<ISignIn> signIn)
    : status_(std::move(status)),
      security_(std::move(security)),
      time_(std::move(time)),
      signIn_(std::move(signIn)) {
  base::ThrowIfNull(status_, "status");
  base::ThrowIfNull(security_, "security");
  base::ThrowIfNull(time_, "time");
  base::ThrowIfNull(signIn_, "signIn");
}

base::Task<SessionState> AdministrationSession::OpenAsync(base::CancellationToken cancellation) {
  // Numbered in the call itself, before any read, so numbers follow the order of requests and not
  // of completion.
  return Open(++started_, std::move(cancellation));
}

base::Task<SessionState> AdministrationSession::Open(std::uint64_t attempt,
                                                     base::CancellationToken cancellation) {
  // Time and address are taken ahead of the first await, so they describe the start of the attempt
  // and not its end.
  const base::DateTimeOffset attemptedAt =
      base::DateTimeOffset::FromSystemClock(time_->GetUtcNow()).ToLocalTime();
  const std::optional<std::string> address = status_->Address();
  auto readingEdition = status_->ReadEditionAsync(cancellation);
  const PlatformAnswer<AdministrationEdition> edition = co_await readingEdition;

  SessionState state;
  state.Address = address;
  state.AttemptedAt = attemptedAt;
  // Without an edition the account and the configuration are not read at all, and Edition, Account
  // and Organisation stay unset.
  if (!edition.IsAnswered()) {
    state.Mode = SessionMode::NoEdition;
    state.Reach = edition.Reach;
    state.Detail = edition.Detail;
  } else {
    auto readingAccount = status_->ReadAccountAsync(cancellation);
    const PlatformAnswer<SignedInAccount> account = co_await readingAccount;
    auto readingConfig = security_->ReadAsync(cancellation);
    const PlatformAnswer<SecurityState> config = co_await readingConfig;
    auto [reach, detail] = Decide(account, config);
    state.Mode = reach == PlatformReach::Answered ? SessionMode::Open : SessionMode::Locked;
    state.Reach = reach;
    state.Edition = edition.Value;
    state.Detail = std::move(detail);
    // Independent of the mode: when only the configuration is refused, the state is Locked but
    // still names the account.
    if (account.IsAnswered() && account.Value) {
      state.Account = account.Value->UserName;
      state.Organisation = account.Value->Organisation;
    }
  }
  // If attempt 2 completes first, stored_ is 2, and attempt 1 finishing later fails the test and
  // leaves State alone. In the usual order both pass and 2 overwrites 1.
  if (attempt > stored_) {
    stored_ = attempt;
    state_ = state;
  }
  co_return state;
}

base::Task<SessionState> AdministrationSession::SignInAsync(base::CancellationToken cancellation) {
  auto signingIn = signIn_->SignInAsync(cancellation);
  // An exception here leaves before OpenAsync is called, so no attempt number is used up.
  co_await signingIn;
  auto opening = OpenAsync(std::move(cancellation));
  co_return co_await opening;
}

}  // namespace modules::administration
