#include "modules/administration/contracts/NoPlatform.h"

namespace modules::administration {
namespace {

template <class T>
base::Task<PlatformAnswer<T>> Unbound() {
  return base::FromResult(PlatformAnswer<T>::Unreachable(NoPlatform::Sentence));
}

}  // namespace

base::Task<PlatformAnswer<AdministrationEdition>> NoPlatform::ReadEditionAsync(base::CancellationToken) {
  return Unbound<AdministrationEdition>();
}

base::Task<PlatformAnswer<SignedInAccount>> NoPlatform::ReadAccountAsync(base::CancellationToken) {
  return Unbound<SignedInAccount>();
}

base::Task<PlatformAnswer<AdminEnvironments>> NoPlatform::ListAsync(base::CancellationToken) {
  return Unbound<AdminEnvironments>();
}

base::Task<PlatformAnswer<SecurityState>> NoPlatform::ReadAsync(base::CancellationToken) {
  return Unbound<SecurityState>();
}

base::Task<PlatformAnswer<Done>> NoPlatform::SetEnforcementAsync(bool, base::CancellationToken) {
  return Unbound<Done>();
}

base::Task<PlatformAnswer<GraphConsent>> NoPlatform::ReadGraphConsentAsync(base::CancellationToken) {
  return Unbound<GraphConsent>();
}

}  // namespace modules::administration
