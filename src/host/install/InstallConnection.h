#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/RecordType.h"

namespace base::http {
class HttpClient;
}

namespace host {

// One install: where it is, whom to sign in with, and where its data lives.
struct InstallConnection {
  // The install document as read, before any check.
  struct Document {
    std::optional<std::string> Name;
    std::optional<std::string> TenantId;
    std::optional<std::string> SignInClientId;
    std::optional<std::vector<std::string>> Scopes;
    std::optional<std::string> DataUrl;
    std::optional<std::string> ApiUrl;

    bool operator==(const Document&) const = default;
    static const base::wire::RecordType<Document>& Wire();
  };

  // Lower-case host, with ":" and the port when the address named a non-default one.
  std::string Host;
  std::string Name;
  std::string TenantId;
  std::string SignInClientId;
  std::vector<std::string> Scopes;
  std::string DataUrl;
  std::optional<std::string> ApiUrl;

  bool operator==(const InstallConnection&) const = default;
  std::string ToString() const;
  static const base::wire::RecordType<InstallConnection>& Wire();

  // Shown in the address messages.
  static constexpr std::string_view ExampleHost = "acme.quarnix.com";

  // The host an address names; ArgumentException with a sentence for the user when there is none.
  static std::string NormalizeHost(const std::optional<std::string>& address);
  // Asks the install at `address` for its details over https. Fails with ArgumentException (address),
  // InstallUnreachableException (transport, time-out, status) or InvalidDataException (answer).
  static base::Task<InstallConnection> DiscoverAsync(std::shared_ptr<base::http::HttpClient> http,
                                                     std::optional<std::string> address,
                                                     base::CancellationToken cancellation = {});
};

}  // namespace host
