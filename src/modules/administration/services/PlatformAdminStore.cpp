/*
 * Sends the administrative requests to the platform and turns what comes back into a
 * PlatformAnswer. A public operation asks the source for the client once; without one the unbound
 * answerer replies, otherwise a coroutine of the anonymous namespace makes the request and
 * PlatformRequestFailure::Read waits for it. The coroutines throw on a failing status or
 * unreadable JSON and leave it to Read to put that into words. They take the client, paths and
 * tokens by value and never touch the store, so a request in flight does not depend on the store's
 * lifetime.
 */
#include "modules/administration/services/PlatformAdminStore.h"

#include <utility>

#include "base/Exceptions.h"
#include "modules/administration/contracts/AdministrationJson.h"
#include "modules/administration/services/PlatformRequestFailure.h"
#include "platform-client/HttpStatusException.h"
#include "platform-client/MakerClient.h"
#include "platform-client/PlatformClientJsonExtensions.h"
#include "platform-client/SecurityAdminClient.h"

namespace modules::administration {
namespace {

using base::http::HttpClient;
using base::http::HttpResponseMessage;

// The store's own reads fail on any status outside 200..299 as the platform API client's do.
void EnsurePlatformSuccess(const HttpResponseMessage& response) {
  // Throwing, where a Failed answer could be returned, leaves the wording to
  // PlatformRequestFailure::Of, which tells 401 and 403 from the other statuses.
  if (!response.IsSuccessStatusCode())
    throw platform_client::HttpStatusException(response.StatusCode, response.ReasonPhrase);
}

// A view the platform answered with JSON null is a failure with its own sentence.
template <class T, class V, class Map>
PlatformAnswer<T> Written(const std::optional<V>& view, Map map, const char* missing) {
  // The map dereferences the view, so the empty case has to leave first.
  if (!view) return PlatformAnswer<T>::Failed(missing);
  return PlatformAnswer<T>::Answered(map(*view));
}

// A GET of the store's own, read through the platform API's serialiser. The client is used only
// before the first suspension: the store may go away while the request is in flight.
template <class V>
base::Task<std::optional<V>> GetView(std::shared_ptr<HttpClient> http, std::string path,
                                     base::CancellationToken cancellation) {
  // The parameters are held by value in the coroutine's frame, so the path and the token can be
  // moved into the call while http stays owned here.
  auto sending = http->GetAsync(std::move(path), std::move(cancellation));
  HttpResponseMessage response = co_await sending;
  // The status is checked before the body is parsed: a 401 with an HTML body must end as signed
  // out, not as JSON that could not be read.
  EnsurePlatformSuccess(response);
  co_return platform_client::PlatformClientJsonExtensions::ReadFromJson<V>(response.Content);
}

// Reads the map with the module's own JSON settings, not through GetView. {"edition":"factory"}
// answers Factory, {"edition":"trial"} fails with a sentence that quotes 'trial', and a map
// without the entry fails as naming no edition.
base::Task<PlatformAnswer<AdministrationEdition>> EditionOf(std::shared_ptr<HttpClient> http,
                                                            base::CancellationToken cancellation) {
  auto sending = http->GetAsync("health", std::move(cancellation));
  HttpResponseMessage response = co_await sending;
  EnsurePlatformSuccess(response);
  // Every member must be a string or null, whichever the module reads.
  const FlatStringMap health = AdministrationJson::Default().Deserialize<FlatStringMap>(response.Content);
  // A pointer to the optional keeps two cases apart: a null pointer means no such entry, while a
  // pointer to an empty optional means the entry was there with JSON null. It points into health,
  // which lives to the end of the coroutine.
  const std::optional<std::string>* edition = nullptr;
  // An answer without a map skips the loop and ends as one that names no edition.
  if (health)
    for (const auto& [name, value] : *health)
      if (name == "edition") edition = &value;
  if (!edition)
    co_return PlatformAnswer<AdministrationEdition>::Failed("The platform's /health names no edition.");
  // The comparison is exact, case included, and an empty optional equals no text. A null edition
  // therefore passes both tests and is reported below as edition ''.
  if (*edition == "customer")
    co_return PlatformAnswer<AdministrationEdition>::Answered(AdministrationEdition::Customer);
  if (*edition == "factory")
    co_return PlatformAnswer<AdministrationEdition>::Answered(AdministrationEdition::Factory);
  co_return PlatformAnswer<AdministrationEdition>::Failed(
      "The platform reported edition '" + edition->value_or("") + "', which this module does not know.");
}

// Here a failing status comes back as a value beside the body and is not thrown, so 401 and 403
// are mapped in this coroutine. The two sentences match those of PlatformRequestFailure::Of;
// change them together, or the same refusal reads differently from one operation to the next.
base::Task<PlatformAnswer<SignedInAccount>> AccountOf(platform_client::MakerClient maker,
                                                      base::CancellationToken cancellation) {
  auto reading = maker.GetMeWithStatusAsync(std::move(cancellation));
  const platform_client::PlatformResponse<platform_client::MeView> me = co_await reading;
  using Answer = PlatformAnswer<SignedInAccount>;
  if (me.IsSuccess()) {
    // A success status does not promise a body, and everything below dereferences Value.
    if (!me.Value) co_return Answer::Failed("The platform's answer was incomplete.");
    // Stays empty when the platform names no organisation; the account still counts as answered.
    std::optional<AdminOrganisation> organisation;
    if (me.Value->Organisation)
      organisation = AdminOrganisation{me.Value->Organisation->Id, me.Value->Organisation->Name,
                                       me.Value->Organisation->Reason};
    co_return Answer::Answered(
        SignedInAccount{me.Value->UserName, me.Value->TenantId, std::move(organisation)});
  }
  if (me.Status == 401) co_return Answer::SignedOut("Needs a signed-in account (401).");
  if (me.Status == 403) co_return Answer::Refused("Refused this account (403).");
  // A status of 500 reads "The platform answered 500 for /me."
  co_return Answer::Failed("The platform answered " + std::to_string(me.Status) + " for /me.");
}

base::Task<PlatformAnswer<AdminEnvironments>> EnvironmentsOf(platform_client::SecurityAdminClient security,
                                                             base::CancellationToken cancellation) {
  auto listing = security.ListEnvironmentsAsync(std::move(cancellation));
  const std::vector<platform_client::EnvironmentSummary> rows = co_await listing;
  AdminEnvironments environments;
  environments.reserve(rows.size());
  // Each row becomes one entry in the order received. A row whose type text is not known is kept,
  // with the type Unknown, and none is dropped.
  for (const auto& row : rows)
    environments.push_back({row.Id, row.Name, PlatformAdminStore::TypeOf(row.Type), row.CreatedAt,
                            row.DataTier, row.Url, row.UrlIsDefault, row.UrlReason});
  co_return PlatformAnswer<AdminEnvironments>::Answered(std::move(environments));
}

base::Task<PlatformAnswer<SecurityState>> SecurityOf(std::shared_ptr<HttpClient> http,
                                                     base::CancellationToken cancellation) {
  auto reading = GetView<platform_client::SecurityConfigView>(std::move(http), "security/config",
                                                              std::move(cancellation));
  const std::optional<platform_client::SecurityConfigView> view = co_await reading;
  co_return Written<SecurityState>(
      view,
      [](const platform_client::SecurityConfigView& v) {
        // Copies the fields out of the view, since Written hands it over as const.
        return SecurityState{v.Enforcement, v.BootstrapAdminOid, v.ConfigVersion};
      },
      "The platform returned no security configuration.");
}

base::Task<PlatformAnswer<GraphConsent>> ConsentOf(std::shared_ptr<HttpClient> http,
                                                   base::CancellationToken cancellation) {
  auto reading = GetView<platform_client::GraphStatusView>(std::move(http), "security/graph-status",
                                                           std::move(cancellation));
  const std::optional<platform_client::GraphStatusView> view = co_await reading;
  co_return Written<GraphConsent>(
      view,
      [](const platform_client::GraphStatusView& v) {
        return GraphConsent{v.Enabled, v.Granted, v.Detail, v.ConsentUrl};
      },
      "The platform returned no Graph status.");
}

// A refused or failed write leaves through the co_await as an exception, so the answer below is
// reached only when the call returned normally. Done carries no data.
base::Task<PlatformAnswer<Done>> EnforcementSet(platform_client::SecurityAdminClient security,
                                                bool enforcement, base::CancellationToken cancellation) {
  auto setting = security.SetEnforcementAsync(enforcement, std::move(cancellation));
  co_await setting;
  co_return PlatformAnswer<Done>::Answered(Done{});
}

}  // namespace

// The fixed client is wrapped as a source, so every operation has one path. The null check comes
// before the capture; after it this source always yields a client and the unbound answerer is not
// used.
PlatformAdminStore::PlatformAdminStore(std::shared_ptr<base::http::HttpClient> http) {
  base::ThrowIfNull(http, "http");
  source_ = [http = std::move(http)] { return http; };
}

// The check sits inside the initialiser because members are built before the constructor's body
// runs: a check there would look at a parameter already moved from. The comma operator makes it
// run before the move.
PlatformAdminStore::PlatformAdminStore(ClientSource source, std::string unbound)
    : source_((base::ThrowIfNull(source, "source"), std::move(source))), unbound_(std::move(unbound)) {}

// Calls the source anew each time and caches nothing. The result may be null, which each caller
// tests before use.
std::shared_ptr<base::http::HttpClient> PlatformAdminStore::Current() const {
  return source_();
}

// The address of the client in use at this moment, or nothing while there is none. The local
// pointer keeps the client alive while its address is read, even if the source switches meanwhile.
std::optional<std::string> PlatformAdminStore::Address() const {
  auto http = Current();
  if (!http) return std::nullopt;
  return http->BaseAddress();
}

// A plain function, not a coroutine, as are the operations below: the source is asked during the
// call itself, and the returned task holds the client and not the store.
base::Task<PlatformAnswer<AdministrationEdition>> PlatformAdminStore::ReadEditionAsync(
    base::CancellationToken cancellation) {
  auto http = Current();
  if (!http) return unbound_.ReadEditionAsync(std::move(cancellation));
  return PlatformRequestFailure::Read(EditionOf(std::move(http), std::move(cancellation)));
}

base::Task<PlatformAnswer<SignedInAccount>> PlatformAdminStore::ReadAccountAsync(
    base::CancellationToken cancellation) {
  auto http = Current();
  if (!http) return unbound_.ReadAccountAsync(std::move(cancellation));
  // The client wrapper is passed by value and so lives in the coroutine's frame until the answer
  // has arrived.
  return PlatformRequestFailure::Read(
      AccountOf(platform_client::MakerClient(std::move(http)), std::move(cancellation)));
}

base::Task<PlatformAnswer<AdminEnvironments>> PlatformAdminStore::ListAsync(
    base::CancellationToken cancellation) {
  auto http = Current();
  if (!http) return unbound_.ListAsync(std::move(cancellation));
  return PlatformRequestFailure::Read(
      EnvironmentsOf(platform_client::SecurityAdminClient(std::move(http)), std::move(cancellation)));
}

base::Task<PlatformAnswer<SecurityState>> PlatformAdminStore::ReadAsync(
    base::CancellationToken cancellation) {
  auto http = Current();
  if (!http) return unbound_.ReadAsync(std::move(cancellation));
  return PlatformRequestFailure::Read(SecurityOf(std::move(http), std::move(cancellation)));
}

// The switch goes to the unbound answerer as well, so with no client nothing is written and the
// caller still receives an answer.
base::Task<PlatformAnswer<Done>> PlatformAdminStore::SetEnforcementAsync(
    bool enforcement, base::CancellationToken cancellation) {
  auto http = Current();
  if (!http) return unbound_.SetEnforcementAsync(enforcement, std::move(cancellation));
  return PlatformRequestFailure::Read(EnforcementSet(platform_client::SecurityAdminClient(std::move(http)),
                                                     enforcement, std::move(cancellation)));
}

base::Task<PlatformAnswer<GraphConsent>> PlatformAdminStore::ReadGraphConsentAsync(
    base::CancellationToken cancellation) {
  auto http = Current();
  if (!http) return unbound_.ReadGraphConsentAsync(std::move(cancellation));
  return PlatformRequestFailure::Read(ConsentOf(std::move(http), std::move(cancellation)));
}

// "Production" gives Prod, while "production", an absent type and any other text give Unknown.
// EnvironmentsOf applies it to each row, so a type the module does not know never fails the whole
// list.
EnvironmentType PlatformAdminStore::TypeOf(const std::optional<std::string>& type) {
  if (type == "Development") return EnvironmentType::Dev;
  if (type == "Staging") return EnvironmentType::Stg;
  if (type == "Sandbox") return EnvironmentType::Uat;
  if (type == "Production") return EnvironmentType::Prod;
  return EnvironmentType::Unknown;
}

}  // namespace modules::administration
