#pragma once

#include <memory>
#include <optional>

#include "base/Event.h"
#include "modules/administration/contracts/SessionState.h"
#include "modules/administration/screens/SessionPage.h"

namespace modules::administration {

// Shown in place of every page while the platform names no edition: why, the address it calls, when
// it last tried, and Retry or Sign in beside the way to Settings.
class UnreachablePage : public SessionPage {
 public:
  UnreachablePage();

  bool OffersRetry() const;
  // Puts Retry first in the action row, or takes it out.
  void OfferRetry(bool offer);
  void Show(const std::optional<SessionState>& state);

  base::Event<> RetryRequested;
  base::Event<> ChangeUrlRequested;

  const std::shared_ptr<tirsane::Button>& RetryButton() const { return retry_; }
  const std::shared_ptr<tirsane::Button>& ChangeUrlButton() const { return changeUrl_; }

 private:
  std::shared_ptr<tirsane::Button> retry_;
  std::shared_ptr<tirsane::Button> changeUrl_;
};

}  // namespace modules::administration
