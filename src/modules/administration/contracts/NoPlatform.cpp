/*
 * Answers every platform operation with an already completed Unreachable result carrying the
 * stored sentence, so no request is made and the cancellation token is ignored.
 */
#include "modules/administration/contracts/NoPlatform.h"

namespace modules::administration {
namespace {

// T cannot be deduced from the sentence, so each caller names it.
template <class T>
base::Task<PlatformAnswer<T>> Unbound(const std::string& sentence) {
  return base::FromResult(PlatformAnswer<T>::Unreachable(sentence));
}

}  // namespace

// Value still defaults to Customer here, so only IsAnswered tells this from a real edition.
base::Task<PlatformAnswer<AdministrationEdition>> NoPlatform::ReadEditionAsync(base::CancellationToken) {
  return Unbound<AdministrationEdition>(sentence_);
}

base::Task<PlatformAnswer<SignedInAccount>> NoPlatform::ReadAccountAsync(base::CancellationToken) {
  return Unbound<SignedInAccount>(sentence_);
}

base::Task<PlatformAnswer<AdminEnvironments>> NoPlatform::ListAsync(base::CancellationToken) {
  return Unbound<AdminEnvironments>(sentence_);
}

base::Task<PlatformAnswer<SecurityState>> NoPlatform::ReadAsync(base::CancellationToken) {
  return Unbound<SecurityState>(sentence_);
}

// The requested switch is dropped, and the Unreachable reach reports that nothing was written.
base::Task<PlatformAnswer<Done>> NoPlatform::SetEnforcementAsync(bool, base::CancellationToken) {
  return Unbound<Done>(sentence_);
}

base::Task<PlatformAnswer<GraphConsent>> NoPlatform::ReadGraphConsentAsync(base::CancellationToken) {
  return Unbound<GraphConsent>(sentence_);
}

}  // namespace modules::administration
