/*
 * Joins the platform's separate security operations into the reads and writes the page needs, one
 * request at a time.
 */
#include "modules/administration/services/SecurityService.h"

#include "base/Exceptions.h"

namespace modules::administration {

SecurityService::SecurityService(std::shared_ptr<ISecurityAdmin> security) : security_(std::move(security)) {
  base::ThrowIfNull(security_, "security");
}

// The coroutine reaches security_ again after its first wait, so the service must outlive the
// task. An unanswered configuration does not stop the consent from being read.
base::Task<SecurityOverview> SecurityService::ReadAsync(base::CancellationToken cancellation) {
  auto readingConfig = security_->ReadAsync(cancellation);
  PlatformAnswer<SecurityState> config = co_await readingConfig;
  auto readingConsent = security_->ReadGraphConsentAsync(std::move(cancellation));
  PlatformAnswer<GraphConsent> consent = co_await readingConsent;
  co_return SecurityOverview{std::move(config), std::move(consent)};
}

base::Task<std::pair<PlatformAnswer<Done>, SecurityOverview>> SecurityService::SetEnforcementAsync(
    bool enforcement, base::CancellationToken cancellation) {
  // The token is copied here and moved only into the read, its last use. The write is awaited
  // first, or the read could show the state before it.
  auto writing = security_->SetEnforcementAsync(enforcement, cancellation);
  PlatformAnswer<Done> written = co_await writing;
  auto reading = ReadAsync(std::move(cancellation));
  SecurityOverview overview = co_await reading;
  co_return std::pair{std::move(written), std::move(overview)};
}

}  // namespace modules::administration
