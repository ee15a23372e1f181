/*
 * Adds four services whose factories resolve one another on demand: the options feed the session,
 * the session doubles as the token source, and each handler receives that source. The options are
 * read from the section during the call, while the rest is built when first resolved.
 */
#include "host/signin/UserSignIn.h"

#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "host/signin/BearerTokenHandler.h"
#include "host/signin/MsalSignInSession.h"

namespace host {

base::ServiceCollection& AddUserSignIn(base::ServiceCollection& services,
                                       const ConfigurationSection& section) {
  services.TryAddSingleton<SignInOptions>(
      std::make_shared<SignInOptions>(SignInOptions::FromConfiguration(section)));
  services.TryAddSingleton<MsalSignInSession>(
      base::ServiceCollection::Factory<MsalSignInSession>([](base::ServiceProvider& provider) {
        return std::make_shared<MsalSignInSession>(*provider.GetRequiredService<SignInOptions>());
      }));
  services.TryAddSingleton<IAccessTokenSource>(
      base::ServiceCollection::Factory<IAccessTokenSource>([](base::ServiceProvider& provider) {
        // Hands out the registered session itself, so a handler and a direct user of the session
        // share one sign-in state.
        return std::static_pointer_cast<IAccessTokenSource>(provider.GetRequiredService<MsalSignInSession>());
      }));
  services.TryAddTransient<BearerTokenHandler>(
      base::ServiceCollection::Factory<BearerTokenHandler>([](base::ServiceProvider& provider) {
        return std::make_shared<BearerTokenHandler>(provider.GetRequiredService<IAccessTokenSource>());
      }));
  return services;
}

}  // namespace host
