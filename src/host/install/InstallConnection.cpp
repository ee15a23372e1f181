/*
 * Turns what a user typed into a checked connection to an install. NormalizeHost reduces the input
 * to a bare host, DiscoverAsync fetches that host's install.json, and the parsed document becomes
 * an InstallConnection once its required fields are present. Each stage has its own exception
 * type, so a caller can tell a bad address from an unreachable host and from an unusable answer.
 */
#include "host/install/InstallConnection.h"

#include "base/Exceptions.h"
#include "base/JsonException.h"
#include "base/RecordText.h"
#include "base/Text.h"
#include "base/http/HttpClient.h"
#include "base/http/Uri.h"
#include "host/install/InstallUnreachableException.h"
#include "host/install/InstallWebJson.h"
#include "host/install/InvalidDataException.h"

namespace host {

namespace {

// An absent field and an empty string count alike, so an install cannot pass the checks by sending
// "".
bool Missing(const std::optional<std::string>& value) {
  return !value || value->empty();
}

}  // namespace

std::string InstallConnection::ToString() const {
  return Wire().Text(*this);
}

std::string InstallConnection::NormalizeHost(const std::optional<std::string>& address) {
  std::string trimmed = base::Trim(address.value_or(""));
  if (trimmed.empty())
    throw base::ArgumentException(
        "Enter your install's address, for example " + std::string(ExampleHost) + ".", "address");
  // A bare "acme.quarnix.com" would not carry a scheme for the parser, so https is supplied. A
  // scheme the user typed is kept for parsing only; the result drops it along with any path.
  if (trimmed.find("://") == std::string::npos) trimmed.insert(0, "https://");
  auto parsed = base::http::Uri::TryParse(trimmed);
  // The dot requirement turns away single words such as "localhost", which would otherwise parse
  // as a host.
  if (!parsed || parsed->Host.find('.') == std::string::npos)
    throw base::ArgumentException(
        "'" + address.value_or("") + "' is not an address. Enter it like " + std::string(ExampleHost) + ".",
        "address");
  if (parsed->IsDefaultPort()) return parsed->Host;
  return parsed->Host + ":" + std::to_string(*parsed->Port);
}

base::Task<InstallConnection> InstallConnection::DiscoverAsync(std::shared_ptr<base::http::HttpClient> http,
                                                               std::optional<std::string> address,
                                                               base::CancellationToken cancellation) {
  base::ThrowIfNull(http, "http");
  std::string host = NormalizeHost(address);

  base::http::HttpResponseMessage response;
  // Transport errors, time-outs and error statuses are all gathered here, so one throw below
  // reports them with the host and the cause.
  std::exception_ptr unreachable;
  try {
    auto sending = http->GetAsync("https://" + host + "/install.json", cancellation);
    response = co_await sending;
  } catch (const base::OperationCanceledException&) {
    // Without a request from the caller this is a time-out, which counts as the install being
    // unreachable.
    if (cancellation.IsCancellationRequested()) throw;
    unreachable = std::current_exception();
  } catch (const base::Exception&) {
    unreachable = std::current_exception();
  }
  if (!unreachable && !response.IsSuccessStatusCode())
    unreachable = std::make_exception_ptr(base::InvalidOperationException(
        "Response status code does not indicate success: " + std::to_string(response.StatusCode) + " (" +
        response.ReasonPhrase + ")."));
  if (unreachable) throw InstallUnreachableException(host, unreachable);

  Document document;
  try {
    document = InstallWebJson::ReadDocument(response.Content);
  } catch (const base::JsonException&) {
    throw InvalidDataException(host + " answered, but not with a Quarnix install's details.",
                               std::current_exception());
  }

  // Builds the exception without throwing it, which keeps the `throw` visible at each check. The
  // checks run in order, so only the first missing field is reported.
  auto notNamed = [&](std::string_view what) {
    return InvalidDataException(host + " is a Quarnix install but does not name its " + std::string(what) +
                                " yet. Ask whoever runs it.");
  };
  if (Missing(document.TenantId)) throw notNamed("tenant");
  if (Missing(document.SignInClientId)) throw notNamed("desktop sign-in registration");
  if (!document.Scopes || document.Scopes->empty())
    throw InvalidDataException(host + " names no sign-in scope.");
  if (Missing(document.DataUrl)) throw notNamed("data address");

  InstallConnection connection;
  connection.Host = host;
  // The name is optional and falls back to the host; `ApiUrl` is optional too and is passed on as
  // read, possibly absent or empty.
  connection.Name = Missing(document.Name) ? host : *document.Name;
  connection.TenantId = *document.TenantId;
  connection.SignInClientId = *document.SignInClientId;
  connection.Scopes = *document.Scopes;
  connection.DataUrl = *document.DataUrl;
  connection.ApiUrl = document.ApiUrl;
  co_return connection;
}

}  // namespace host
