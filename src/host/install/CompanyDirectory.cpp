/*
 * Fetches the signed-in account's companies and turns the answer into a sorted list ready to show.
 * Arguments are checked first, so the token is not sent until the address has passed the https
 * test. BearerGet then does the exchange, InstallWebJson parses the body, and each failure on the
 * way becomes a DirectoryUnavailableException that keeps the underlying error where there is one.
 */
#include "host/install/CompanyDirectory.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/JsonException.h"
#include "base/Text.h"
#include "base/http/HttpClient.h"
#include "base/http/Uri.h"
#include "host/install/BearerGet.h"
#include "host/install/DirectoryUnavailableException.h"
#include "host/install/InstallWebJson.h"

namespace host {

base::Task<std::vector<Company>> CompanyDirectory::ListAsync(std::shared_ptr<base::http::HttpClient> http,
                                                             std::string token, std::string address,
                                                             base::CancellationToken cancellation) {
  base::ThrowIfNull(http, "http");
  if (token.empty()) throw base::ArgumentException("Value cannot be empty.", "token");
  if (address.empty()) throw base::ArgumentNullException("address");
  auto parsed = base::http::Uri::TryParse(address);
  if (!parsed || parsed->Scheme != "https")
    throw base::ArgumentException("The company directory is reached over https only.", "address");

  const char* unavailable = "Couldn't list your companies right now.";
  auto getting = BearerGet::SendAsync(http, address, token, cancellation);
  BearerGet::Outcome outcome = co_await getting;
  // Must precede any look at the response, which holds no answer when `Failure` is set.
  if (outcome.Failure) throw DirectoryUnavailableException(unavailable, outcome.Failure);
  const base::http::HttpResponseMessage& response = outcome.Response;
  // Tested ahead of the general status check so that a refused sign-in gets its own sentence
  // instead of the "right now" one.
  if (response.StatusCode == 401 || response.StatusCode == 403)
    throw DirectoryUnavailableException("Quarnix didn't accept your sign-in for listing companies.");
  if (!response.IsSuccessStatusCode())
    throw DirectoryUnavailableException(
        unavailable, std::make_exception_ptr(base::InvalidOperationException(
                         "Response status code does not indicate success: " +
                         std::to_string(response.StatusCode) + " (" + response.ReasonPhrase + ").")));

  std::vector<InstallWebJson::CompanyEntry> entries;
  try {
    entries = InstallWebJson::ReadCompanies(response.Content);
  } catch (const base::JsonException&) {
    throw DirectoryUnavailableException(unavailable, std::current_exception());
  }

  std::vector<Company> companies;
  for (auto& entry : entries) {
    if (!entry.Host || entry.Host->empty()) continue;
    // The host is copied here as the fallback name before the next line moves it away; swapping
    // the two would leave nameless companies blank.
    std::string name = entry.Name && !entry.Name->empty() ? *entry.Name : *entry.Host;
    companies.push_back({std::move(name), std::move(*entry.Host)});
  }
  // Stable, so names differing only in case keep the directory's order: "Beta", "acme", "ACME"
  // becomes "acme", "ACME", "Beta".
  std::ranges::stable_sort(companies, [](const Company& a, const Company& b) {
    return base::CompareOrdinalIgnoreCase(a.Name, b.Name) < 0;
  });
  co_return companies;
}

}  // namespace host
