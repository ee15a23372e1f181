/*
 * Asks an install's API for its environment names and cleans up the answer. ListAsync builds and
 * checks the address, BearerGet carries the token, and ReadNames filters the JSON. An unusable
 * address, a failed exchange or an unexpected answer gives no value, while an empty list means the
 * install answered without a usable name.
 */
#include "host/install/InstallEnvironments.h"

#include <algorithm>
#include <utility>

#include "base/Exceptions.h"
#include "base/JsonException.h"
#include "base/JsonReader.h"
#include "base/Text.h"
#include "base/http/HttpClient.h"
#include "base/http/Uri.h"
#include "host/install/BearerGet.h"
#include "host/settings/HostSettingKeys.h"

namespace host {

namespace {

using Names = std::optional<std::vector<std::string>>;

Names ReadNames(std::string_view json) {
  base::JsonValue root;
  try {
    root = base::JsonReader::Parse(json);
  } catch (const base::JsonException&) {
    return std::nullopt;
  }
  if (root.Kind() != base::JsonValueKind::Array) return std::nullopt;
  std::vector<std::string> names;
  for (const auto& item : std::as_const(root).Items()) {
    if (item.Kind() != base::JsonValueKind::Object) continue;
    const auto* name = item.Find("name");
    if (!name || name->IsNull()) continue;
    // A missing or null name skips just that item, but one of another type rejects the whole
    // answer: [{"name":7}] gives no value, [{}] an empty list.
    if (name->Kind() != base::JsonValueKind::String) return std::nullopt;
    if (!HostSettingKeys::IsValidEnvironment(name->GetString())) continue;
    std::string trimmed = base::Trim(name->GetString());
    // Compared after trimming, so names differing only in surrounding spaces appear once, at their
    // first position.
    if (std::ranges::find(names, trimmed) == names.end()) names.push_back(std::move(trimmed));
  }
  return names;
}

}  // namespace

base::Task<Names> InstallEnvironments::ListAsync(std::shared_ptr<base::http::HttpClient> http,
                                                 std::optional<InstallConnection> connection,
                                                 std::string token, base::CancellationToken cancellation) {
  base::ThrowIfNull(http, "http");
  if (!connection) throw base::ArgumentNullException("connection");
  if (!connection->ApiUrl || connection->ApiUrl->empty()) co_return std::nullopt;

  std::string address = *connection->ApiUrl;
  while (address.ends_with('/')) address.pop_back();
  // Trailing slashes were removed first, so a base ending in "api//" becomes "api/environments".
  address += "/environments";
  auto parsed = base::http::Uri::TryParse(address);
  // Runs before the request so that the token never leaves for an address that fails this test.
  if (!parsed || !parsed->IsHttpsOrLocalHttp()) co_return std::nullopt;

  auto getting = BearerGet::SendAsync(http, address, token, cancellation);
  BearerGet::Outcome outcome = co_await getting;
  if (outcome.Failure || !outcome.Response.IsSuccessStatusCode()) co_return std::nullopt;
  co_return ReadNames(outcome.Response.Content);
}

}  // namespace host
