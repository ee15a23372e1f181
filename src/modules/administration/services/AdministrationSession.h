#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/TimeProvider.h"
#include "modules/administration/contracts/IPlatformStatus.h"
#include "modules/administration/contracts/ISecurityAdmin.h"
#include "modules/administration/contracts/ISignIn.h"
#include "modules/administration/contracts/SessionState.h"

namespace modules::administration {

// Opens the Administration module: reads the platform's edition, the signed-in account and the
// security configuration and condenses them into one SessionState. Used from the main thread; its
// reads resume there.
class AdministrationSession {
 public:
  AdministrationSession(std::shared_ptr<IPlatformStatus> status, std::shared_ptr<ISecurityAdmin> security,
                        std::shared_ptr<base::TimeProvider> time, std::shared_ptr<ISignIn> signIn);

  // The outcome of the last opening; nothing before the first one completes.
  const std::optional<SessionState>& State() const { return state_; }
  bool CanSignIn() const { return signIn_->CanSignIn(); }

  // A platform answer never fails the task; only the caller's cancellation does. When openings
  // overlap, State keeps the outcome of the one started last that completed: an older one that
  // completes later still answers its own state but does not overwrite a newer one.
  base::Task<SessionState> OpenAsync(base::CancellationToken cancellation = {});
  // The host's sign-in, then an opening. A failed sign-in faults the task and leaves State as it was.
  base::Task<SessionState> SignInAsync(base::CancellationToken cancellation = {});

 private:
  base::Task<SessionState> Open(std::uint64_t attempt, base::CancellationToken cancellation);

  std::shared_ptr<IPlatformStatus> status_;
  std::shared_ptr<ISecurityAdmin> security_;
  std::shared_ptr<base::TimeProvider> time_;
  std::shared_ptr<ISignIn> signIn_;
  std::optional<SessionState> state_;
  std::uint64_t started_ = 0;
  // The attempt whose outcome State holds.
  std::uint64_t stored_ = 0;
};

}  // namespace modules::administration
