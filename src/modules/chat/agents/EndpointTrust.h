#pragma once

#include <optional>
#include <string>

namespace modules::chat {

// How a model server's TLS certificate is judged beyond its chain: the SHA-256 fingerprint of a
// certificate to accept anyway, in hexadecimal of either case, with or without ":" between bytes.
struct EndpointTrust {
  std::optional<std::string> PinnedSha256;

  bool operator==(const EndpointTrust&) const = default;
  std::string ToString() const;
};

// The model server an agent talks to. The key is a secret: it is left out of the text form.
struct ModelEndpoint {
  std::string BaseUrl;
  std::optional<std::string> ApiKey;
  std::optional<EndpointTrust> Trust;

  bool operator==(const ModelEndpoint&) const = default;
  std::string ToString() const;
};

}  // namespace modules::chat
